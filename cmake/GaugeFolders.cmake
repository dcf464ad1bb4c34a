# add_gauge_folders(<root>)
#
# Adds every deliverable folder <root>/<group>/<deliverable>/, for any group
# folder and every deliverable folder in it, in name order, so a new group or
# deliverable needs no list edited. Each deliverable folder must hold a
# CMakeLists.txt (one that calls add_gauge_module()); a folder without one is
# a configure error saying what to add, never skipped. Files directly in
# <root> or in a group folder are left alone.
function(add_gauge_folders root)
  cmake_path(GET root FILENAME root_name)
  file(GLOB groups LIST_DIRECTORIES true CONFIGURE_DEPENDS ${root}/*)
  list(SORT groups)
  foreach(group ${groups})
    if(NOT IS_DIRECTORY ${group})
      continue()
    endif()
    file(GLOB deliverables LIST_DIRECTORIES true CONFIGURE_DEPENDS ${group}/*)
    list(SORT deliverables)
    foreach(dir ${deliverables})
      if(NOT IS_DIRECTORY ${dir})
        continue()
      endif()
      file(RELATIVE_PATH rel ${root} ${dir})
      if(NOT EXISTS ${dir}/CMakeLists.txt)
        message(FATAL_ERROR "${root_name}/${rel} has no CMakeLists.txt: add one that builds the deliverable, e.g.\n"
                            "  add_gauge_module(<plug-in name> SOURCES <gauge>.cpp ARTWORK artwork.cpp)\n"
                            "(cmake/GaugeModule.cmake lists the arguments), or move the folder out of ${root_name}/")
      endif()
      add_subdirectory(${dir} ${CMAKE_CURRENT_BINARY_DIR}/${rel})
    endforeach()
  endforeach()
endfunction()
