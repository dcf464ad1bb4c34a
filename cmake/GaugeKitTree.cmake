# The gauge kit inside this tree: where its parts are installed, the
# build-time tools, and add_gauge_module() itself (GaugeModule.cmake, the one
# definition the installed kit carries too). The install rules are in
# GaugeKitInstall.cmake, included once every target exists.
include(GNUInstallDirs)

# The kit's version, as find_package(PanelGaugeKit 1) checks it.
set(PANEL_KIT_VERSION 1.0.0)

# Install places, relative to the prefix.
set(PANEL_KIT_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/panelgaugekit)
set(PANEL_KIT_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/PanelGaugeKit)
set(PANEL_KIT_INSTALL_SOURCEDIR ${CMAKE_INSTALL_DATADIR}/panelgaugekit)
set(PANEL_INSTALL_GAUGEDIR ${CMAKE_INSTALL_LIBDIR}/panelhost/gauges)
set(PANEL_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/panelhost)

# panelhost's default gauge folder, relative to its own folder: where the
# plug-ins are installed, and where the build puts them.
file(RELATIVE_PATH installed_gauges ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${PANEL_INSTALL_GAUGEDIR})
file(RELATIVE_PATH built_gauges ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${PANEL_GAUGE_DIR})
set(PANEL_GAUGE_FOLDER_DEFINITIONS
  PANEL_INSTALLED_GAUGES="${installed_gauges}" PANEL_BUILT_GAUGES="${built_gauges}")

# The framework's entry points are compiled into each plug-in from here, and
# the artwork of a plug-in that draws nothing into its artwork program.
set(PANEL_KIT_FRAMEWORK_DIR ${PROJECT_SOURCE_DIR}/framework)
set(PANEL_KIT_ART_DIR ${PROJECT_SOURCE_DIR}/art)
# The artwork programs and the export check run under the sanitizers too.
set(PANEL_KIT_TOOL_ENVIRONMENT LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp)

include(${CMAKE_CURRENT_LIST_DIR}/GaugeModule.cmake)
add_subdirectory(${PROJECT_SOURCE_DIR}/tools ${PROJECT_BINARY_DIR}/tools)
