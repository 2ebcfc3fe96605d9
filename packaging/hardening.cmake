# The compiler and linker flags of the release build that becomes the Debian package, the
# hardening Debian builds its own packages with: fortified C library calls (they need the
# optimisation of the release build), stack protectors, position-independent executables and a
# relocation table made read-only at start-up (full RELRO, BIND_NOW).
# The top CMakeLists.txt includes it when VANDREL_HARDENING is on, as the package preset has it
# (scripts/package builds with that preset) and the default preset too, whose build the package
# test packages (scripts/package --built) and the tests and benchmarks run: what they try is what
# the package ships. The test files, built without optimisation, leave out the fortified calls
# (tests/CMakeLists.txt). The flags are added to what the build has already,
# from the environment (CXXFLAGS and LDFLAGS, as dpkg-buildflags gives them to a package build) or
# the cache, never in place of it.
string(APPEND CMAKE_CXX_FLAGS " -D_FORTIFY_SOURCE=2 -fstack-protector-strong -fPIE")
string(APPEND CMAKE_EXE_LINKER_FLAGS " -pie -Wl,-z,relro,-z,now")
