#include "engine/core/message.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <unordered_map>

namespace eng {
namespace {
// Every name that has a handler somewhere, by id. Only handler tables write it, once per
// component class; sends never look at it.
struct NameRegistry {
  std::mutex m;
  std::unordered_map<MsgId, std::string_view> names;  // views of the declarations' literals
  std::atomic<uint64_t> uses{0};
};
NameRegistry& registry() {
  static NameRegistry r;
  return r;
}

// Entries are ordered by message id, then by the argument type's tag address.
bool key_less(MsgId am, ArgId aa, MsgId bm, ArgId ba) {
  if (am != bm) return am < bm;
  return std::less<ArgId>()(aa, ba);
}
}  // namespace

void detail::register_msg_name(MsgId id, std::string_view name) {
  NameRegistry& r = registry();
  r.uses.fetch_add(1, std::memory_order_relaxed);
  std::lock_guard lock(r.m);
  auto [it, added] = r.names.emplace(id, name);
  if (!added && it->second != name) {
    std::fprintf(stderr, "message names \"%.*s\" and \"%.*s\" have the same id %u: rename one\n",
                 int(it->second.size()), it->second.data(), int(name.size()), name.data(), unsigned(id));
    std::abort();
  }
}

uint64_t msg_registry_uses() { return registry().uses.load(std::memory_order_relaxed); }

void MessageTable::put(const MessageEntry& e) {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), e, [](const MessageEntry& a, const MessageEntry& b) {
    return key_less(a.msg, a.arg, b.msg, b.arg);
  });
  if (it != entries_.end() && it->msg == e.msg && it->arg == e.arg) *it = e;
  else entries_.insert(it, e);
}

const MessageEntry* MessageTable::find(MsgId msg, ArgId arg) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), msg, [arg](const MessageEntry& a, MsgId m) {
    return key_less(a.msg, a.arg, m, arg);
  });
  if (it != entries_.end() && it->msg == msg && it->arg == arg) return &*it;
  return nullptr;
}

}  // namespace eng
