// Run-time type information for components without reflection: each
// component class derives from Comp<Self, Base>, which supplies its type
// record (ancestry, overridden callbacks, message table) and its clone.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/message.h"

namespace eng {

enum CallbackBit : uint32_t {
  kCbFrame = 1u << 0,
  kCbStep = 1u << 1,
  kCbLateFrame = 1u << 2,
  kCbTriggerStay = 1u << 3,
};

struct TypeInfo {
  uint32_t id = 0;          // assigned in registration order (each engine ranks types for updates itself)
  std::string name;
  const TypeInfo* parent = nullptr;
  uint32_t callbacks = 0;   // CallbackBit set of overridden per-frame callbacks
  MessageTable messages;

  bool is_a(const TypeInfo& t) const {
    for (const TypeInfo* p = this; p; p = p->parent)
      if (p == &t) return true;
    return false;
  }
};

namespace detail {
uint32_t next_type_id();
std::string demangle(const char* mangled);
}  // namespace detail

}  // namespace eng
