# The compiler and linker flags of the release build that becomes the Debian package, the
# hardening Debian builds its own packages with: fortified C library calls (they need the
# optimisation of the release build), stack protectors, position-independent executables and a
# relocation table made read-only at start-up (full RELRO, BIND_NOW).
# Load it into a fresh build folder with "cmake -C packaging/hardening.cmake"; scripts/package
# does. The other builds (the presets, the sanitizer and fuzzing builds) do not use it.
# FORCE, so that a build folder configured before gets them too.
set(CMAKE_CXX_FLAGS "-D_FORTIFY_SOURCE=2 -fstack-protector-strong -fPIE"
    CACHE STRING "Flags of every C++ compilation" FORCE)
set(CMAKE_EXE_LINKER_FLAGS "-pie -Wl,-z,relro,-z,now"
    CACHE STRING "Flags of every program link" FORCE)
