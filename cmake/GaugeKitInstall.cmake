# What `cmake --install` puts where (GNUInstallDirs places):
#
#   bin/panelhost, bin/gauge_export_check
#   lib/libgauge_platform.so                     the platform library
#   lib/libpanelhost_video.so                    videos (FFmpeg), loaded when asked for
#   lib/libart_library.a, libart_main.a           the artwork generator
#   lib/libhost_rules.a                          the plug-in interface's rules
#   lib/panelhost/gauges/*.gauge                 the deliverables
#   lib/cmake/PanelGaugeKit/                     find_package(PanelGaugeKit):
#                                                add_gauge_module(), plugin.map
#   include/panelgaugekit/{framework,platform,art,host/rules}/*.h
#   share/panelgaugekit/framework/*.cpp          the framework, built into
#                                                each plug-in
#   share/panelgaugekit/art/files_only.cpp       artwork that draws nothing
#   share/panelhost/{panels,scenarios}/, share/doc/panelhost/
#
# Everything is found relative to where it is installed: panelhost's RPATH
# and its default gauge folder are relative to its own file, the plug-ins'
# RPATH is relative to theirs. The framework's sources are read from its
# target, so a source added there is installed without a change here.

# The kit's targets under the names the installed package gives them, so
# add_gauge_module() reads the same in this tree and outside it.
add_library(PanelGaugeKit::framework ALIAS gauge_framework)
add_library(PanelGaugeKit::platform ALIAS gauge_platform)
add_library(PanelGaugeKit::art ALIAS art_library)
add_library(PanelGaugeKit::art_main ALIAS art_main)
add_executable(PanelGaugeKit::export_check ALIAS gauge_export_check)

include(CMakePackageConfigHelpers)

# Relative paths between install folders, for RPATHs and panelhost's
# default gauge folder.
file(RELATIVE_PATH bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
file(RELATIVE_PATH gauges_to_lib ${CMAKE_INSTALL_PREFIX}/${PANEL_INSTALL_GAUGEDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
string(REGEX REPLACE "/$" "" gauges_to_lib "${gauges_to_lib}")

# The host and its plug-ins.
set_target_properties(panelhost PROPERTIES INSTALL_RPATH "$ORIGIN/${bin_to_lib}")
install(TARGETS panelhost RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The video library panelhost loads when a run writes a video, found in lib/
# beside the program's bin/ (host/video/video_loader.cpp).
install(TARGETS panelhost_video LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
get_property(gauge_modules GLOBAL PROPERTY PANEL_GAUGE_MODULES)
set_target_properties(${gauge_modules} PROPERTIES INSTALL_RPATH "$ORIGIN/${gauges_to_lib}")
install(TARGETS ${gauge_modules} LIBRARY DESTINATION ${PANEL_INSTALL_GAUGEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/panels ${PROJECT_SOURCE_DIR}/scenarios DESTINATION ${PANEL_INSTALL_DATADIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/navaids ${PROJECT_SOURCE_DIR}/data/flightgear DESTINATION ${PANEL_INSTALL_DATADIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The kit: the platform library, the artwork libraries and the export check,
# exported for find_package(PanelGaugeKit).
set_target_properties(gauge_platform PROPERTIES EXPORT_NAME platform)
set_target_properties(art_library PROPERTIES EXPORT_NAME art)
set_target_properties(gauge_export_check PROPERTIES EXPORT_NAME export_check)
set_target_properties(host_rules PROPERTIES EXPORT_NAME rules)
install(TARGETS gauge_platform art_library art_main host_rules gauge_export_check
  EXPORT PanelGaugeKitTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT PanelGaugeKitTargets NAMESPACE PanelGaugeKit:: DESTINATION ${PANEL_KIT_INSTALL_CMAKEDIR})

# The rules of the plug-in interface come too: artwork places its marks
# with the host's own calibration (host/rules/calibration.h).
foreach(folder framework platform art host/rules)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${folder}/ DESTINATION ${PANEL_KIT_INSTALL_INCLUDEDIR}/${folder}
    FILES_MATCHING PATTERN "*.h")
endforeach()

# The framework, as sources: each plug-in builds its own copy. The entry
# points are chosen per plug-in, so they are not among the target's sources.
get_target_property(framework_sources gauge_framework SOURCES)
get_target_property(framework_dir gauge_framework SOURCE_DIR)
set(PANEL_KIT_FRAMEWORK_SOURCES)
foreach(source ${framework_sources})
  cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${framework_dir} OUTPUT_VARIABLE path)
  cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${framework_dir} OUTPUT_VARIABLE relative)
  cmake_path(GET relative PARENT_PATH folder)
  install(FILES ${path} DESTINATION ${PANEL_KIT_INSTALL_SOURCEDIR}/framework/${folder})
  if(path MATCHES "\\.(c|cc|cpp)$")
    list(APPEND PANEL_KIT_FRAMEWORK_SOURCES ${relative})
  endif()
endforeach()
install(FILES ${framework_dir}/module_entry.cpp ${framework_dir}/module_entry_stateless.cpp
  DESTINATION ${PANEL_KIT_INSTALL_SOURCEDIR}/framework)
install(FILES ${PROJECT_SOURCE_DIR}/art/files_only.cpp DESTINATION ${PANEL_KIT_INSTALL_SOURCEDIR}/art)

# The package: its configuration, version, add_gauge_module() and the
# version script.
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/PanelGaugeKitConfig.cmake.in
  ${PROJECT_BINARY_DIR}/PanelGaugeKitConfig.cmake
  INSTALL_DESTINATION ${PANEL_KIT_INSTALL_CMAKEDIR}
  PATH_VARS PANEL_KIT_INSTALL_INCLUDEDIR PANEL_KIT_INSTALL_SOURCEDIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/PanelGaugeKitConfigVersion.cmake
  VERSION ${PANEL_KIT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/PanelGaugeKitConfig.cmake
  ${PROJECT_BINARY_DIR}/PanelGaugeKitConfigVersion.cmake
  ${CMAKE_CURRENT_LIST_DIR}/GaugeModule.cmake
  ${CMAKE_CURRENT_LIST_DIR}/plugin.map
  DESTINATION ${PANEL_KIT_INSTALL_CMAKEDIR})
