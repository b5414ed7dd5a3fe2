// Generational handles. A Ref<T> names an object or a component; once the
// target is destroyed it reads as none, so a stale reference can never
// reach freed memory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace eng {

class Object;
class Component;

struct Handle {
  uint32_t index = 0;  // 0 is none
  uint32_t gen = 0;
  constexpr bool null() const { return index == 0; }
  constexpr bool operator==(const Handle&) const = default;
  constexpr uint64_t key() const { return (uint64_t(gen) << 32) | index; }
};

namespace detail {
Object* object_at(Handle h);
Component* component_at(Handle h);
// Active while a subtree is being cloned: references inside it follow the copy.
Handle remap_object(Handle h);
Handle remap_component(Handle h);
extern bool g_cloning;  // cloning runs on the main loop only
Handle handle_of(const Object* o);
Handle handle_of(const Component* c);
}  // namespace detail

template <class T>
class Ref {
  static constexpr bool kIsObject = std::is_same_v<std::remove_const_t<T>, Object>;

 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : h_(p ? detail::handle_of(p) : Handle{}) {}
  Ref(T& p) : h_(detail::handle_of(&p)) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Ref(const Ref<U>& o) : h_(remap(o.handle())) {}
  Ref(const Ref& o) : h_(remap(o.h_)) {}
  Ref& operator=(const Ref& o) {
    h_ = remap(o.h_);
    return *this;
  }
  static Ref from_handle(Handle h) {
    Ref r;
    r.h_ = h;
    return r;
  }

  T* get() const {
    if (h_.null()) return nullptr;
    if constexpr (kIsObject) {
      return detail::object_at(h_);
    } else {
      return static_cast<T*>(detail::component_at(h_));
    }
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  Handle handle() const { return h_; }
  bool operator==(const Ref& o) const { return h_ == o.h_; }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { h_ = {}; }

 private:
  static Handle remap(Handle h) {
    if (!detail::g_cloning || h.null()) return h;
    if constexpr (kIsObject) return detail::remap_object(h);
    else return detail::remap_component(h);
  }
  Handle h_;
};

}  // namespace eng

template <class T>
struct std::hash<eng::Ref<T>> {
  size_t operator()(const eng::Ref<T>& r) const noexcept { return std::hash<uint64_t>()(r.handle().key()); }
};
