# Game server tests: real servers on 127.0.0.1 with databases in temp folders, both
# in-process and as the built steelswarm-server executable.
file(GLOB_RECURSE server_test_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
add_executable(server_tests ${server_test_src} ${CMAKE_CURRENT_LIST_DIR}/server_fixture.cpp
                            ${CMAKE_CURRENT_LIST_DIR}/process_fixture.cpp)
target_link_libraries(server_tests PRIVATE server GTest::gtest_main)
target_compile_definitions(server_tests PRIVATE STEELSWARM_SERVER_BINARY="$<TARGET_FILE:steelswarm-server>")
add_dependencies(server_tests steelswarm-server)
gtest_discover_tests(server_tests DISCOVERY_MODE PRE_TEST)
