# add_gauge_module(<name>
#                  SOURCES <gauge sources...>
#                  [ARTWORK <artwork sources...>]
#                  [BITMAPS <number>=<file.bmp>...]
#                  [WAVES <number>=<file.wav>...]
#                  [STATELESS_ENTRY] [FIXTURE])
#
# Builds the plug-in <name>.gauge from the gauge sources, with the gauge kit's
# framework built in and its pictures and sounds embedded as its
# ResourceDirectory. The same function builds the deliverables in this tree
# and, from the installed kit (find_package(PanelGaugeKit)), anyone's gauges.
#
#   SOURCES          the gauge definitions and callbacks; one of them defines
#                    GaugeModule Linkage with framework/plugin_exports.h included.
#   ARTWORK          sources of an artwork program that draws with Cairo: they
#                    define drawModuleArtwork(art::Artwork&) (art/artwork.h). It
#                    runs at build time; what it draws is written for inspection
#                    to <binary dir>/<name>.art/.
#   BITMAPS, WAVES   finished files embedded as they are, each at its resource
#                    number: BITMAPS 1000=face.bmp (an uncompressed 8-bit
#                    palettised or 24-bit Windows BMP), WAVES 2001=click.wav (a
#                    RIFF/WAVE of PCM, mono or stereo, 8 or 16 bits). Relative
#                    paths are from the calling CMakeLists.txt. A file that is
#                    not such a file, or a number used twice, fails the build
#                    with a message naming the file.
#                    A plug-in gives ARTWORK, BITMAPS or WAVES, or any mix.
#   STATELESS_ENTRY  the entry point that keeps no instance handle (version-700
#                    modules).
#   FIXTURE          a test plug-in, not one of the deliverables: it is left
#                    out of the PANEL_GAUGE_MODULES list.
#
# The plug-in lands in ${PANEL_GAUGE_DIR} when that is set, else in
# ${CMAKE_BINARY_DIR}/gauges. It exports exactly ImportTable, Linkage,
# ModuleEntry and ResourceDirectory (hidden visibility and the version script
# plugin.map), every symbol it uses must resolve at link time (-z defs), and
# right after linking gauge_export_check refuses it, saying what to add, when
# an export is missing or one too many; a refused plug-in is deleted.
#
# The artwork program is the target <name>.artgen, so a caller can give it
# compile definitions or libraries of its own.
#
# Whoever includes this file first defines the kit's targets PanelGaugeKit::
# framework, platform, art_main and export_check; PANEL_KIT_FRAMEWORK_DIR, the
# folder of the framework's entry-point sources; and PANEL_KIT_ART_DIR, the
# folder of files_only.cpp, the artwork of a plug-in that draws nothing.
# PANEL_KIT_TOOL_ENVIRONMENT, when set, is a list of VAR=value the build-time
# tools run with.
set(PANEL_PLUGIN_VERSION_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/plugin.map)

function(add_gauge_module name)
  cmake_parse_arguments(GM "STATELESS_ENTRY;FIXTURE" "" "SOURCES;ARTWORK;BITMAPS;WAVES" ${ARGN})
  if(GM_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "add_gauge_module(${name}): unknown arguments ${GM_UNPARSED_ARGUMENTS}; "
                        "give SOURCES, ARTWORK, BITMAPS, WAVES, STATELESS_ENTRY or FIXTURE")
  endif()
  if(NOT GM_SOURCES)
    message(FATAL_ERROR "add_gauge_module(${name}): give its SOURCES, the gauge definitions and callbacks")
  endif()
  if(NOT GM_ARTWORK AND NOT GM_BITMAPS AND NOT GM_WAVES)
    message(FATAL_ERROR "add_gauge_module(${name}): give its pictures and sounds: ARTWORK sources that draw "
                        "them, or finished files as BITMAPS <number>=<file.bmp> and WAVES <number>=<file.wav>")
  endif()
  if(PANEL_GAUGE_DIR)
    set(output_dir ${PANEL_GAUGE_DIR})
  else()
    set(output_dir ${CMAKE_BINARY_DIR}/gauges)
  endif()

  # The finished files, as the artwork program's --bitmap and --wave options.
  set(file_options)
  set(file_paths)
  foreach(kind BITMAPS WAVES)
    string(TOLOWER ${kind} option)
    string(REGEX REPLACE "s$" "" option ${option})
    foreach(item ${GM_${kind}})
      if(NOT item MATCHES "^([0-9]+)=(.+)$")
        message(FATAL_ERROR "add_gauge_module(${name}): ${kind} takes <number>=<file>, not \"${item}\"")
      endif()
      set(number ${CMAKE_MATCH_1})
      cmake_path(ABSOLUTE_PATH CMAKE_MATCH_2 BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE path)
      if(NOT EXISTS ${path})
        message(FATAL_ERROR "add_gauge_module(${name}): ${kind} ${item}: ${path} does not exist")
      endif()
      list(APPEND file_options --${option} ${number}=${path})
      list(APPEND file_paths ${path})
    endforeach()
  endforeach()

  set(art_dir ${CMAKE_CURRENT_BINARY_DIR}/${name}.art)
  set(resources_cpp ${art_dir}/resources.cpp)
  if(GM_ARTWORK)
    add_executable(${name}.artgen ${GM_ARTWORK})
  else()
    add_executable(${name}.artgen ${PANEL_KIT_ART_DIR}/files_only.cpp)
  endif()
  target_link_libraries(${name}.artgen PRIVATE PanelGaugeKit::art_main)
  target_include_directories(${name}.artgen PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${name}.artgen PRIVATE ${PANEL_WARNINGS})
  set_target_properties(${name}.artgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/art-tools)
  add_custom_command(
    OUTPUT ${resources_cpp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${art_dir}
    COMMAND ${CMAKE_COMMAND} -E env ${PANEL_KIT_TOOL_ENVIRONMENT}
            $<TARGET_FILE:${name}.artgen> ${art_dir} ${resources_cpp} ${file_options}
    DEPENDS ${name}.artgen ${file_paths}
    COMMENT "Drawing and embedding the resources of ${name}"
    VERBATIM)

  if(GM_STATELESS_ENTRY)
    set(entry ${PANEL_KIT_FRAMEWORK_DIR}/module_entry_stateless.cpp)
  else()
    set(entry ${PANEL_KIT_FRAMEWORK_DIR}/module_entry.cpp)
  endif()

  add_library(${name} MODULE ${GM_SOURCES} ${entry} ${resources_cpp})
  target_link_libraries(${name} PRIVATE PanelGaugeKit::framework PanelGaugeKit::platform)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${PANEL_WARNINGS})
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    SUFFIX ".gauge"
    OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${output_dir}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LINK_DEPENDS ${PANEL_PLUGIN_VERSION_SCRIPT})
  target_link_options(${name} PRIVATE
    -Wl,--version-script=${PANEL_PLUGIN_VERSION_SCRIPT} -Wl,-z,defs)

  # The exports are checked against the sources that should define them.
  set(checked_sources)
  foreach(source ${GM_SOURCES})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE path)
    list(APPEND checked_sources ${path})
  endforeach()
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env ${PANEL_KIT_TOOL_ENVIRONMENT}
            $<TARGET_FILE:PanelGaugeKit::export_check> --delete-if-refused $<TARGET_FILE:${name}>
            ${checked_sources} ${entry} ${resources_cpp}
    VERBATIM)

  if(NOT GM_FIXTURE)
    set_property(GLOBAL APPEND PROPERTY PANEL_GAUGE_MODULES ${name})
  endif()
endfunction()
