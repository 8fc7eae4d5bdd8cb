# The liquidation tests drive real key and mouse events, and make a
# definitions database of their own with the generator.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${target} PRIVATE Qt6::Test quelt_defgen)
add_dependencies(${target} quelt_definiciones)
