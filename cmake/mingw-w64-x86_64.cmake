# Cross-compiling for 64-bit Windows with Debian's mingw-w64. Programs built here run natively
# under wine64 (scripts/wine-run), which is where the behaviour tests of the Windows code run.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TALLY_MINGW_PREFIX x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
