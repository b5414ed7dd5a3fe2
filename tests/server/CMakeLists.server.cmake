# Game server tests: real servers on 127.0.0.1 with databases in temp folders.
file(GLOB_RECURSE server_test_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
add_executable(server_tests ${server_test_src} ${CMAKE_CURRENT_LIST_DIR}/server_fixture.cpp)
target_link_libraries(server_tests PRIVATE server GTest::gtest_main)
gtest_discover_tests(server_tests DISCOVERY_MODE PRE_TEST)
