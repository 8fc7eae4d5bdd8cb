# The consistency and golden tests read the definitions' sources with the
# generator's reader; the tests need the generated databases and the layouts
# of the program folder.
target_link_libraries(${target} PRIVATE quelt_defgen)
add_dependencies(${target} quelt_definiciones quelt_formatos_salida)
