/*
 * Turns message names into small integer ids and keeps each table's handlers in a vector sorted by
 * id, then argument type. The name functions share one process-wide interner behind a mutex;
 * tables have no lock of their own. The order kept by put is what the binary search in find relies
 * on.
 */
#include "engine/core/message.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace eng {
namespace {
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
};
struct Interner {
  std::mutex m;
  std::unordered_map<std::string, MsgId, NameHash, std::equal_to<>> ids;
  // The initial element occupies index 0, so the first interned name gets id 1 and 0 stays free
  // for unknown.
  std::deque<std::string> names{""};  // index = id; deque keeps references stable
};
Interner& interner() {
  static Interner i;
  return i;
}
}  // namespace

MsgId msg_id(std::string_view name) {
  Interner& in = interner();
  std::lock_guard lock(in.m);
  auto it = in.ids.find(name);
  if (it != in.ids.end()) return it->second;
  MsgId id = static_cast<MsgId>(in.names.size());
  in.names.emplace_back(name);
  in.ids.emplace(std::string(name), id);
  return id;
}

MsgId find_msg_id(std::string_view name) {
  Interner& in = interner();
  std::lock_guard lock(in.m);
  auto it = in.ids.find(name);
  return it == in.ids.end() ? 0 : it->second;
}

std::string_view msg_name(MsgId id) {
  Interner& in = interner();
  std::lock_guard lock(in.m);
  // The view stays usable after the lock is released because names are only appended, never erased
  // or changed.
  return id < in.names.size() ? std::string_view(in.names[id]) : std::string_view();
}

uint32_t detail::next_arg_type_id() {
  static std::atomic<uint32_t> next{1};
  return next++;
}

void MessageTable::put(const MessageEntry& e) {
  auto key = [](const MessageEntry& x) { return (uint64_t(x.msg) << 32) | x.arg; };
  auto it = std::lower_bound(entries_.begin(), entries_.end(), e,
                             [&](const MessageEntry& a, const MessageEntry& b) { return key(a) < key(b); });
  // The search stops at the first key not below e's, which is either the duplicate or the
  // insertion point. Inserting can move entries, so pointers from find don't outlast a put.
  if (it != entries_.end() && key(*it) == key(e)) *it = e;
  else entries_.insert(it, e);
}

const MessageEntry* MessageTable::find(MsgId msg, uint32_t arg) const {
  uint64_t k = (uint64_t(msg) << 32) | arg;
  auto it = std::lower_bound(entries_.begin(), entries_.end(), k,
                             [](const MessageEntry& a, uint64_t key) { return ((uint64_t(a.msg) << 32) | a.arg) < key; });
  if (it != entries_.end() && it->msg == msg && it->arg == arg) return &*it;
  return nullptr;
}

}  // namespace eng
