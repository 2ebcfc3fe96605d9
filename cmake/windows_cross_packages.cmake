# The packages of a Windows cross-build. CLI11 and nlohmann-json are headers only, so this
# machine's copies serve Windows too; they are staged in the build folder as a small Windows
# root of their own, because their CMake files point at /usr/include, which holds this
# machine's C library as well. GoogleTest is built for Windows from the sources that
# libgtest-dev ships.
set(vandrel_windows_root ${PROJECT_BINARY_DIR}/windows-root)

# vandrel_stage_headers(<Debian package> <CMake package folder> <header folder>)
function(vandrel_stage_headers package config headers)
  foreach(folder /usr/share/cmake/${config} /usr/include/${headers})
    if(NOT IS_DIRECTORY ${folder})
      message(FATAL_ERROR "No ${folder}: install the Debian package ${package}")
    endif()
  endforeach()
  file(COPY /usr/share/cmake/${config} DESTINATION ${vandrel_windows_root}/usr/share/cmake)
  file(COPY /usr/include/${headers} DESTINATION ${vandrel_windows_root}/usr/include)
endfunction()

vandrel_stage_headers(libcli11-dev CLI11 CLI)
vandrel_stage_headers(nlohmann-json3-dev nlohmann_json nlohmann)
list(APPEND CMAKE_FIND_ROOT_PATH ${vandrel_windows_root})

if(BUILD_TESTING)
  set(vandrel_googletest /usr/src/googletest)
  if(NOT EXISTS ${vandrel_googletest}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${vandrel_googletest}: install the Debian "
                        "packages libgtest-dev and libgmock-dev")
  endif()
  include(FetchContent)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # find_package(GTest) finds these targets, built here.
  # SYSTEM: its headers are not this project's, so the project's warnings stay out of them.
  FetchContent_Declare(GTest SOURCE_DIR ${vandrel_googletest} OVERRIDE_FIND_PACKAGE SYSTEM)
  FetchContent_MakeAvailable(GTest)
endif()
