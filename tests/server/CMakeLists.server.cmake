# Game server tests: real servers on 127.0.0.1 with databases in temp folders, both
# in-process and as the built steelswarm-server executable.
file(GLOB_RECURSE server_test_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
# The throw-away PostgreSQL cluster, for the tests, their set-up and the benchmarks.
add_library(pg_test_cluster_lib STATIC ${CMAKE_CURRENT_LIST_DIR}/pg_cluster.cpp)
target_link_libraries(pg_test_cluster_lib PUBLIC server)
add_executable(server_tests ${server_test_src} ${CMAKE_CURRENT_LIST_DIR}/server_fixture.cpp
                            ${CMAKE_CURRENT_LIST_DIR}/process_fixture.cpp)
target_link_libraries(server_tests PRIVATE server pg_test_cluster_lib GTest::gtest_main)
target_compile_definitions(server_tests PRIVATE STEELSWARM_SERVER_BINARY="$<TARGET_FILE:steelswarm-server>")
add_dependencies(server_tests steelswarm-server)

# One PostgreSQL cluster for the whole run: started before the server tests, stopped
# after them; every test process finds it through STEELSWARM_TEST_PG.
add_executable(pg_test_cluster ${CMAKE_CURRENT_LIST_DIR}/pg_test_cluster.cpp)
target_link_libraries(pg_test_cluster PRIVATE pg_test_cluster_lib)
set(pg_test_state ${CMAKE_CURRENT_BINARY_DIR}/pg_cluster_state)
add_test(NAME pg_cluster_start COMMAND pg_test_cluster start ${pg_test_state})
add_test(NAME pg_cluster_stop COMMAND pg_test_cluster stop ${pg_test_state})
set_tests_properties(pg_cluster_start PROPERTIES FIXTURES_SETUP pg_cluster)
set_tests_properties(pg_cluster_stop PROPERTIES FIXTURES_CLEANUP pg_cluster)
gtest_discover_tests(server_tests DISCOVERY_MODE PRE_TEST
                     PROPERTIES FIXTURES_REQUIRED pg_cluster ENVIRONMENT STEELSWARM_TEST_PG=${pg_test_state})
