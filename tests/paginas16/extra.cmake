# The pages run on the program's definitions and declaration template, in
# the identification pages' test environment, with real key and mouse events.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${target} PRIVATE Qt6::Test)
target_sources(${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../identification/entornoidentificacion.cpp)
target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../identification)
