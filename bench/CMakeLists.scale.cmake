# Several game servers on one database (PostgreSQL, or SQLite for comparison): 1, 2
# and 4 processes at 100 and 1000 clients. It starts a throw-away PostgreSQL cluster
# as the server tests do.
if(TARGET pg_test_cluster_lib)
  add_executable(server_scale_bench ${CMAKE_CURRENT_LIST_DIR}/server_scale_bench.cpp)
  target_link_libraries(server_scale_bench PRIVATE pg_test_cluster_lib)
else()
  add_executable(server_scale_bench ${CMAKE_CURRENT_LIST_DIR}/server_scale_bench.cpp
                                    ${PROJECT_SOURCE_DIR}/tests/server/pg_cluster.cpp)
endif()
target_link_libraries(server_scale_bench PRIVATE server benchmark::benchmark_main)
target_compile_definitions(server_scale_bench PRIVATE STEELSWARM_SERVER_BINARY="$<TARGET_FILE:steelswarm-server>")
add_dependencies(server_scale_bench steelswarm-server)
