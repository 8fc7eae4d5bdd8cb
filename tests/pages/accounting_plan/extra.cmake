# The account table's checks read it with the converter's own code; the
# roads through the program run the converter itself from the program folder.
target_link_libraries(${target} PRIVATE quelt_kx03)
add_dependencies(${target} KX03 quelt_kx03_plantilla)
