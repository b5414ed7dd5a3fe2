# The game server under load: the built steelswarm-server on loopback with a seeded
# leaderboard, driven by 1, 10 and 100 concurrent game-like clients.
add_executable(server_bench ${CMAKE_CURRENT_LIST_DIR}/server_bench.cpp)
target_link_libraries(server_bench PRIVATE server benchmark::benchmark_main)
target_compile_definitions(server_bench PRIVATE STEELSWARM_SERVER_BINARY="$<TARGET_FILE:steelswarm-server>")
add_dependencies(server_bench steelswarm-server)

# What one packet costs the server's thread: a normal page request beside the worst
# payloads a client can craft within the body limit (tests/proto/codec/HostileShapes.h).
add_executable(payload_cost_bench ${CMAKE_CURRENT_LIST_DIR}/payload_cost_bench.cpp)
target_link_libraries(payload_cost_bench PRIVATE server benchmark::benchmark_main)
