# The model 201 statement pages are tested on the same program environment as
# the model 200 ones (tests/support/entornoestados), with real key and mouse
# events.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${target} PRIVATE Qt6::Test)
add_dependencies(${target} quelt_definiciones)
