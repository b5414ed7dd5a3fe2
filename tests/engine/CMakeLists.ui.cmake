# UI widget tests (core/ui_*_test.cpp): canvases, rectangles, layout, pointer
# events, widgets and drawing, all on the headless backend.
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB ui_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/core/ui_*_test.cpp)
list(APPEND engine_tests_elsewhere ${ui_test_sources})
add_executable(ui_tests ${ui_test_sources})
target_link_libraries(ui_tests PRIVATE eng_headless GTest::gtest_main)
gtest_discover_tests(ui_tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS engine)
