# The model 200B statement pages run in the statement pages' environment of
# model 200 (the program's definitions and template, the rule engine, the
# page opener), with real key and mouse events.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${target} PRIVATE Qt6::Test)
target_sources(${target} PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/pages/paginasprueba.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pages/entornoprueba.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pages/definicionesprueba.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/model200/entornoestados.cpp)
target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/pages ${CMAKE_CURRENT_SOURCE_DIR}/model200)
