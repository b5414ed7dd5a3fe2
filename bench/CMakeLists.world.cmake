# Map blocks: the region flood fill at the default and the adventure map's noise
# settings, and the block creation cost while the player drives across the map.
add_executable(world_bench ${CMAKE_CURRENT_LIST_DIR}/world_bench.cpp)
target_link_libraries(world_bench PRIVATE content eng_headless benchmark::benchmark_main)
