# The liquidation tests drive real key and mouse events with the page
# tests' helpers, and make a definitions database of their own with the
# generator.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${target} PRIVATE Qt6::Test quelt_defgen)
add_dependencies(${target} quelt_definiciones)
target_sources(${target} PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/pages/paginasprueba.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pages/entornoprueba.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pages/definicionesprueba.cpp)
target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/pages)
