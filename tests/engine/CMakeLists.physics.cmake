# Physics layer tests: bodies, volumes, trigger events, separation, queries.
find_package(GTest REQUIRED)
include(GoogleTest)

set(physics_test_src ${CMAKE_CURRENT_LIST_DIR}/core/physics_test.cpp
                     ${CMAKE_CURRENT_LIST_DIR}/core/physics_broadphase_test.cpp)
list(APPEND engine_tests_elsewhere ${physics_test_src})
add_executable(physics_tests ${physics_test_src})
target_link_libraries(physics_tests PRIVATE eng_headless GTest::gtest_main)
gtest_discover_tests(physics_tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS engine)
