# The window reads its texts from the generated definitions.
add_dependencies(${target} quelt_definiciones)
