# Cross-compiling for 32-bit Windows with Debian's mingw-w64 (the -posix variant: the -win32
# one has no std::mutex). Programs built here run under wine through scripts/wine-run, which
# CMake uses as the emulator of cross-compiled tests.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(TALLY_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER ${TALLY_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TALLY_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TALLY_MINGW_PREFIX}-windres)
set(CMAKE_OBJDUMP ${TALLY_MINGW_PREFIX}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${TALLY_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The runtime (libgcc, libstdc++, winpthreads) goes into every binary, so that the DLL and the
# programs import only system DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
