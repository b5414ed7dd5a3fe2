# Payload codec: encode and decode throughput per record class and for a 100-entry
# leaderboard page, on the payloads the standard .NET writer produces.
add_executable(codec_bench ${CMAKE_CURRENT_LIST_DIR}/codec_bench.cpp)
target_link_libraries(codec_bench PRIVATE net_proto benchmark::benchmark_main)
