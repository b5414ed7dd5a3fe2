# Wire library tests: records, payload codec, framing, the golden payloads of the
# .NET writer and the fuzz target's replay. They link net_proto alone, so nothing of
# the engine or the game creeps into the library.
file(GLOB_RECURSE proto_test_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
add_executable(proto_tests ${proto_test_src})
target_link_libraries(proto_tests PRIVATE net_proto GTest::gtest_main)
gtest_discover_tests(proto_tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS proto)
