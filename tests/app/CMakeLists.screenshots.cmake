# Screenshots of the real windowed game at 1280 × 720: the main menu and a
# run's status block from the steelswarm executable, the death panel from the
# game driven in-process on the windowed backend. Part of display_tests
# (label "display", skipped without a display); the pictures stay in
# ${CMAKE_BINARY_DIR}/screenshots for CI to keep.
if(TARGET display_tests AND TARGET steelswarm)
  target_sources(display_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/screenshot_test.cpp)
  target_link_libraries(display_tests PRIVATE content)
  target_compile_definitions(display_tests PRIVATE STEELSWARM_BIN="$<TARGET_FILE:steelswarm>"
                                                   STEELSWARM_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
  add_dependencies(display_tests steelswarm)
endif()
