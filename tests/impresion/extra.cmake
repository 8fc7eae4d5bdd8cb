# The helper program of the temporary-name tests is a program of its own,
# built beside the test program.
get_target_property(_fuentes_impresion ${target} SOURCES)
list(FILTER _fuentes_impresion EXCLUDE REGEX "/ayudantes/")
set_property(TARGET ${target} PROPERTY SOURCES ${_fuentes_impresion})
add_executable(ayudante_temporales ${CMAKE_CURRENT_LIST_DIR}/ayudantes/ayudante_temporales.cpp)
target_link_libraries(ayudante_temporales PRIVATE quelt_core)
add_dependencies(${target} ayudante_temporales)

# The box types the real definitions do not print yet are shown on the
# generator's fixture; the consistency test reads the definitions' sources.
target_sources(${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../sibling/fuentesprueba.cpp)
target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../sibling)
target_link_libraries(${target} PRIVATE quelt_defgen)
add_dependencies(${target} quelt_definiciones quelt_formatos_salida)

# The road through the program types into pages with real key and mouse
# events, with the page tests' helpers.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${target} PRIVATE Qt6::Test)
target_sources(${target} PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../pages/paginasprueba.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../pages/entornoprueba.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../pages/definicionesprueba.cpp)
target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../pages)
