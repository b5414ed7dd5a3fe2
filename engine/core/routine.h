// Timed routines: C++20 coroutines owned by a component.
//
//   eng::Routine 连发(int n) { for (int i = 0; i < n; ++i) { 开火(); co_await eng::wait(0.1); } }
//   start(连发(3));
//
// The first segment runs inside start(); `wait(s)` resumes on the first
// frame whose scaled time reaches the due time; `wait(s <= 0)` and
// `next_frame()` resume on the next frame. A routine ends with its owner
// component, or when the owner's object is deactivated; disabling the
// component does not stop it. Write routines as member coroutines or free
// functions taking arguments by value, never as capturing lambdas.
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace eng {

using RoutineId = uint64_t;

class Routine {
 public:
  struct promise_type {
    RoutineId id = 0;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    static void* operator new(size_t n);
    static void operator delete(void* p, size_t n);
  };
  using handle_type = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(handle_type h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  handle_type release() { return std::exchange(h_, {}); }
  explicit operator bool() const { return bool(h_); }

 private:
  handle_type h_;
};

namespace detail {
void schedule_wait(RoutineId id, int64_t us, bool unscaled);
void schedule_next_frame(RoutineId id);
int64_t seconds_to_us(double s);
}  // namespace detail

struct WaitAwaiter {
  int64_t us;
  bool unscaled;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::handle_type h) const {
    if (us <= 0) detail::schedule_next_frame(h.promise().id);
    else detail::schedule_wait(h.promise().id, us, unscaled);
  }
  void await_resume() const noexcept {}
};

/// Resume after `seconds` of scaled time (<= 0: next frame).
inline WaitAwaiter wait(double seconds) { return {detail::seconds_to_us(seconds), false}; }
inline WaitAwaiter wait(int seconds) { return wait(double(seconds)); }  // beats ::wait(int*) for wait(0)
/// Resume after `seconds` of real time, also while the game is paused.
inline WaitAwaiter wait_unscaled(double seconds) { return {detail::seconds_to_us(seconds), true}; }
/// Resume on the next frame.
inline WaitAwaiter next_frame() { return {0, false}; }

}  // namespace eng
