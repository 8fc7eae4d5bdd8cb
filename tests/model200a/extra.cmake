# The insurance statement pages are tested like the model 200 ones: on the
# statement-page environment of tests/model200 and the page tests' helpers,
# driving real key and mouse events.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${target} PRIVATE Qt6::Test)
target_sources(${target} PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/model200/entornoestados.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pages/paginasprueba.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pages/entornoprueba.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pages/definicionesprueba.cpp)
target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/model200 ${CMAKE_CURRENT_SOURCE_DIR}/pages)
