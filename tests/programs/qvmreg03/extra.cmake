# The register program's pieces on the print engine as start-up loads it
# (the print-engine tests' environment), over the generated definitions and
# the layouts of the program folder.
target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/output/print_engine/entornoimpresion.cpp)
target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/output/print_engine)
target_link_libraries(${target} PRIVATE quelt_qvmreg03)
add_dependencies(${target} quelt_definiciones quelt_formatos_salida)
