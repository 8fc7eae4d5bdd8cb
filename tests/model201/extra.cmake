# The model 201 statement pages are tested on the same program environment as
# the model 200 ones (tests/model200/entornoestados), with real key and mouse
# events and the page tests' helpers.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${target} PRIVATE Qt6::Test)
target_sources(${target} PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/model200/entornoestados.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pages/paginasprueba.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pages/entornoprueba.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pages/definicionesprueba.cpp)
target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/pages ${CMAKE_CURRENT_SOURCE_DIR}/model200)
