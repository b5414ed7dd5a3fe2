# The game's own scenes run headless: boot, main menu, the mode scenes.
file(GLOB content_test_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
add_executable(content_tests ${content_test_src})
target_link_libraries(content_tests PRIVATE content eng_headless GTest::gtest_main)
gtest_discover_tests(content_tests DISCOVERY_MODE PRE_TEST)
