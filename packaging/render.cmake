# cmake -DIN=FILE -DOUT=FILE [-DMODELS=FILE] [-DSCDOC=PROGRAM] [-DVERSION=V] [-DLANGUAGE=L]
#       -P render.cmake
# Fills the placeholders of a manual page source or a completion script:
#   @VERSION@       the toolkit's version
#   @MODEL_LIST@    the console's model names grouped by region, one paragraph each
#   @MODEL_WORDS@   the same names separated by blanks
# With SCDOC the result is a manual page source: it is turned into roff at OUT, and OUT.gz is
# written beside it for installation.
cmake_policy(VERSION 3.25)
file(READ ${IN} text)
set(list "")
set(words "")
if(MODELS)
  file(STRINGS ${MODELS} rows ENCODING UTF-8)
  set(region "")
  foreach(row IN LISTS rows)
    string(REPLACE "\t" ";" fields "${row}")
    list(GET fields 0 row_region)
    list(GET fields 1 name)
    if(NOT row_region STREQUAL region)
      if(region)
        string(APPEND list "\n\n")
      endif()
      string(APPEND list "*${row_region}*: ${name}")
      set(region "${row_region}")
    else()
      string(APPEND list ", ${name}")
    endif()
    string(APPEND words " ${name}")
  endforeach()
  string(STRIP "${words}" words)
endif()
string(REPLACE "@MODEL_LIST@" "${list}" text "${text}")
string(REPLACE "@MODEL_WORDS@" "${words}" text "${text}")
string(REPLACE "@VERSION@" "${VERSION}" text "${text}")

if(NOT SCDOC)
  file(WRITE ${OUT} "${text}")
  return()
endif()
file(WRITE ${OUT}.scd "${text}")
execute_process(COMMAND ${SCDOC} INPUT_FILE ${OUT}.scd OUTPUT_FILE ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "scdoc could not turn ${IN} into a manual page")
endif()
# A page in another language than English is not hyphenated: groff's patterns are English
# ones ("re-spuesta"), and newer man macros turn hyphenation back on at every heading unless
# the register HY says otherwise.
if(LANGUAGE AND NOT LANGUAGE MATCHES "^en")
  file(READ ${OUT} roff)
  string(REGEX REPLACE "(\n\\.TH [^\n]*\n)" "\\1.nr HY 0\n.hy 0\n.hla ${LANGUAGE}\n" roff
         "${roff}")
  file(WRITE ${OUT} "${roff}")
endif()
execute_process(COMMAND gzip -9nc ${OUT} OUTPUT_FILE ${OUT}.gz RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${OUT}")
endif()
