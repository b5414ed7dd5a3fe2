# The game's own scenes run headless: boot, main menu, the mode scenes.
# The tests mirror content/ (scenes/, templates/, sounds/); *_display_test.cpp open a
# real window and join display_tests instead (CMakeLists.display.cmake).
file(GLOB_RECURSE content_test_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
list(FILTER content_test_src EXCLUDE REGEX "_display_test\\.cpp$")
add_executable(content_tests ${content_test_src})
target_link_libraries(content_tests PRIVATE content eng_headless GTest::gtest_main)
steelswarm_test_pch(content_tests)
gtest_discover_tests(content_tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS content)
# The end-to-end leaderboard test runs the real server.
if(TARGET steelswarm-server)
  target_compile_definitions(content_tests PRIVATE STEELSWARM_SERVER_BIN="$<TARGET_FILE:steelswarm-server>")
  add_dependencies(content_tests steelswarm-server)
endif()
