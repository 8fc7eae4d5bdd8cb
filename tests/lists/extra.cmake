# The list pages are driven with real key and mouse events in the running
# program, with the page tests' helpers for finding a shown page, typing and
# pressing.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${target} PRIVATE Qt6::Test)
target_sources(${target} PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/pages/paginasprueba.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pages/entornoprueba.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pages/definicionesprueba.cpp)
target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/pages)
