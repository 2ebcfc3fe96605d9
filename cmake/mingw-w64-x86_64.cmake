# Cross-builds the Windows programs (x86-64) with Debian's MinGW-w64 compilers (the package
# g++-mingw-w64-x86-64-posix): cmake --preset windows-cli, or -DCMAKE_TOOLCHAIN_FILE=<this file>.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(vandrel_mingw x86_64-w64-mingw32)
# The "posix" variant has the C++ threads of the standard library. (GoogleTest builds C too.)
find_program(CMAKE_CXX_COMPILER ${vandrel_mingw}-g++-posix)
find_program(CMAKE_C_COMPILER ${vandrel_mingw}-gcc-posix)
if(NOT CMAKE_CXX_COMPILER OR NOT CMAKE_C_COMPILER)
  message(FATAL_ERROR "No ${vandrel_mingw}-g++-posix: install the Debian package "
                      "g++-mingw-w64-x86-64-posix")
endif()

# Libraries and headers for Windows only; programs (the build's own tools) from this machine.
set(CMAKE_FIND_ROOT_PATH /usr/${vandrel_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One .exe that needs no DLL beside it: the C++ runtime and the threads library linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Release at -O2, as Debian builds its own packages: at -O3 this g++ 12 warns of a string copy
# beyond any object size (-Wstringop-overflow) where no such copy can happen.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of release compilations")
