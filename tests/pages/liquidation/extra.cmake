# The liquidation tests drive real key and mouse events, and make a
# definitions database of their own with the generator.
target_link_libraries(${target} PRIVATE quelt_defgen)
add_dependencies(${target} quelt_definiciones)
