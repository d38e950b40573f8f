# cmake -DIN=FILE -DOUT=FILE -P windows-text.cmake
# A text file as Notepad reads it: a byte-order mark (UTF-8 then shows its accents in any
# Windows language) and CR LF line ends.
cmake_policy(VERSION 3.25)
file(READ ${IN} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
# The byte-order mark: the invisible character U+FEFF at the start of the quoted text.
file(WRITE ${OUT} "﻿${text}")
