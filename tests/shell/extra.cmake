# Helper programs live beside the tests but are programs of their own, built
# beside the test program: one holds the single-instance lock, one drives a
# network manager from orders on its standard input, so that the tests can
# run several users at once.
add_executable(ayudante_instancia ${CMAKE_CURRENT_LIST_DIR}/ayudantes/ayudante_instancia.cpp)
target_link_libraries(ayudante_instancia PRIVATE quelt_program)
add_dependencies(${target} ayudante_instancia)

add_executable(ayudante_red ${CMAKE_CURRENT_LIST_DIR}/ayudantes/ayudante_red.cpp)
target_link_libraries(ayudante_red PRIVATE quelt_core)
set_target_properties(ayudante_red PROPERTIES RUNTIME_OUTPUT_DIRECTORY $<TARGET_FILE_DIR:${target}>)
add_dependencies(${target} ayudante_red)

# The road through a page types into its boxes with real key and mouse
# events; the open declaration's tests work on copies of the generated
# definitions and template.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${target} PRIVATE Qt6::Test)
add_dependencies(${target} quelt_definiciones)
