// libFuzzer target: received bytes through the packet cutter, the message decoder
// and the payload reader. Seed corpus: proto/testdata/golden/.
#include <cstdio>
#include <cstdlib>

#include "tests/proto/fuzz/PayloadFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string why = payload_fuzz::run_one(std::span(data, size));
  if (!why.empty()) {
    std::fprintf(stderr, "payload_fuzz: %s\n", why.c_str());
    std::abort();
  }
  return 0;
}
