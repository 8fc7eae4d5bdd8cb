# The start-up runs on the generated definitions.
add_dependencies(${target} quelt_definiciones)
