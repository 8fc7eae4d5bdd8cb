# The generator's checks are driven by the tests with small fixtures (and
# over the rule sources), and the consistency and calculation tests read the
# generated databases of the program folder.
target_link_libraries(${target} PRIVATE quelt_defgen)
add_dependencies(${target} quelt_definiciones)
