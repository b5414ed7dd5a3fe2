// Named messages: a static table per component class keyed by
// (message name, argument type). Sending a message calls the matching
// handler of every component of the object, in attach order; components
// without one are skipped and a message nobody receives is no error.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {

class Component;
using MsgId = uint32_t;  // 0: unknown

/// Interns a message name (creates its id on first use).
MsgId msg_id(std::string_view name);
/// The id of a known message name, 0 when no handler or sender ever used it.
MsgId find_msg_id(std::string_view name);
std::string_view msg_name(MsgId id);

namespace detail {
uint32_t next_arg_type_id();
}
/// A small integer per argument type; 0 means "no argument".
template <class T>
uint32_t arg_type_id() {
  static const uint32_t id = detail::next_arg_type_id();
  return id;
}

namespace detail {
template <class F>
struct member_fn;
template <class C>
struct member_fn<void (C::*)()> {
  using cls = C;
  using arg = void;
};
template <class C, class A>
struct member_fn<void (C::*)(A)> {
  using cls = C;
  using arg = std::remove_cvref_t<A>;
};
}  // namespace detail

struct MessageEntry {
  MsgId msg = 0;
  uint32_t arg = 0;
  void (*thunk)(Component*, const void*) = nullptr;
};

class MessageTable {
 public:
  /// Registers member function F under name. F takes no argument or one.
  template <auto F>
  void on(std::string_view name) {
    using T = detail::member_fn<decltype(F)>;
    using C = typename T::cls;
    using A = typename T::arg;
    MessageEntry e;
    e.msg = msg_id(name);
    if constexpr (std::is_void_v<A>) {
      e.arg = 0;
      e.thunk = [](Component* c, const void*) { (static_cast<C*>(c)->*F)(); };
    } else {
      e.arg = arg_type_id<A>();
      e.thunk = [](Component* c, const void* a) { (static_cast<C*>(c)->*F)(*const_cast<A*>(static_cast<const A*>(a))); };
    }
    put(e);
  }
  const MessageEntry* find(MsgId msg, uint32_t arg) const;
  const std::vector<MessageEntry>& entries() const { return entries_; }
  void put(const MessageEntry& e);  // replaces an entry with the same key

 private:
  std::vector<MessageEntry> entries_;  // sorted by (msg, arg)
};

}  // namespace eng
