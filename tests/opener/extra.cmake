# The opener's tests open real pages and use the pages' test definitions.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${target} PRIVATE Qt6::Test)
target_sources(${target} PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../pages/definicionesprueba.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../pages/entornoprueba.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../pages/paginasprueba.cpp)
target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../pages)
