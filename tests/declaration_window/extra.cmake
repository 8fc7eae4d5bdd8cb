# The windows are driven with real key and mouse events, on the program's
# own definitions database.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${target} PRIVATE Qt6::Test)
add_dependencies(${target} quelt_definiciones)
# The output roads run the print module and the register program of the
# program folder, with their layouts and instruction pages.
add_dependencies(${target} QVM03 QVMREG03 quelt_formatos_salida quelt_documentos_declaracion)
