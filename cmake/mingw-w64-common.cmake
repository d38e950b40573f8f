# What the two mingw-w64 toolchain files share; they set CMAKE_SYSTEM_PROCESSOR and
# TALLY_MINGW_PREFIX first. The -posix variant of the compilers: the -win32 one has no
# std::mutex.
set(CMAKE_SYSTEM_NAME Windows)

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

# Cross-compiled programs run under wine; scripts/wine-run picks the loader that fits the
# program's processor.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
