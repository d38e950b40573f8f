# Installation, manual pages, bash completion and the Debian packages (CPack's DEB generator).
#
# One package per component:
#   libtallylink0      the library (component "library")
#   libtallylink-dev   header, tallylink.pc, the CMake package (component "development")
#   tallyterm          the console and tally-exchange
#   tallysim           the stand-in printer
#   hsweep             the scanner's window, its .desktop file and icon
#   hsweep-cli         the scanner's command line (no widgets, so servers need no desktop)
# A part configured out (TALLY_WITH_...=OFF) leaves its packages out, and configure says so.
# The packages are made by `make package` (scripts/package); nothing here installs anything on
# the build machine.

include(GNUInstallDirs)
# Debian's multiarch library folder, under /usr as under /usr/local: GNUInstallDirs picks it
# only when configure sees the prefix /usr, and CPack installs under /usr later.
if(CMAKE_LIBRARY_ARCHITECTURE AND CMAKE_INSTALL_LIBDIR STREQUAL "lib")
  set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE})
endif()
include(CMakePackageConfigHelpers)

set(TALLY_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(TALLY_PACKAGING_OUT ${PROJECT_BINARY_DIR}/packaging)
set(TALLY_MAN_OUT ${PROJECT_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${TALLY_PACKAGING_OUT} ${TALLY_MAN_OUT})
set(TALLY_PACKAGE_MAINTAINER "Tally toolkit developers <tally-dev@example.org>"
    CACHE STRING "Maintainer field of the Debian packages")
# Directories a package creates are 0755 whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Which packages this tree can make, and why the others are left out.
set(TALLY_PACKAGES)
set(TALLY_LEFT_OUT)
macro(tally_package component package option)
  if(${ARGN})
    list(APPEND TALLY_PACKAGES ${component})
    set(TALLY_PACKAGE_NAME_${component} ${package})
  else()
    list(APPEND TALLY_LEFT_OUT "${package} (configured with ${option}=OFF)")
  endif()
endmacro()
tally_package(library libtallylink0 TALLY_WITH_TALLYLINK TARGET tallylink)
tally_package(development libtallylink-dev TALLY_WITH_TALLYLINK TARGET tallylink)
tally_package(tallyterm tallyterm TALLY_WITH_TALLYTERM TARGET tallyterm AND TARGET tallylink)
tally_package(tallysim tallysim TALLY_WITH_TALLYLINK TARGET tallysim)
tally_package(hsweep hsweep TALLY_WITH_HSWEEP TARGET hsweep)
tally_package(hsweep-cli hsweep-cli TALLY_WITH_HSWEEP TARGET hsweep-cli)
foreach(left IN LISTS TALLY_LEFT_OUT)
  message(STATUS "Packages: leaving out ${left}")
endforeach()
list(JOIN TALLY_LEFT_OUT "\n" left_out_text)
file(WRITE ${TALLY_PACKAGING_OUT}/left-out.txt "${left_out_text}")

# Everything the packages hold; `make package` builds this rather than the whole tree, and
# installing (CPack included) does not build the tests and benchmarks first.
add_custom_target(packaged)
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# --- Programs and the library -----------------------------------------------------------------

if(TARGET tallylink)
  # The SONAME carries the interface's major version; callers link against libtallylink.so.0.
  set_target_properties(tallylink PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION
                                             ${PROJECT_VERSION_MAJOR})
  install(TARGETS tallylink LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library
          NAMELINK_SKIP)
  install(TARGETS tallylink LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
          NAMELINK_ONLY)
  install(FILES ${PROJECT_SOURCE_DIR}/tallylink/include/tallylink.h
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)

  # tallylink.pc names the prefix the files are installed under, which CPack sets only when it
  # installs (/usr), so it is written then.
  set(pc_template ${TALLY_PACKAGING_DIR}/tallylink.pc.in)
  set(pc_file ${TALLY_PACKAGING_OUT}/install/tallylink.pc)
  install(CODE "
    set(TALLY_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
    set(TALLY_LIBDIR \"${CMAKE_INSTALL_LIBDIR}\")
    set(TALLY_INCLUDEDIR \"${CMAKE_INSTALL_INCLUDEDIR}\")
    set(TALLY_VERSION \"${PROJECT_VERSION}\")
    configure_file(\"${pc_template}\" \"${pc_file}\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig\"
         TYPE FILE FILES \"${pc_file}\")" COMPONENT development)

  set(cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/tallylink)
  set(TALLY_SOVERSION ${PROJECT_VERSION_MAJOR})
  configure_package_config_file(${TALLY_PACKAGING_DIR}/tallylinkConfig.cmake.in
                                ${TALLY_PACKAGING_OUT}/tallylinkConfig.cmake
                                INSTALL_DESTINATION ${cmake_dir}
                                PATH_VARS CMAKE_INSTALL_LIBDIR CMAKE_INSTALL_INCLUDEDIR)
  write_basic_package_version_file(${TALLY_PACKAGING_OUT}/tallylinkConfigVersion.cmake
                                   COMPATIBILITY SameMajorVersion)
  install(FILES ${TALLY_PACKAGING_OUT}/tallylinkConfig.cmake
                ${TALLY_PACKAGING_OUT}/tallylinkConfigVersion.cmake
          DESTINATION ${cmake_dir} COMPONENT development)
  add_dependencies(packaged tallylink)
endif()

foreach(program tallyterm tally-exchange)
  if(TARGET ${program} AND TARGET tallylink AND "tallyterm" IN_LIST TALLY_PACKAGES)
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tallyterm)
    add_dependencies(packaged ${program})
  endif()
endforeach()
foreach(program tallysim hsweep hsweep-cli)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${program})
    add_dependencies(packaged ${program})
  endif()
endforeach()

if(TARGET hsweep)
  install(FILES ${TALLY_PACKAGING_DIR}/hsweep.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT hsweep)
  install(FILES ${TALLY_PACKAGING_DIR}/hsweep.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT hsweep)
endif()

# --- Model names of the console's registry ----------------------------------------------------
# The manual page and the completion of `tallyterm -m` list the registry's names as the
# program built here knows them.

set(TALLY_MODEL_NAMES "")
if(TARGET tallyterm_core AND TARGET tallyterm)
  add_executable(tally-model-names ${TALLY_PACKAGING_DIR}/model_names.cpp)
  target_link_libraries(tally-model-names PRIVATE tallyterm_core)
  set_target_properties(tally-model-names PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                                     ${TALLY_PACKAGING_OUT})
  set(TALLY_MODEL_NAMES ${TALLY_PACKAGING_OUT}/model-names.txt)
  add_custom_command(OUTPUT ${TALLY_MODEL_NAMES}
                     COMMAND tally-model-names > ${TALLY_MODEL_NAMES}
                     DEPENDS tally-model-names
                     COMMENT "Listing the console's model names")
endif()

# --- Manual pages (scdoc) ---------------------------------------------------------------------

# tally_manual(source.scd page section component [language])
set(TALLY_MANUALS)
find_program(TALLY_SCDOC scdoc)
function(tally_manual source page section component)
  set(language ${ARGN})
  set(out ${TALLY_MAN_OUT}/${language})
  set(roff ${out}/${page}.${section})
  set(inputs ${PROJECT_SOURCE_DIR}/man/${source} ${TALLY_PACKAGING_DIR}/render.cmake)
  if(TALLY_MODEL_NAMES)
    list(APPEND inputs ${TALLY_MODEL_NAMES})
  endif()
  add_custom_command(
    OUTPUT ${roff} ${roff}.gz
    COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/man/${source} -DOUT=${roff}
            -DMODELS=${TALLY_MODEL_NAMES} -DLANGUAGE=${language} -DSCDOC=${TALLY_SCDOC}
            -DVERSION=${PROJECT_VERSION} -P ${TALLY_PACKAGING_DIR}/render.cmake
    DEPENDS ${inputs}
    COMMENT "Manual page ${page}(${section}) ${language}")
  set(TALLY_MANUALS ${TALLY_MANUALS} ${roff} PARENT_SCOPE)
  set(dir ${CMAKE_INSTALL_MANDIR}/man${section})
  if(language)
    set(dir ${CMAKE_INSTALL_MANDIR}/${language}/man${section})
  endif()
  install(FILES ${roff}.gz DESTINATION ${dir} COMPONENT ${component})
endfunction()

if(NOT TALLY_SCDOC)
  message(WARNING "scdoc is missing: the manual pages are left out of the build and of the "
                  "packages. Install it with: sudo apt-get install scdoc (or scripts/install-deps)")
else()
  foreach(component IN LISTS TALLY_PACKAGES)
    if(component STREQUAL "development")
      tally_manual(tallylink.3.scd tallylink 3 development)
    elseif(component STREQUAL "tallyterm")
      tally_manual(tallyterm.1.es.scd tallyterm 1 tallyterm es)
      tally_manual(tallyterm.1.scd tallyterm 1 tallyterm)
      tally_manual(tally-exchange.1.scd tally-exchange 1 tallyterm)
    elseif(NOT component STREQUAL "library")
      tally_manual(${component}.1.scd ${component} 1 ${component})
    endif()
  endforeach()
endif()

# --- Bash completion --------------------------------------------------------------------------

set(TALLY_COMPLETIONS)
foreach(program tallyterm tallysim hsweep-cli)
  if(program IN_LIST TALLY_PACKAGES)
    set(out ${TALLY_PACKAGING_OUT}/completions/${program})
    set(inputs ${TALLY_PACKAGING_DIR}/completions/${program} ${TALLY_PACKAGING_DIR}/render.cmake)
    if(TALLY_MODEL_NAMES)
      list(APPEND inputs ${TALLY_MODEL_NAMES})
    endif()
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DIN=${TALLY_PACKAGING_DIR}/completions/${program} -DOUT=${out}
              -DMODELS=${TALLY_MODEL_NAMES} -DVERSION=${PROJECT_VERSION}
              -P ${TALLY_PACKAGING_DIR}/render.cmake
      DEPENDS ${inputs}
      COMMENT "Bash completion of ${program}")
    list(APPEND TALLY_COMPLETIONS ${out})
    install(FILES ${out} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
            COMPONENT ${program})
  endif()
endforeach()

add_custom_target(tally_docs ALL DEPENDS ${TALLY_MANUALS} ${TALLY_COMPLETIONS})
add_dependencies(packaged tally_docs)

# --- Files every package carries --------------------------------------------------------------

string(TIMESTAMP TALLY_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(TALLY_VERSION ${PROJECT_VERSION})
configure_file(${TALLY_PACKAGING_DIR}/changelog.in ${TALLY_PACKAGING_OUT}/changelog @ONLY)
# Debian wants the changelog compressed without a time stamp in the gzip header.
execute_process(COMMAND gzip -9nf ${TALLY_PACKAGING_OUT}/changelog)
foreach(component IN LISTS TALLY_PACKAGES)
  set(doc ${CMAKE_INSTALL_DATADIR}/doc/${TALLY_PACKAGE_NAME_${component}})
  install(FILES ${TALLY_PACKAGING_DIR}/copyright ${TALLY_PACKAGING_OUT}/changelog.gz
          DESTINATION ${doc} COMPONENT ${component})
endforeach()

# --- CPack --------------------------------------------------------------------------------------

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tally)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TALLY_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL ${TALLY_PACKAGES})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TALLY_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps finds libtallylink.so.0 of the programs here; their dependency on its package
# comes from the component dependencies below.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# Package name, section and description (summary line, then the long text) per component.
macro(tally_deb component section summary description)
  string(TOUPPER ${component} upper)
  set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${TALLY_PACKAGE_NAME_${component}})
  set(CPACK_DEBIAN_${upper}_PACKAGE_SECTION ${section})
  set(CPACK_COMPONENT_${upper}_DESCRIPTION "${summary}\n${description}")
endmacro()

tally_deb(library libs "fiscal printer link library"
  "tallylink frames commands for fiscal printers into numbered, checksummed
packets, sends them over a serial line or over TCP to an Ethernet-to-serial
converter, handles acknowledgements, retries and keep-alive bytes, and hands
back the answer and the printer's status words. It keeps a table of 1024 links
and can write a diagnostic log in Spanish.")
# The shlibs file tells other packages' dpkg-shlibdeps which package holds the library; the
# trigger runs ldconfig when the package comes and goes (CPack's own scripts call it too).
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_EXTRA ${TALLY_PACKAGING_OUT}/library/triggers)
configure_file(${TALLY_PACKAGING_DIR}/library-triggers ${TALLY_PACKAGING_OUT}/library/triggers
               COPYONLY)

tally_deb(development libdevel "fiscal printer link library - development files"
  "The C header of tallylink, its pkg-config file tallylink.pc and a CMake
package, so that find_package(tallylink) gives the imported target
tallylink::tallylink. The manual page tallylink(3) describes the calls and
their rules.")
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS library)

tally_deb(tallyterm utils "technician's console for fiscal printers"
  "tallyterm tests and services a fiscal printer on a serial line, behind an
Ethernet-to-serial converter or through a print server. It identifies the
printer model, shows the model's command menu, builds and sends commands,
decodes the status words, and records and plays back sequence files. Its
interface is in Spanish.
.
The package also holds tally-exchange, which sends single commands from the
command line.")
set(CPACK_COMPONENT_TALLYTERM_DEPENDS library)

tally_deb(tallysim devel "stand-in fiscal printer for tests and demonstrations"
  "tallysim answers the fiscal printer packet protocol on a pseudo-terminal or a
TCP port, as any of the models tallyterm knows, with a fiscal state of
documents, items and daily closes. It can also act as a print server, and
inject faults (bad checksums, refused packets, noise, silence, dropped
connections) so that point-of-sale software can be tested without a printer.")

tally_deb(hsweep net "IPv4 host scanner - window"
  "hsweep sweeps a range or a list of IPv4 addresses with ICMP echo requests,
looks up the host name and MAC address of each host that answers, optionally
probes TCP ports, and shows the results in a sortable list that can be
exported as text.
.
This package holds the desktop window.")
tally_deb(hsweep-cli net "IPv4 host scanner - command line"
  "hsweep-cli sweeps IPv4 ranges, CIDR blocks, address files or host names with
ICMP echo requests, looks up names and MAC addresses, optionally probes TCP
ports, and prints the results as a table, CSV or JSON. It reads the same
settings as the hsweep window.")

# Sending ICMP: the program tries an unprivileged ping socket first; where the system's
# net.ipv4.ping_group_range does not allow one, its raw socket needs CAP_NET_RAW, which the
# package gives to the program file alone (never setuid root).
foreach(program hsweep hsweep-cli)
  if(program IN_LIST TALLY_PACKAGES)
    string(TOUPPER ${program} upper)
    set(TALLY_PROGRAM ${program})
    set(TALLY_PROGRAM_PATH ${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program})
    configure_file(${TALLY_PACKAGING_DIR}/icmp-postinst.in
                   ${TALLY_PACKAGING_OUT}/${program}/postinst @ONLY)
    set(CPACK_DEBIAN_${upper}_PACKAGE_CONTROL_EXTRA ${TALLY_PACKAGING_OUT}/${program}/postinst)
    set(CPACK_DEBIAN_${upper}_PACKAGE_RECOMMENDS libcap2-bin)
  endif()
endforeach()

include(CPack)
