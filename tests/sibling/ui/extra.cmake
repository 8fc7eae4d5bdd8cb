# The interface agent's tests read the definitions the build generated.
add_dependencies(${target} quelt_definiciones)
