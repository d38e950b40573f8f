# Every Windows program and the DLL carry a version resource (product, toolkit version, file
# version, description, copyright: Explorer's Properties show them), and the programs their
# icons. Resources add a section to the image and touch neither the DLL's export table nor
# its data (tests/win32/check-exports and the record-layout test watch both).
enable_language(RC)

# tally_win32_resources(TARGET DESCRIPTION [ICON file.ico] [OWN_VERSION text])
function(tally_win32_resources target description)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "ICON;OWN_VERSION" "")
  if(NOT TARGET ${target})
    return()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    set(TALLY_RC_TYPE VFT_DLL)
    set(TALLY_RC_FILE ${target}.dll)
  else()
    set(TALLY_RC_TYPE VFT_APP)
    set(TALLY_RC_FILE ${target}.exe)
  endif()
  set(TALLY_RC_NAME ${target})
  set(TALLY_RC_DESCRIPTION "${description}")
  set(TALLY_RC_OWN_VERSION "${arg_OWN_VERSION}")
  if(arg_ICON)
    # windres reads the path as a C string: forward slashes need no escaping.
    set(TALLY_RC_ICON_LINE "1 ICON \"${arg_ICON}\"")
  else()
    set(TALLY_RC_ICON_LINE "")
  endif()
  set(rc ${PROJECT_BINARY_DIR}/generated/resources/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/win32/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  if(arg_ICON)
    set_property(SOURCE ${rc} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS
                 ${arg_ICON})
  endif()
endfunction()

set(icons ${PROJECT_SOURCE_DIR}/packaging/win32/icons)
tally_win32_resources(tallylink "Biblioteca de comunicación con el controlador fiscal"
                      OWN_VERSION "Interfaz 314")
tally_win32_resources(tallyterm "Consola del técnico para controladores fiscales"
                      ICON ${icons}/tallyterm.ico OWN_VERSION "tallyterm V6.07")
tally_win32_resources(tally-exchange "Envía un comando al controlador fiscal"
                      ICON ${icons}/tally-exchange.ico)
tally_win32_resources(tallysim "Controlador fiscal simulado (conversor y servidor de impresión)"
                      ICON ${icons}/tallysim.ico)
