# The pages run on the program's definitions and declaration template, with
# real key and mouse events.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${target} PRIVATE Qt6::Test)
add_dependencies(${target} quelt_definiciones)
