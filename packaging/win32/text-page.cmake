# cmake -DIN=page.scd -DOUT=page.txt -DSCDOC=scdoc -DGROFF=groff -DVERSION=V [-DLANGUAGE=es]
#       -P text-page.cmake
# A manual page as the Windows bundle carries it: plain text laid out by groff, UTF-8 with a
# byte-order mark and CR LF line ends, so that Notepad shows its accents and its lines.
cmake_policy(VERSION 3.25)
file(READ ${IN} text)
# The model names come from the Linux console's registry at build time; on Windows the
# console lists them itself.
if(LANGUAGE STREQUAL "es")
  set(models "La lista completa de modelos la da *tallyterm -u*.")
else()
  set(models "*tallyterm -u* lists every model name.")
endif()
string(REPLACE "@MODEL_LIST@" "${models}" text "${text}")
string(REPLACE "@MODEL_WORDS@" "" text "${text}")
string(REPLACE "@VERSION@" "${VERSION}" text "${text}")
file(WRITE ${OUT}.scd "${text}")
execute_process(COMMAND ${SCDOC} INPUT_FILE ${OUT}.scd OUTPUT_FILE ${OUT}.roff RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scdoc could not read ${IN}")
endif()
if(LANGUAGE AND NOT LANGUAGE MATCHES "^en")
  file(READ ${OUT}.roff roff)
  string(REGEX REPLACE "(\n\\.TH [^\n]*\n)" "\\1.nr HY 0\n.hy 0\n" roff "${roff}")
  file(WRITE ${OUT}.roff "${roff}")
endif()
# -c -b -u: no overstriking or escape sequences, only the letters.
execute_process(COMMAND ${GROFF} -k -man -Tutf8 -P-cbu -rLL=78n -rcR=1 ${OUT}.roff
                OUTPUT_VARIABLE page RESULT_VARIABLE result ERROR_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "groff could not lay out ${IN}")
endif()
string(REPLACE "\n" "\r\n" page "${page}")

# The byte-order mark: the invisible character U+FEFF at the start of the quoted text.
file(WRITE ${OUT} "﻿${page}")
file(REMOVE ${OUT}.scd ${OUT}.roff)
