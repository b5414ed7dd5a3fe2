# A whole endless run held still for ten simulated minutes.
add_executable(game_bench ${CMAKE_CURRENT_LIST_DIR}/game_bench.cpp)
target_link_libraries(game_bench PRIVATE content eng_headless benchmark::benchmark_main)
