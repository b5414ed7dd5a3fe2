# libFuzzer target for the receiving side of the server connection (packets, messages,
# payloads). Needs clang: configure with -DSTEELSWARM_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++,
# (or use the fuzz preset), then run
#   payload_fuzz -max_len=65536 NEW_DIR tests/proto/fuzz/corpus proto/testdata/golden
# tests/proto/fuzz/corpus holds the hostile shapes of tests/proto/codec/HostileShapes.h.
option(STEELSWARM_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(STEELSWARM_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(WARNING "STEELSWARM_FUZZ needs clang; the fuzz targets are not built")
  else()
    # The codec's sources are compiled in, so that they carry the coverage instrumentation.
    get_target_property(payload_fuzz_codec net_proto SOURCES)
    add_executable(payload_fuzz ${CMAKE_CURRENT_LIST_DIR}/payload_fuzz.cpp ${payload_fuzz_codec})
    target_compile_options(payload_fuzz PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
    target_link_options(payload_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
    target_include_directories(payload_fuzz PRIVATE ${PROJECT_SOURCE_DIR})
  endif()
endif()
