# The Windows builds (cmake/mingw-w64-i686.cmake, the 32-bit one that ships, and
# cmake/mingw-w64-x86_64.cmake, whose tests run natively under wine64): the link library
# tallylink.dll, the exchange tool, the console tallyterm.exe, the scanner's engine with
# hsweep-cli.exe, and their tests, run under wine. The scanner's Qt window, the stand-in
# printer and the benchmarks are Linux programs here.
set(TALLY_WITH_BENCH OFF CACHE BOOL "" FORCE)
set(TALLY_WITH_FUZZ OFF CACHE BOOL "" FORCE)
if(NOT TALLY_SANITIZE STREQUAL "")
  message(FATAL_ERROR "The Windows build has no sanitizer configuration")
endif()

add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0600)

if(TALLY_WITH_TESTS)
  # Debian ships GoogleTest as sources for other targets; it builds here with the same flags
  # and runtime as the tests.
  set(TALLY_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${TALLY_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
