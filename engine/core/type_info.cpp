/*
 * Hands out unique type ids from an atomic counter starting at 1, and makes mangled type names
 * readable.
 */
#include "engine/core/type_info.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>

namespace eng::detail {

uint32_t next_type_id() {
  static std::atomic<uint32_t> next{1};
  return next++;
}

std::string demangle(const char* mangled) {
  int status = 0;
  char* s = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = (status == 0 && s) ? s : mangled;
  // __cxa_demangle allocates its result with malloc; free accepts null.
  std::free(s);
  return out;
}

}  // namespace eng::detail
