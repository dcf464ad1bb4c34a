// A deliverable folder whose CMakeLists.txt is missing.
