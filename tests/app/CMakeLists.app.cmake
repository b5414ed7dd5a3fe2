# Command-line and window tests of the steelswarm executable.
add_executable(app_options_tests ${CMAKE_CURRENT_SOURCE_DIR}/app/options_test.cpp)
target_link_libraries(app_options_tests PRIVATE app_options GTest::gtest_main)
gtest_discover_tests(app_options_tests DISCOVERY_MODE PRE_TEST)

if(STEELSWARM_WINDOWED)
  add_executable(app_run_tests ${CMAKE_CURRENT_SOURCE_DIR}/app/app_run_test.cpp)
  target_link_libraries(app_run_tests PRIVATE nlohmann_json::nlohmann_json PkgConfig::SDL2 GTest::gtest_main)
  target_compile_definitions(app_run_tests PRIVATE STEELSWARM_BIN="$<TARGET_FILE:steelswarm>"
                                                   STEELSWARM_SERVER_BIN="$<TARGET_FILE:steelswarm-server>")
  add_dependencies(app_run_tests steelswarm steelswarm-server)
  gtest_discover_tests(app_run_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 120)
endif()
