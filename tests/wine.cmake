# The tests of a Windows cross-build run the .exe programs under Wine (the Debian package wine64),
# in a Wine prefix of their own inside the build folder, with no window and no input.
find_program(VANDREL_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(NOT VANDREL_WINE)
  message(FATAL_ERROR "The tests of the Windows build run under Wine: install the Debian "
                      "package wine64, or configure with -DBUILD_TESTING=OFF")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_SOURCE_DIR}/run_under_wine.sh ${VANDREL_WINE}
                                  ${PROJECT_BINARY_DIR}/wine-prefix)
# The prefix is made now, so that the test discovery after each build does not wait for it.
execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} RESULT_VARIABLE wine_ready TIMEOUT 600)
if(NOT wine_ready EQUAL 0)
  message(FATAL_ERROR "Wine could not prepare ${PROJECT_BINARY_DIR}/wine-prefix: ${wine_ready}")
endif()
