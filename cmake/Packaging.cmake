# Installation rules, manual pages, bash completion and AppStream metadata: what the Debian
# packages hold. debian/ makes the packages from an installation of this tree (debian/*.install
# says which file goes into which package):
#   libtallylink0      the library (component "library")
#   libtallylink-dev   header, tallylink.pc, the CMake package (component "development")
#   tallyterm          the console and tally-exchange
#   tallysim           the stand-in printer
#   hsweep             the scanner's window, its .desktop file, icon and AppStream metadata
#   hsweep-cli         the scanner's command line (no widgets, so servers need no desktop)
# A part configured out (TALLY_WITH_...=OFF) leaves its files out, and configure says so.
# The packages are made by `make package` (scripts/package, dpkg-buildpackage); nothing here
# installs anything on the build machine.

include(GNUInstallDirs)
# Debian's multiarch library folder, under /usr/local as under /usr (where GNUInstallDirs picks
# it by itself).
if(CMAKE_LIBRARY_ARCHITECTURE AND CMAKE_INSTALL_LIBDIR STREQUAL "lib")
  set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE})
endif()
include(CMakePackageConfigHelpers)

set(TALLY_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(TALLY_PACKAGING_OUT ${PROJECT_BINARY_DIR}/packaging)
set(TALLY_MAN_OUT ${PROJECT_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${TALLY_PACKAGING_OUT} ${TALLY_MAN_OUT})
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

# Everything the packages hold, to build it alone.
add_custom_target(packaged)

# --- Programs and the library -----------------------------------------------------------------

if(TARGET tallylink)
  # The SONAME carries the interface's number, which changes only when a change breaks callers
  # (the toolkit's release number does not); callers link against libtallylink.so.0.
  set(TALLY_SOVERSION 0)
  set_target_properties(tallylink PROPERTIES SOVERSION ${TALLY_SOVERSION})
  install(TARGETS tallylink LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library
          NAMELINK_SKIP)
  install(TARGETS tallylink LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
          NAMELINK_ONLY)
  install(FILES ${PROJECT_SOURCE_DIR}/tallylink/include/tallylink.h
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)

  # tallylink.pc names the prefix the files are installed under, which may be set only when
  # installing (cmake --install --prefix), so it is written then.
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
  install(FILES ${TALLY_PACKAGING_DIR}/hsweep.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT hsweep)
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
set(TALLY_COMPLETION_PACKAGE_tally-exchange tallyterm)
foreach(program tallyterm tally-exchange tallysim hsweep-cli)
  set(package ${program})
  if(TALLY_COMPLETION_PACKAGE_${program})
    set(package ${TALLY_COMPLETION_PACKAGE_${program}})
  endif()
  if(package IN_LIST TALLY_PACKAGES)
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
            COMPONENT ${package})
  endif()
endforeach()

add_custom_target(tally_docs ALL DEPENDS ${TALLY_MANUALS} ${TALLY_COMPLETIONS})
add_dependencies(packaged tally_docs)
