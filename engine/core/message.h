// Named messages: a static table per component class keyed by (message,
// argument type). Sending a message calls the matching handler of every
// component of the object, in attach order; components without one are
// skipped and a message nobody receives is no error.
//
// A message is declared once, with the type of its argument:
//   inline constexpr eng::Message<std::shared_ptr<Rec>> 生命变化{"生命变化"};
//   inline constexpr eng::Message<> 攻击{"攻击"};  // no argument
// and used at both ends: `eng::send(obj, 生命变化, rec)` compiles only when
// rec converts to the declared type, `t.on<&C::f>(生命变化)` only when f takes
// that type. Overloads by argument type are distinct messages that share a
// name: declare one Message per type.
//
// A message's id is a hash of its name, computed at compile time, so a send
// is a table lookup: no interning, no lock. Names are checked for clashing
// ids once, when handler tables are built, and a delivery compares the names
// as well, so a clash can never reach the wrong handler.
#pragma once
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

class Component;
using MsgId = uint32_t;  // 0: no message

/// The id of a message name: the 32-bit FNV-1a hash of its UTF-8 bytes, never 0.
constexpr MsgId msg_id(std::string_view name) noexcept {
  uint32_t h = 2166136261u;
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h ? h : 1;
}

/// A declared message: its name and the type of its argument (void: none).
template <class A = void>
struct Message {
  static_assert(std::is_same_v<A, std::remove_cvref_t<A>>,
                "eng::Message: declare the argument type itself, without const or &");
  using arg_type = A;
  std::string_view name;
  MsgId id;
  consteval explicit Message(std::string_view n) : name(n), id(msg_id(n)) {}
};

/// Identifies an argument type; null means "no argument". A constant: the address of a
/// tag variable per type.
using ArgId = const void*;
namespace detail {
template <class T>
inline constexpr char arg_tag = 0;
}
template <class T>
constexpr ArgId arg_id() noexcept {
  if constexpr (std::is_void_v<T>) return nullptr;
  else return &detail::arg_tag<T>;
}

/// T can be sent with a message declared with argument type A: it converts to A
/// implicitly and without narrowing (5.0f is no int, an int is no float).
template <class T, class A>
concept message_argument = !std::is_void_v<A> && std::is_convertible_v<T, A> &&
                           requires(T&& t) { std::type_identity_t<A[]>{std::forward<T>(t)}; };

namespace detail {
template <class F>
struct member_fn {
  static constexpr bool handler = false;
};
template <class C>
struct member_fn<void (C::*)()> {
  static constexpr bool handler = true;
  using cls = C;
  using arg = void;
};
template <class C, class A>
struct member_fn<void (C::*)(A)> {
  static constexpr bool handler = true;
  using cls = C;
  using arg = std::remove_cvref_t<A>;
};
template <auto F, class A>
constexpr bool handles() {
  using T = member_fn<decltype(F)>;
  if constexpr (!T::handler) return false;
  else return std::is_same_v<typename T::arg, A>;
}
/// Records a handled message name; stops the program when another name has its id.
void register_msg_name(MsgId id, std::string_view name);
}  // namespace detail

/// F (a member function) can handle the declared message M: it takes M's argument type
/// (by value or reference) or, for a message without argument, nothing.
template <auto F, class M>
concept handler_for = detail::handles<F, typename M::arg_type>();

/// How often the name registry was consulted (it is, only while handler tables are built).
uint64_t msg_registry_uses();

struct MessageEntry {
  MsgId msg = 0;
  ArgId arg = nullptr;
  std::string_view name;
  void (*thunk)(Component*, const void*) = nullptr;
};

class MessageTable {
 public:
  /// Registers member function F as the handler of message m.
  template <auto F, class A>
  void on(const Message<A>& m) {
    static_assert(detail::member_fn<decltype(F)>::handler,
                  "MessageTable::on: the handler must be a member function returning void, "
                  "taking no argument or one");
    static_assert(handler_for<F, Message<A>>,
                  "MessageTable::on: the handler's argument type is not the type the message "
                  "is declared with (a message without argument needs a handler without one)");
    if constexpr (handler_for<F, Message<A>>) {
      using C = typename detail::member_fn<decltype(F)>::cls;
      MessageEntry e;
      e.msg = m.id;
      e.arg = arg_id<A>();
      e.name = m.name;
      if constexpr (std::is_void_v<A>) {
        e.thunk = [](Component* c, const void*) { (static_cast<C*>(c)->*F)(); };
      } else {
        e.thunk = [](Component* c, const void* a) {
          (static_cast<C*>(c)->*F)(*const_cast<A*>(static_cast<const A*>(a)));
        };
      }
      detail::register_msg_name(m.id, m.name);
      put(e);
    }
  }
  /// The handler of (message, argument type), or null.
  const MessageEntry* find(MsgId msg, ArgId arg) const;
  const std::vector<MessageEntry>& entries() const { return entries_; }
  void put(const MessageEntry& e);  // replaces an entry with the same key

 private:
  std::vector<MessageEntry> entries_;  // sorted by (msg, arg)
};

}  // namespace eng
