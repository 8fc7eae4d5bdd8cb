# The deduction pages are driven with real key and mouse events, on the generated
# definitions.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${target} PRIVATE Qt6::Test)
add_dependencies(${target} quelt_definiciones)
