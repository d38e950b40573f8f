# Cross-compiling for 32-bit Windows with Debian's mingw-w64: the build that ships
# (tallylink.dll). Its programs run under wine's 32-bit loader, through qemu here.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TALLY_MINGW_PREFIX i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
