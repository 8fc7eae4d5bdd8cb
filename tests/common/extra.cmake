# A small INI reader that the tests run as a separate process, to check that
# what this program writes reads back the same elsewhere. Its source ends in
# .cxx so that it stays out of the test program itself.
add_executable(lector_ini ${CMAKE_CURRENT_LIST_DIR}/lectorini/lectorini.cxx)
target_link_libraries(lector_ini PRIVATE quelt_core)
add_dependencies(${target} lector_ini)
target_compile_definitions(${target} PRIVATE QUELT_LECTOR_INI="$<TARGET_FILE:lector_ini>")
