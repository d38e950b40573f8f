# tally_add_test(NAME <name> SOURCES <files...> [LIBS <targets...>] [LABELS <labels...>]
#                [TIMEOUT <seconds>])
# Builds one GoogleTest program and registers each of its tests with CTest.
# Label "threaded" marks the tests that also run under ThreadSanitizer; "root" marks tests
# that need root (network namespaces, raw sockets) and skip themselves without it.
function(tally_add_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Tests find the programs they drive (build/bin/...) and their fixtures through these.
  target_compile_definitions(${T_NAME} PRIVATE TALLY_BUILD_DIR="${CMAKE_BINARY_DIR}"
                                               TALLY_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set(props TIMEOUT ${T_TIMEOUT})
  gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                       PROPERTIES ${props})
  if(T_LABELS)
    # Discovery flattens a list-valued property, so the labels are set once the discovered
    # tests are known (the discovery script defines <name>_TESTS).
    set(labels_file ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_labels.cmake)
    file(WRITE ${labels_file}
      "if(${T_NAME}_TESTS)\n  set_tests_properties(\${${T_NAME}_TESTS} PROPERTIES LABELS \"${T_LABELS}\")\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_file})
  endif()
endfunction()
