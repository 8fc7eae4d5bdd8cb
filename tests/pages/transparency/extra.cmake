# The fiscal transparency pages are driven in the running program, on the
# generated definitions, with the helpers of the list pages' road.
target_sources(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/pages/lists/programalistas.cpp)
target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/pages/lists)
add_dependencies(${target} quelt_definiciones)
