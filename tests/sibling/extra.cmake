# The generator's checks are driven by the tests with small fixtures (and
# over the rule sources), and the consistency and calculation tests read the
# generated databases of the program folder.
target_link_libraries(${target} PRIVATE quelt_defgen)
add_dependencies(${target} quelt_definiciones)

# The temporary-name tests run a helper program of their own in several
# processes at once.
add_executable(ayudante_temporales ${CMAKE_CURRENT_LIST_DIR}/ayudantes/ayudante_temporales.cpp)
target_link_libraries(ayudante_temporales PRIVATE quelt_core)
set_target_properties(ayudante_temporales PROPERTIES RUNTIME_OUTPUT_DIRECTORY $<TARGET_FILE_DIR:${target}>)
add_dependencies(${target} ayudante_temporales quelt_formatos_salida)
