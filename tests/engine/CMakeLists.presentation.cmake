# World presentation tests: sprites, lines, particles, animators, audio sources.
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB presentation_test_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/presentation/*.cpp)
add_executable(presentation_tests ${presentation_test_src})
target_link_libraries(presentation_tests PRIVATE eng_headless GTest::gtest_main)
gtest_discover_tests(presentation_tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS engine)
