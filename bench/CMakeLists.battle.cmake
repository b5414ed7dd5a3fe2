# A full battle: a thousand behaving enemies, the vehicle's turrets, about 5000 projectiles, damage numbers.
add_executable(battle_bench ${CMAKE_CURRENT_LIST_DIR}/battle_bench.cpp)
target_link_libraries(battle_bench PRIVATE content eng_headless benchmark::benchmark_main)
# Its allocation-site report names the program's own functions.
set_target_properties(battle_bench PROPERTIES ENABLE_EXPORTS ON)
target_link_libraries(battle_bench PRIVATE ${CMAKE_DL_LIBS})
