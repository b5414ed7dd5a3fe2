/*
 * Decides whether a line about a client is written now or only counted. line finds or opens the
 * address's window in windows_, spends its quota and then counts by kind; the counts come out as
 * text when line meets an expired window or flush removes it. Nothing here takes a lock, so calls
 * must not overlap.
 */
#include "server/log_limit.h"

namespace server {
namespace {
/// Where the lines of addresses beyond the table go.
constexpr std::string_view kOtherAddresses = "other addresses";
}  // namespace

void ClientLogLimit::summarise(const std::string& address, Window& w, std::vector<std::string>& out) {
  for (const Kind& k : w.held)
    out.push_back(std::to_string(k.count) + " more " + k.what + " from " + address + " " + k.outcome);
  w.held.clear();
  w.written = 0;
}

ClientLogLimit::Admitted ClientLogLimit::line(Clock::time_point now, std::string_view address, std::string_view what,
                                              std::string_view outcome) {
  Admitted admitted;
  std::vector<std::string>& out = admitted.summaries;
  auto it = windows_.find(address);
  if (it == windows_.end()) {
    if (windows_.size() >= kAddresses) flush(now).swap(out);
    // flush has just removed the expired windows; if the table is still full, a new address shares
    // one entry, so the map holds at most kAddresses + 1.
    const std::string_view key = windows_.size() >= kAddresses ? kOtherAddresses : address;
    it = windows_.find(key);
    if (it == windows_.end()) it = windows_.emplace(std::string(key), Window{now, 0, {}}).first;
  }
  Window& w = it->second;
  if (now - w.opened >= kWindow) {
    summarise(it->first, w, out);
    w.opened = now;
  }
  if (w.written < kLinesPerWindow) {
    ++w.written;
    admitted.write = true;
    return admitted;
  }
  for (Kind& k : w.held)
    if (k.what == what && k.outcome == outcome) {
      // With 25 lines of one kind in a window, 20 are written and this count ends at 5.
      ++k.count;
      return admitted;
    }
  if (w.held.size() < kKindsPerAddress) w.held.push_back({std::string(what), std::string(outcome), 1});
  else {
    Kind& last = w.held.back();
    // Merges later kinds into the last slot, which keeps its what but loses its own outcome.
    last.outcome = "for other reasons";
    ++last.count;
  }
  return admitted;
}

std::vector<std::string> ClientLogLimit::flush(Clock::time_point now) {
  std::vector<std::string> out;
  for (auto it = windows_.begin(); it != windows_.end();) {
    if (now - it->second.opened < kWindow) {
      ++it;
      continue;
    }
    summarise(it->first, it->second, out);
    it = windows_.erase(it);
  }
  return out;
}

}  // namespace server
