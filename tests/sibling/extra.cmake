# The generator's checks are driven by the tests with small fixtures, and the
# consistency test reads the generated databases of the program folder.
target_link_libraries(${target} PRIVATE quelt_defgen)
add_dependencies(${target} quelt_definiciones)
