# The calculation tests also read the definitions the build generated and run
# the generator's checks over the rule sources.
target_link_libraries(${target} PRIVATE quelt_defgen)
add_dependencies(${target} quelt_definiciones)
