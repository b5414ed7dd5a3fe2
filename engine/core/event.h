// Multicast events. Subscribers are called in subscription order over a
// snapshot of the list, so a handler that subscribes or unsubscribes does
// not change the raise in progress. The same callback may be subscribed
// twice (and is then called twice); unsubscribing removes its last
// subscription. A subscriber whose component was destroyed is skipped.
#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace eng {

namespace detail {
template <auto F>
struct fn_key {
  static constexpr char tag = 0;
};
}  // namespace detail

template <class... Args>
class Event {
 public:
  /// Subscribes member function F of component c.
  template <auto F, class C>
  void add(C* c) {
    add_delegate(Delegate{detail::handle_of(static_cast<const Component*>(c)), true, &detail::fn_key<F>::tag,
                          [h = detail::handle_of(static_cast<const Component*>(c))](Args... a) {
                            if (auto* p = static_cast<C*>(detail::component_at(h))) (p->*F)(a...);
                          }});
  }
  template <auto F, class C>
  void remove(C* c) {
    remove_delegate(detail::handle_of(static_cast<const Component*>(c)), &detail::fn_key<F>::tag);
  }
  /// Subscribes a plain callback; `key` identifies it for remove().
  void add(const void* key, std::function<void(Args...)> fn) { add_delegate(Delegate{{}, false, key, std::move(fn)}); }
  /// Subscribes a callback tied to a component: skipped once it is destroyed.
  void add(Component* target, const void* key, std::function<void(Args...)> fn) {
    add_delegate(Delegate{detail::handle_of(target), true, key, std::move(fn)});
  }
  void remove(const void* key) { remove_delegate({}, key); }
  void remove(Component* target, const void* key) { remove_delegate(detail::handle_of(target), key); }

  void raise(Args... args) const {
    auto snapshot = list_;  // holds this version alive during the raise
    if (!snapshot) return;
    for (const Delegate& d : *snapshot) {
      if (d.has_target && !detail::component_at(d.target)) continue;
      d.fn(args...);
    }
  }
  size_t size() const { return list_ ? list_->size() : 0; }
  bool empty() const { return size() == 0; }
  void clear() { list_.reset(); }

 private:
  struct Delegate {
    Handle target;
    bool has_target = false;
    const void* key = nullptr;
    std::function<void(Args...)> fn;
  };
  void add_delegate(Delegate d) {
    auto next = list_ ? std::make_shared<std::vector<Delegate>>(*list_) : std::make_shared<std::vector<Delegate>>();
    next->push_back(std::move(d));
    list_ = std::move(next);
  }
  void remove_delegate(Handle target, const void* key) {
    if (!list_) return;
    for (size_t i = list_->size(); i-- > 0;) {
      const Delegate& d = (*list_)[i];
      if (d.key == key && d.target == target) {
        auto next = std::make_shared<std::vector<Delegate>>(*list_);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        list_ = std::move(next);
        return;
      }
    }
  }
  std::shared_ptr<const std::vector<Delegate>> list_;
};

}  // namespace eng
