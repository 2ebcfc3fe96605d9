# The programs the tests run, found when the tests are configured: each one that is missing
# stops the configure with the Debian package to install (scripts/install-deps installs them
# all from scripts/packages-test.txt).

# vandrel_require_program(<variable> <program> <Debian package>)
function(vandrel_require_program variable program package)
  find_program(${variable} ${program})
  if(NOT ${variable})
    message(FATAL_ERROR "The tests need ${program}: install the Debian package ${package}, or "
                        "configure without the tests (-DBUILD_TESTING=OFF)")
  endif()
endfunction()

# Python3::Interpreter, for the tests written in Python.
macro(vandrel_require_python)
  find_package(Python3 3.9 COMPONENTS Interpreter)
  if(NOT Python3_Interpreter_FOUND)
    message(FATAL_ERROR "The tests need Python 3.9 or later: install the Debian package python3, "
                        "or configure without the tests (-DBUILD_TESTING=OFF)")
  endif()
endmacro()
