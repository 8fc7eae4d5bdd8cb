# The special-regime pages are driven with real key and mouse events in the
# running program, on the generated definitions, with the list pages' fixture.
add_dependencies(${target} quelt_definiciones)
target_sources(${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../lists/programalistas.cpp)
target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../lists)
