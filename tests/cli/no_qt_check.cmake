# Fails when the program given as BINARY loads any Qt library: vandrel-report has to run on a
# machine without a desktop.
execute_process(COMMAND ldd ${BINARY} OUTPUT_VARIABLE libraries RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd ${BINARY} failed: ${status}")
endif()
if(NOT libraries MATCHES "libc\\.so")
  message(FATAL_ERROR "ldd ${BINARY} listed no libraries:\n${libraries}")
endif()
if(libraries MATCHES "libQt")
  message(FATAL_ERROR "${BINARY} links Qt:\n${libraries}")
endif()
