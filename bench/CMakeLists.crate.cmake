# Crates: 500 crates flying to the player while 1 000 enemies die over 10 s,
# beside the same deaths without drops.
add_executable(crate_bench ${CMAKE_CURRENT_LIST_DIR}/crate_bench.cpp)
target_link_libraries(crate_bench PRIVATE content eng_headless benchmark::benchmark_main)
