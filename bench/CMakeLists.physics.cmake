# Physics frame cost: moving dynamic bodies among static trigger volumes.
add_executable(physics_bench ${CMAKE_CURRENT_LIST_DIR}/physics_bench.cpp)
target_link_libraries(physics_bench PRIVATE eng_headless benchmark::benchmark_main)
