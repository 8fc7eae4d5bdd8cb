# The tests run the print module of the program folder on the generated
# definitions.
add_dependencies(${target} quelt_definiciones quelt_formatos_salida QVM03)
