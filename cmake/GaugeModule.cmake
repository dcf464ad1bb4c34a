# add_gauge_module(<deliverable>
#                  SOURCES <gauge sources...>
#                  ARTWORK <artwork sources...>
#                  [STATELESS_ENTRY] [FIXTURE])
#
# Builds ${PANEL_GAUGE_DIR}/<deliverable>.gauge: the gauge sources, the framework
# built in, and the resources that the artwork program draws at build time and
# embeds. The plug-in exports exactly ImportTable, Linkage, ModuleEntry and
# ResourceDirectory (hidden visibility and a version script), and every symbol
# it uses must resolve at link time (-z defs).
#
# STATELESS_ENTRY selects the entry point that keeps no instance handle.
# FIXTURE marks a test plug-in: it is not one of the deliverables.
set(PANEL_PLUGIN_VERSION_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/plugin.map)

function(add_gauge_module name)
  cmake_parse_arguments(GM "STATELESS_ENTRY;FIXTURE" "" "SOURCES;ARTWORK" ${ARGN})

  set(art_dir ${CMAKE_CURRENT_BINARY_DIR}/${name}.art)
  set(resources_cpp ${art_dir}/resources.cpp)
  add_executable(${name}.artgen ${GM_ARTWORK})
  target_link_libraries(${name}.artgen PRIVATE art_main)
  target_include_directories(${name}.artgen PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${name}.artgen PRIVATE ${PANEL_WARNINGS})
  set_target_properties(${name}.artgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/art-tools)
  add_custom_command(
    OUTPUT ${resources_cpp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${art_dir}
    COMMAND ${CMAKE_COMMAND} -E env LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp
            $<TARGET_FILE:${name}.artgen> ${art_dir} ${resources_cpp}
    DEPENDS ${name}.artgen
    COMMENT "Drawing and embedding the resources of ${name}"
    VERBATIM)

  if(GM_STATELESS_ENTRY)
    set(entry ${PROJECT_SOURCE_DIR}/framework/module_entry_stateless.cpp)
  else()
    set(entry ${PROJECT_SOURCE_DIR}/framework/module_entry.cpp)
  endif()

  add_library(${name} MODULE ${GM_SOURCES} ${entry} ${resources_cpp})
  target_link_libraries(${name} PRIVATE gauge_framework gauge_platform)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${PANEL_WARNINGS})
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    SUFFIX ".gauge"
    OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${PANEL_GAUGE_DIR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    BUILD_RPATH "$ORIGIN/../lib"
    LINK_DEPENDS ${PANEL_PLUGIN_VERSION_SCRIPT})
  target_link_options(${name} PRIVATE
    -Wl,--version-script=${PANEL_PLUGIN_VERSION_SCRIPT} -Wl,-z,defs)
  if(NOT GM_FIXTURE)
    set_property(GLOBAL APPEND PROPERTY PANEL_GAUGE_MODULES ${name})
  endif()
endfunction()
