# Runs steelswarm-proto on samples and on garbage.
find_package(GTest REQUIRED)
include(GoogleTest)

add_executable(app_proto_tests ${CMAKE_CURRENT_LIST_DIR}/steelswarm_proto_test.cpp)
target_link_libraries(app_proto_tests PRIVATE nlohmann_json::nlohmann_json GTest::gtest_main)
target_compile_definitions(app_proto_tests PRIVATE STEELSWARM_PROTO_BIN="$<TARGET_FILE:steelswarm-proto>")
add_dependencies(app_proto_tests steelswarm-proto)
gtest_discover_tests(app_proto_tests DISCOVERY_MODE PRE_TEST)
