# The model 200A statement pages run in the statement pages' environment of
# model 200 (tests/support/entornoestados: the program's definitions and
# template, the rule engine, the page opener), with real key and mouse events.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${target} PRIVATE Qt6::Test)
add_dependencies(${target} quelt_definiciones)
