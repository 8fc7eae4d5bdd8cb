# The list pages are driven with real key and mouse events in the running
# program, on the generated definitions.
add_dependencies(${target} quelt_definiciones)
