# What a Windows user gets from the 32-bit build (make win32), named with the toolkit's version:
#   tally-VERSION-win32.zip     for those who want no installer: every file in one folder
#   tally-setup-VERSION.exe     the installer (NSIS, packaging/win32/installer.nsi), with the
#                               components Console, Scanner (when the scanner's Windows
#                               programs are built) and SDK
# Both hold the same files: tallylink.dll with its import library, a .def file and the header,
# tallyterm.exe, tally-exchange.exe, tallysim.exe, stripped; the Spanish LEEME, the manual pages
# as text and the licence (UTF-8 with a byte-order mark and CR LF, as Notepad reads them), and
# the C example of the LEEME.
set(TALLY_BUNDLE_NAME tally-${PROJECT_VERSION}-win32)
set(TALLY_BUNDLE_DIR ${CMAKE_BINARY_DIR}/${TALLY_BUNDLE_NAME})
set(TALLY_BUNDLE_ZIP ${CMAKE_BINARY_DIR}/${TALLY_BUNDLE_NAME}.zip)
set(TALLY_SETUP ${CMAKE_BINARY_DIR}/tally-setup-${PROJECT_VERSION}.exe)
set(texts ${CMAKE_BINARY_DIR}/bundle)
set(win32_packaging ${CMAKE_SOURCE_DIR}/packaging/win32)
set(TALLY_BUNDLE_HEADER ${CMAKE_SOURCE_DIR}/tallylink/include/tallylink.h)
find_program(TALLY_ZIP zip REQUIRED)
find_program(TALLY_SCDOC scdoc REQUIRED)
find_program(TALLY_GROFF groff REQUIRED)
find_program(TALLY_MAKENSIS makensis)

# The scanner's Windows programs join the bundle when this tree builds them.
set(scanner_targets)
foreach(target hsweep hsweep-cli)
  if(TARGET ${target})
    list(APPEND scanner_targets ${target})
  endif()
endforeach()
set(programs tallylink tallyterm tally-exchange tallysim ${scanner_targets})

# The texts, configured and then written for Notepad.
configure_file(${win32_packaging}/LEEME.txt.in ${texts}/LEEME.utf8 @ONLY)
set(text_files)
foreach(pair LEEME.txt:${texts}/LEEME.utf8 LICENSE.txt:${CMAKE_SOURCE_DIR}/LICENSE
             ejemplo.c:${win32_packaging}/ejemplo.c)
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 source)
  add_custom_command(OUTPUT ${texts}/${name}
                     COMMAND ${CMAKE_COMMAND} -DIN=${source} -DOUT=${texts}/${name}
                             -P ${win32_packaging}/windows-text.cmake
                     DEPENDS ${source} ${win32_packaging}/windows-text.cmake)
  list(APPEND text_files ${texts}/${name})
endforeach()
# The manual pages as text: tallyterm's in Spanish, the others in English.
foreach(pair tallyterm.txt:tallyterm.1.es.scd:es tally-exchange.txt:tally-exchange.1.scd:en
             tallysim.txt:tallysim.1.scd:en tallylink.txt:tallylink.3.scd:en)
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 source)
  list(GET pair 2 language)
  add_custom_command(OUTPUT ${texts}/${name}
                     COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/man/${source}
                             -DOUT=${texts}/${name} -DSCDOC=${TALLY_SCDOC} -DGROFF=${TALLY_GROFF}
                             -DVERSION=${PROJECT_VERSION} -DLANGUAGE=${language}
                             -P ${win32_packaging}/text-page.cmake
                     DEPENDS ${CMAKE_SOURCE_DIR}/man/${source} ${win32_packaging}/text-page.cmake)
  list(APPEND text_files ${texts}/${name})
endforeach()
# A module-definition file for linkers that cannot read the GNU import library (Microsoft's
# LIB makes its own import library from it): the decorated entry points, the data as DATA.
set(def ${texts}/tallylink.def)
add_custom_command(OUTPUT ${def}
                   COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/tests/win32/tallylink.exports
                           -DOUT=${def} -P ${win32_packaging}/module-definition.cmake
                   DEPENDS ${CMAKE_SOURCE_DIR}/tests/win32/tallylink.exports
                           ${win32_packaging}/module-definition.cmake)
list(APPEND text_files ${def})

set(binaries)
foreach(target ${programs})
  list(APPEND binaries ${TALLY_BUNDLE_DIR}/$<TARGET_FILE_NAME:${target}>)
endforeach()
set(file_names $<TARGET_LINKER_FILE_NAME:tallylink> tallylink.h)
foreach(file ${text_files})
  get_filename_component(name ${file} NAME)
  list(APPEND file_names ${name})
endforeach()
foreach(target ${programs})
  list(APPEND file_names $<TARGET_FILE_NAME:${target}>)
endforeach()
set(program_files)
foreach(target ${programs})
  list(APPEND program_files $<TARGET_FILE:${target}>)
endforeach()

add_custom_command(
  OUTPUT ${TALLY_BUNDLE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TALLY_BUNDLE_DIR} ${TALLY_BUNDLE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TALLY_BUNDLE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${program_files} $<TARGET_LINKER_FILE:tallylink>
          ${TALLY_BUNDLE_HEADER} ${text_files} ${TALLY_BUNDLE_DIR}
  # Debugging symbols stay in the build tree; the export table is not a symbol table, so the
  # DLL's decorated names remain.
  COMMAND ${CMAKE_STRIP} --strip-all ${binaries}
  # Fixed names and no extra attributes, so the archive holds the same entries every time.
  COMMAND ${CMAKE_COMMAND} -E chdir ${TALLY_BUNDLE_DIR} ${TALLY_ZIP} -q -X ${TALLY_BUNDLE_ZIP}
          ${file_names}
  DEPENDS ${programs} ${text_files} ${TALLY_BUNDLE_HEADER}
  COMMENT "Windows bundle ${TALLY_BUNDLE_NAME}.zip"
  VERBATIM)

# The installer, from the bundle's folder. Without makensis (scripts/install-deps --win32
# installs it) the zip alone is built.
if(TALLY_MAKENSIS)
  set(scanner_define)
  if(TARGET hsweep)
    list(APPEND scanner_define -DWITH_HSWEEP)
  endif()
  if(TARGET hsweep-cli)
    list(APPEND scanner_define -DWITH_HSWEEP_CLI)
  endif()
  add_custom_command(
    OUTPUT ${TALLY_SETUP}
    COMMAND ${TALLY_MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${PROJECT_VERSION}
            -DVERSION_MAJOR=${PROJECT_VERSION_MAJOR} -DVERSION_MINOR=${PROJECT_VERSION_MINOR}
            -DVERSION_PATCH=${PROJECT_VERSION_PATCH} -DFILES=${TALLY_BUNDLE_DIR}
            -DPACKAGING=${win32_packaging} -DOUTFILE=${TALLY_SETUP} ${scanner_define}
            ${win32_packaging}/installer.nsi
    DEPENDS ${TALLY_BUNDLE_ZIP} ${win32_packaging}/installer.nsi
            ${win32_packaging}/consola.cmd ${win32_packaging}/icons/tallyterm.ico
    COMMENT "Windows installer tally-setup-${PROJECT_VERSION}.exe"
    VERBATIM)
  # One target for both, so that the zip's rule runs once.
  add_custom_target(win32_bundle ALL DEPENDS ${TALLY_BUNDLE_ZIP} ${TALLY_SETUP})
else()
  add_custom_target(win32_bundle ALL DEPENDS ${TALLY_BUNDLE_ZIP})
  message(WARNING "makensis is missing: the Windows installer is left out "
                  "(scripts/install-deps --win32 installs nsis)")
endif()
