# Allied units and drones fighting a thousand enemies, beside the same crowd without them.
add_executable(ally_bench ${CMAKE_CURRENT_LIST_DIR}/ally_bench.cpp)
target_link_libraries(ally_bench PRIVATE content eng_headless benchmark::benchmark_main)
