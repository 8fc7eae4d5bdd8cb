# A program that makes new declarations in a shared work folder; the tests
# start several copies at once. Its source ends in .cxx so that it stays out
# of the test program itself.
add_executable(creador_declaraciones ${CMAKE_CURRENT_LIST_DIR}/creador/creadordeclaraciones.cxx)
target_link_libraries(creador_declaraciones PRIVATE quelt_core)
add_dependencies(${target} creador_declaraciones)
target_compile_definitions(${target} PRIVATE
  QUELT_CREADOR_DECLARACIONES="$<TARGET_FILE:creador_declaraciones>")
