# The helper program of the single-instance tests lives beside the tests
# but is a program of its own, built beside the test program.
get_target_property(_fuentes_shell ${target} SOURCES)
list(FILTER _fuentes_shell EXCLUDE REGEX "/ayudantes/")
set_property(TARGET ${target} PROPERTY SOURCES ${_fuentes_shell})

add_executable(ayudante_instancia ${CMAKE_CURRENT_LIST_DIR}/ayudantes/ayudante_instancia.cpp)
target_link_libraries(ayudante_instancia PRIVATE quelt_core)
add_dependencies(${target} ayudante_instancia)

# The road through a page types into its boxes with real key and mouse events.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${target} PRIVATE Qt6::Test)
# ... with the page tests' helpers for finding a shown page, typing and pressing.
target_sources(${target} PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../pages/paginasprueba.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../pages/entornoprueba.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../pages/definicionesprueba.cpp)
target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../pages)
