# The generator of src/tables/Generated. It needs none of the game, whose sources it writes.
dusk_sources(tablegen_sources tools/tablegen)
add_library(tablegen_core OBJECT ${tablegen_sources})
dusk_settings(tablegen_core)
set(tablegen_layers tablegen_core)
dusk_program(tablegen tablegen tools/tablegen/main.cpp)
target_link_libraries(tables_tests PRIVATE tablegen_core)
