# Game tests: every *_test.cpp under tests/game, in one executable.
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB_RECURSE game_test_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
add_executable(game_tests ${game_test_src})
target_link_libraries(game_tests PRIVATE game eng_headless GTest::gtest_main)
steelswarm_test_pch(game_tests)
gtest_discover_tests(game_tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS game)
