# tally_platform_sources(<list variable>)
# Keeps the platform files of this target platform in the list and drops the others:
# *_posix.cpp and *_linux.cpp on Linux, *_win32.cpp on Windows. Files without a platform
# suffix are portable and always stay.
function(tally_platform_sources var)
  set(files ${${var}})
  if(WIN32)
    list(FILTER files EXCLUDE REGEX "_(posix|linux)\\.cpp$")
  else()
    list(FILTER files EXCLUDE REGEX "_win32\\.cpp$")
  endif()
  set(${var} ${files} PARENT_SCOPE)
endfunction()
