# cmake -DIN=tallylink.exports -DOUT=tallylink.def -P module-definition.cmake
# The DLL's module-definition file from its list of exported names: the entry points under
# their decorated standard-call names, the data objects (names without "@") marked DATA.
cmake_policy(VERSION 3.25)
file(STRINGS ${IN} names)
set(text "LIBRARY tallylink.dll\nEXPORTS\n")
foreach(name IN LISTS names)
  if(name MATCHES "@")
    string(APPEND text "  ${name}\n")
  else()
    string(APPEND text "  ${name} DATA\n")
  endif()
endforeach()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUT} "${text}")
