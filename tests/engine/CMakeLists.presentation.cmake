# World presentation tests: sprites, lines, particles, animators, audio sources.
find_package(GTest REQUIRED)
include(GoogleTest)

set(presentation_test_src
  ${CMAKE_CURRENT_LIST_DIR}/core/animator_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/audio_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/particles_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/sprite_test.cpp)
list(APPEND engine_tests_elsewhere ${presentation_test_src})
add_executable(presentation_tests ${presentation_test_src})
target_link_libraries(presentation_tests PRIVATE eng_headless GTest::gtest_main)
gtest_discover_tests(presentation_tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS engine)
