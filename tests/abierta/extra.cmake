# The tests work on copies of the generated definitions and template.
add_dependencies(${target} quelt_definiciones)
