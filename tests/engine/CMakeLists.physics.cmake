# Physics layer tests: bodies, volumes, trigger events, separation, queries.
find_package(GTest REQUIRED)
include(GoogleTest)

add_executable(physics_tests ${CMAKE_CURRENT_LIST_DIR}/physics_test.cpp)
target_link_libraries(physics_tests PRIVATE eng_headless GTest::gtest_main)
gtest_discover_tests(physics_tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS engine)
