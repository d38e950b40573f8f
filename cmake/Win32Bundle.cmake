# tally-VERSION-win32.zip: what a technician copies onto a Windows machine. tallylink.dll
# (32-bit) with its import library and header, tallyterm.exe, tally-exchange.exe and
# hsweep-cli.exe, stripped, a short Spanish README naming the toolkit's version and the
# licence, and the licence itself.
# Built by every build of the 32-bit Windows tree (make win32).
set(TALLY_BUNDLE_NAME tally-${PROJECT_VERSION}-win32)
set(TALLY_BUNDLE_DIR ${CMAKE_BINARY_DIR}/${TALLY_BUNDLE_NAME})
set(TALLY_BUNDLE_ZIP ${CMAKE_BINARY_DIR}/${TALLY_BUNDLE_NAME}.zip)
set(TALLY_BUNDLE_README ${CMAKE_BINARY_DIR}/bundle/LEEME.txt)
set(TALLY_BUNDLE_LICENSE ${CMAKE_BINARY_DIR}/bundle/LICENSE.txt)
configure_file(${CMAKE_SOURCE_DIR}/packaging/win32/LEEME.txt.in ${TALLY_BUNDLE_README} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${TALLY_BUNDLE_LICENSE} COPYONLY)
set(TALLY_BUNDLE_HEADER ${CMAKE_SOURCE_DIR}/tallylink/include/tallylink.h)
find_program(TALLY_ZIP zip REQUIRED)

add_custom_command(
  OUTPUT ${TALLY_BUNDLE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TALLY_BUNDLE_DIR} ${TALLY_BUNDLE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TALLY_BUNDLE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:tallylink> $<TARGET_LINKER_FILE:tallylink>
          $<TARGET_FILE:tallyterm> $<TARGET_FILE:tally-exchange> $<TARGET_FILE:hsweep-cli>
          ${TALLY_BUNDLE_HEADER}
          ${TALLY_BUNDLE_README} ${TALLY_BUNDLE_LICENSE} ${TALLY_BUNDLE_DIR}
  # Debugging symbols stay in the build tree; the export table is not a symbol table, so the
  # DLL's decorated names remain.
  COMMAND ${CMAKE_STRIP} --strip-all ${TALLY_BUNDLE_DIR}/$<TARGET_FILE_NAME:tallylink>
          ${TALLY_BUNDLE_DIR}/$<TARGET_FILE_NAME:tallyterm>
          ${TALLY_BUNDLE_DIR}/$<TARGET_FILE_NAME:tally-exchange>
          ${TALLY_BUNDLE_DIR}/$<TARGET_FILE_NAME:hsweep-cli>
  # Fixed names and no extra attributes, so the archive holds the same entries every time.
  COMMAND ${TALLY_ZIP} -q -X -j ${TALLY_BUNDLE_ZIP}
          ${TALLY_BUNDLE_DIR}/$<TARGET_FILE_NAME:tallylink>
          ${TALLY_BUNDLE_DIR}/$<TARGET_LINKER_FILE_NAME:tallylink>
          ${TALLY_BUNDLE_DIR}/tallylink.h
          ${TALLY_BUNDLE_DIR}/$<TARGET_FILE_NAME:tallyterm>
          ${TALLY_BUNDLE_DIR}/$<TARGET_FILE_NAME:tally-exchange>
          ${TALLY_BUNDLE_DIR}/$<TARGET_FILE_NAME:hsweep-cli>
          ${TALLY_BUNDLE_DIR}/LEEME.txt
          ${TALLY_BUNDLE_DIR}/LICENSE.txt
  DEPENDS tallylink tallyterm tally-exchange hsweep-cli ${TALLY_BUNDLE_README} ${TALLY_BUNDLE_LICENSE}
          ${TALLY_BUNDLE_HEADER}
  COMMENT "Windows bundle ${TALLY_BUNDLE_NAME}.zip"
  VERBATIM)
add_custom_target(win32_bundle ALL DEPENDS ${TALLY_BUNDLE_ZIP})
