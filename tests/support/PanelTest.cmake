# add_panel_test(NAME SOURCES <file>...
#                [LIBRARIES <target>...]     what the tests link beyond the host core and the renderer
#                [GAUGES <deliverable>... | GAUGES ALL]   the built plug-ins the tests load
#                [FIXTURES <target>...]      the test plug-ins they load
#                [INCLUDES <folder>...]      e.g. a gauge's own folder, for its tables
#                [PANELHOST]                 the tests run the panelhost program (PANELHOST is its path)
#                [ENVIRONMENT <VAR=value>...]
#                LABELS <label>...)
#
# One gtest program of a test folder: built with our warnings, linked with
# the test support library (which gives it the paths of tests/support), its
# tests found by gtest discovery and run by ctest with their labels, after
# the plug-ins they load are built.
#
# Labels, for ctest -L / -LE:
#   unit    the code on its own: parsers, tables, the kit's and the host's parts
#   gauge   real plug-ins (deliverables or test plug-ins) loaded in a host
#   render  pictures drawn by the renderer and probed
#   window  the SDL window front end
#   sound   the sound service and its backends
#   fuzz    the libFuzzer runs of tests/fuzz
#   flightgear  against a real FlightGear, started headless (skipped without one)
set(PANEL_TEST_LABELS unit gauge render window sound fuzz flightgear)

function(add_panel_test name)
  cmake_parse_arguments(PT "PANELHOST" "" "SOURCES;LIBRARIES;GAUGES;FIXTURES;INCLUDES;ENVIRONMENT;LABELS" ${ARGN})
  if(PT_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "add_panel_test(${name}): unknown arguments ${PT_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT PT_SOURCES)
    message(FATAL_ERROR "add_panel_test(${name}): no SOURCES")
  endif()
  if(NOT PT_LABELS)
    message(FATAL_ERROR "add_panel_test(${name}): no LABELS; give one or more of ${PANEL_TEST_LABELS}")
  endif()
  foreach(label ${PT_LABELS})
    if(NOT label IN_LIST PANEL_TEST_LABELS)
      message(FATAL_ERROR "add_panel_test(${name}): unknown label \"${label}\"; the labels are ${PANEL_TEST_LABELS}")
    endif()
  endforeach()

  add_executable(${name} ${PT_SOURCES})
  target_link_libraries(${name} PRIVATE panel_test_support ${PT_LIBRARIES} GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PT_INCLUDES})
  target_compile_options(${name} PRIVATE ${PANEL_WARNINGS})

  if(PT_GAUGES STREQUAL "ALL")
    get_property(PT_GAUGES GLOBAL PROPERTY PANEL_GAUGE_MODULES)
  endif()
  foreach(plugin ${PT_GAUGES} ${PT_FIXTURES})
    if(NOT TARGET ${plugin})
      message(FATAL_ERROR "add_panel_test(${name}): no plug-in target named ${plugin}")
    endif()
    add_dependencies(${name} ${plugin})
  endforeach()
  if(PT_PANELHOST)
    target_compile_definitions(${name} PRIVATE PANELHOST="$<TARGET_FILE:panelhost>")
    add_dependencies(${name} panelhost)
  endif()

  # The labels and the environment are set by a script ctest runs after it
  # has added the discovered tests (listed in ${name}_TESTS): handed to
  # gtest_discover_tests, a list of several would come apart into separate
  # properties.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  set(properties "LABELS [==[${PT_LABELS}]==]")
  # What a test's program remembers for its user (the window layouts) goes
  # into the build's own folder, never the home of whoever runs the tests; a
  # test that looks at it sets its own.
  list(PREPEND PT_ENVIRONMENT "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config")
  string(APPEND properties " ENVIRONMENT [==[${PT_ENVIRONMENT}]==]")
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
  file(WRITE ${script} "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES ${properties})\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
