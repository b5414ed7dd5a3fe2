// Memory for the records read from one payload: a leaderboard page is a hundred
// entries, and giving each its own heap block cost as much as reading the page. The
// reader makes each record with std::allocate_shared over this arena, so every record
// keeps its own count and may be kept, shared or dropped on its own like any other;
// the arena's memory goes back to the heap when the last of its records is gone.
#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>

namespace Protocol::Nrbf {

class RecordArena {
 public:
  /// A new arena whose first block holds `first_bytes`; it lives until seal() has
  /// been called and every record made in it is gone.
  static RecordArena* create(std::size_t first_bytes) {
    void* memory = ::operator new(sizeof(RecordArena) + first_bytes);
    return new (memory) RecordArena(static_cast<std::byte*>(memory) + sizeof(RecordArena), first_bytes);
  }

  /// Room for one record's block; only while the reader is building (one thread).
  void* allocate(std::size_t bytes, std::size_t align) {
    std::byte* p = aligned(next_, align);
    if (!fits(p, bytes)) {
      const std::size_t size = std::max(2 * last_chunk_, bytes + align + sizeof(Chunk));
      auto* chunk = static_cast<Chunk*>(::operator new(size));
      chunk->next = chunks_;
      chunks_ = chunk;
      last_chunk_ = size;
      next_ = reinterpret_cast<std::byte*>(chunk) + sizeof(Chunk);
      end_ = reinterpret_cast<std::byte*>(chunk) + size;
      p = aligned(next_, align);
    }
    next_ = p + bytes;
    ++made_;
    return p;
  }

  /// One record's block is no longer used (its room is not reused).
  void release_one() {
    if (live_.fetch_sub(1, std::memory_order_acq_rel) == 1) destroy();
  }

  /// The reader is done: from now on the arena lives exactly as long as its records.
  void seal() {
    const std::size_t unmade = Building - made_;
    if (live_.fetch_sub(unmade, std::memory_order_acq_rel) == unmade) destroy();
  }

 private:
  struct Chunk {
    Chunk* next;
    std::max_align_t align;
  };
  /// While the reader builds, the count of live blocks starts this high, so that no
  /// record dropped on the way can free the arena; seal() takes off what was not made.
  static constexpr std::size_t Building = std::size_t{1} << 62;

  std::atomic<std::size_t> live_{Building};
  std::size_t made_ = 0;
  std::byte* next_;
  std::byte* end_;
  std::size_t last_chunk_;
  Chunk* chunks_ = nullptr;

  RecordArena(std::byte* first, std::size_t bytes) : next_(first), end_(first + bytes), last_chunk_(std::max<std::size_t>(bytes, 256)) {}

  static std::byte* aligned(std::byte* p, std::size_t align) {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    return reinterpret_cast<std::byte*>(at + (align - at % align) % align);
  }
  bool fits(std::byte* p, std::size_t bytes) const {
    const auto at = reinterpret_cast<std::uintptr_t>(p), end = reinterpret_cast<std::uintptr_t>(end_);
    return at <= end && end - at >= bytes;
  }

  void destroy() {
    for (Chunk* c = chunks_; c != nullptr;) {
      Chunk* next = c->next;
      ::operator delete(c);
      c = next;
    }
    this->~RecordArena();
    ::operator delete(this);
  }
};

/// Hands out an arena's room to std::allocate_shared.
template <class T>
struct ArenaAllocator {
  using value_type = T;
  RecordArena* arena;

  explicit ArenaAllocator(RecordArena* a) : arena(a) {}
  template <class U>
  ArenaAllocator(const ArenaAllocator<U>& other) : arena(other.arena) {}

  T* allocate(std::size_t n) { return static_cast<T*>(arena->allocate(n * sizeof(T), alignof(T))); }
  void deallocate(T*, std::size_t) { arena->release_one(); }

  template <class U>
  bool operator==(const ArenaAllocator<U>& other) const {
    return arena == other.arena;
  }
};

}  // namespace Protocol::Nrbf
