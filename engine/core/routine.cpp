/*
 * Logs exceptions that escape a routine, recycles coroutine frames through free lists by size, and
 * hands waits to the current Engine.
 */
#include "engine/core/routine.h"

#include <cmath>
#include <new>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace eng {

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrowing the current exception lets the handlers sort it by type.
    throw;
  } catch (const std::exception& e) {
    log_error(std::string("a timed routine stopped on an exception: ") + e.what());
  } catch (...) {
    log_error("a timed routine stopped on an exception");
  }
}

// Coroutine frames of routines are small and frequent; keep them off the
// general heap with size-class free lists.
namespace {
constexpr size_t kClass = 64;
constexpr size_t kClasses = 16;  // up to 1 KiB pooled
struct FreeNode { FreeNode* next; };
FreeNode* g_free[kClasses] = {};
}  // namespace

void* Routine::promise_type::operator new(size_t n) {
  // Rounds up to 64-byte classes: 100 bytes give class 2, a 128-byte block; 1025 give 17 and
  // bypass the pool.
  size_t c = (n + kClass - 1) / kClass;
  if (c == 0 || c > kClasses) return ::operator new(n);
  if (FreeNode* f = g_free[c - 1]) {
    g_free[c - 1] = f->next;
    return f;
  }
  return ::operator new(c * kClass);
}

void Routine::promise_type::operator delete(void* p, size_t n) {
  // Must match the rounding in operator new, since n alone tells pooled blocks from heap ones.
  size_t c = (n + kClass - 1) / kClass;
  if (c == 0 || c > kClasses) {
    ::operator delete(p);
    return;
  }
  auto* f = static_cast<FreeNode*>(p);
  f->next = g_free[c - 1];
  g_free[c - 1] = f;
}

namespace detail {
void schedule_wait(RoutineId id, int64_t us, bool unscaled) { Engine::current()->schedule_wait(id, us, unscaled); }
void schedule_next_frame(RoutineId id) { Engine::current()->schedule_next_frame(id); }
int64_t seconds_to_us(double s) {
  // NaN would slip past both limits below and reach llround, which has no defined result for it.
  if (std::isnan(s)) return 0;
  if (s > 9e12) return int64_t(9e18);
  if (s < -9e12) return -int64_t(9e18);
  return std::llround(s * 1e6);
}
}  // namespace detail

}  // namespace eng
