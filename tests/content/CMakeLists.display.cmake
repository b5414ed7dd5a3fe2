# Display tests of the game's own screens: they open a real window (run them
# under xvfb-run; without a display they skip) and leave their screenshots in
# <build>/screenshots. They join display_tests when the windowed backend is built.
# They sit with the other tests of the content they draw, named *_display_test.cpp.
if(TARGET display_tests)
  file(GLOB_RECURSE content_display_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_display_test.cpp)
  target_sources(display_tests PRIVATE ${content_display_src})
  target_link_libraries(display_tests PRIVATE content)
  target_compile_definitions(display_tests PRIVATE STEELSWARM_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
endif()
