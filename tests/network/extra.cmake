# A small program that drives one network manager from orders on its
# standard input, so that the tests can run several users at once.
get_target_property(_fuentes_red ${target} SOURCES)
list(FILTER _fuentes_red EXCLUDE REGEX "/ayudante/")
set_property(TARGET ${target} PROPERTY SOURCES ${_fuentes_red})

add_executable(ayudante_red ${CMAKE_CURRENT_LIST_DIR}/ayudante/ayudante_red.cpp)
target_link_libraries(ayudante_red PRIVATE quelt_core)
set_target_properties(ayudante_red PROPERTIES RUNTIME_OUTPUT_DIRECTORY $<TARGET_FILE_DIR:${target}>)
add_dependencies(${target} ayudante_red)
