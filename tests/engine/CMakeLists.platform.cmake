# Platform backend tests: input state and the headless backend always; the
# windowed backend's display tests only when eng_sdl is built. Display tests
# need a display (run them under xvfb-run); without one they skip.
find_package(GTest REQUIRED)
include(GoogleTest)

set(platform_test_src
  ${CMAKE_CURRENT_LIST_DIR}/core/input_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/input_pad_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless/headless_platform_test.cpp)
list(APPEND engine_tests_elsewhere ${platform_test_src})
add_executable(platform_tests ${platform_test_src})
target_link_libraries(platform_tests PRIVATE eng_headless GTest::gtest_main)
gtest_discover_tests(platform_tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS engine)

if(TARGET eng_sdl)
  # PkgConfig::SDL2 from engine/ is directory-scoped; the test reads PNGs back itself.
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SDL2_DISPLAY_TEST REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
  add_executable(display_tests ${CMAKE_CURRENT_LIST_DIR}/sdl/sdl_platform_test.cpp)
  target_link_libraries(display_tests PRIVATE eng_sdl PkgConfig::SDL2_DISPLAY_TEST GTest::gtest_main)
  gtest_discover_tests(display_tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS display)
endif()
