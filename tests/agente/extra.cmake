# The widget tests of the interface agent share the definitions fixture of
# the calculation tests.
target_sources(${target} PRIVATE
  ${CMAKE_SOURCE_DIR}/tests/calculo/basedefinicionesprueba.cpp
  ${CMAKE_SOURCE_DIR}/tests/calculo/declaracionprueba.cpp
  ${CMAKE_SOURCE_DIR}/tests/calculo/entornocalculo.cpp)
target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/calculo)
