/*
 * Implements the operator's commands as a table from command name to a function that checks its
 * arguments, works on the Storage it is given and prints the result. run_admin_command looks the
 * name up, runs the entry and turns a storage failure into an exit code, while admin_command_names
 * and is_admin_command read the same table. Text on its way into the database goes through clean,
 * and stored text printed to the terminal goes through printable. Nothing here talks to a running
 * server: the two meet only in the database.
 */
#include "server/admin_commands.h"

#include <charconv>
#include <ctime>
#include <functional>
#include <map>

#include "proto/codec/Utf8.h"
#include "server/settings.h"
#include "server/text.h"

namespace server {
namespace {

using Args = std::vector<std::string>;

// The int is the process exit code: 0 when done, 1 when the command could not be carried out, 2
// for wrong usage.
struct Command {
  std::function<int(const Args&, Storage&, std::ostream&, std::ostream&)> run;
};

// The whole text must be one decimal number within lo and hi. For "12x" parsing stops at the x, so
// p is not end and the result is false; "+5" and " 5" fail as well, because from_chars skips
// neither a plus sign nor spaces. A number outside the range has already been written to out, so
// use out only after true.
bool to_int(const std::string& text, int64_t lo, int64_t hi, int64_t& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end && out >= lo && out <= hi;
}

// Hands back the usage exit code, so a command can print its syntax and leave in one return
// statement.
int usage(std::ostream& err, const std::string& text) {
  err << "usage: steelswarm-server " << text << "\n";
  return 2;
}

/// Operator texts go out to clients as they are, but always as well-formed UTF-8.
std::string clean(const std::string& text) { return Protocol::sanitize_utf8(text); }

// Takes seconds since the Unix epoch: 0 gives "1970-01-01 00:00:00Z". gmtime_r fills the caller's
// tm rather than a shared static one.
std::string utc(int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%SZ", &tm);
  return buf;
}

/// Reads "--name value" pairs; false on an unknown or incomplete option.
bool options(const Args& args, std::map<std::string, std::string>& found, Args& rest) {
  // The caller fills found with the options it accepts and their defaults, so a name not in the
  // map is unknown. A repeated option keeps its last value, and words that are not options collect
  // in rest for the caller to judge.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i].rfind("--", 0) == 0) {
      if (i + 1 >= args.size() || !found.count(args[i])) return false;
      found[args[i]] = args[i + 1];
      // Steps over the value just taken, so that it is not read again as an option or a loose
      // word.
      ++i;
    } else {
      rest.push_back(args[i]);
    }
  }
  return true;
}

// Built on the first call and kept for the life of the process. To add a command, add an entry
// here; its line in usage_text is written by hand.
const std::map<std::string, Command>& commands() {
  static const std::map<std::string, Command> table = {
      {"announce",
       {[](const Args& a, Storage& s, std::ostream& out, std::ostream& err) {
         if (a.size() != 1) return usage(err, "announce TEXT");
         s.set_setting(kAnnouncementKey, clean(a[0]));
         out << "announcement set\n";
         return 0;
       }}},
      {"set-version",
       {[](const Args& a, Storage& s, std::ostream& out, std::ostream& err) {
         if (a.size() != 1 || a[0].empty()) return usage(err, "set-version VERSION");
         s.set_setting(kLatestVersionKey, clean(a[0]));
         out << "latest version set to " << printable(a[0]) << "\n";
         return 0;
       }}},
      {"add-sponsor",
       {[](const Args& a, Storage& s, std::ostream& out, std::ostream& err) {
         int64_t amount = 0;
         // The order of the tests matters: the count is checked before a[0] and a[1] are touched.
         // The INT32_MAX bound keeps the narrowing cast below lossless.
         if (a.size() < 2 || a.size() > 3 || a[0].empty() || !to_int(a[1], 0, INT32_MAX, amount))
           return usage(err, "add-sponsor NAME AMOUNT [MESSAGE]");
         const int32_t id = s.add_sponsor(clean(a[0]), static_cast<int32_t>(amount), clean(a.size() == 3 ? a[2] : ""));
         out << "sponsor entry " << id << " added\n";
         return 0;
       }}},
      {"list-feedback",
       {[](const Args& a, Storage& s, std::ostream& out, std::ostream& err) {
         std::map<std::string, std::string> opt{{"--limit", "50"}};
         Args rest;
         int64_t limit = 0;
         // Defaults pass through the same range check as typed values, so "50" is parsed here too
         // when --limit is left out.
         if (!options(a, opt, rest) || !rest.empty() || !to_int(opt["--limit"], 1, 100'000, limit))
           return usage(err, "list-feedback [--limit N]");
         for (const FeedbackEntry& f : s.feedback(static_cast<int>(limit)))
           out << f.id << "\t" << utc(f.received_at) << "\tkind " << f.kind << "\t" << printable(f.name) << "\t"
               << printable(f.version) << "\t" << printable(f.text) << "\n";
         return 0;
       }}},
      {"list-entries",
       {[](const Args& a, Storage& s, std::ostream& out, std::ostream& err) {
         std::map<std::string, std::string> opt{{"--mode", ""}, {"--vehicle", "0"}, {"--limit", "50"}, {"--offset", "0"}};
         Args rest;
         int64_t mode = 0, vehicle = 0, limit = 0, offset = 0;
         if (!options(a, opt, rest) || !rest.empty() || !to_int(opt["--mode"], 0, 5, mode) ||
             !to_int(opt["--vehicle"], 0, INT32_MAX, vehicle) || !to_int(opt["--limit"], 1, 100'000, limit) ||
             !to_int(opt["--offset"], 0, INT32_MAX, offset))
           return usage(err, "list-entries --mode M [--vehicle V] [--limit N] [--offset N]");
         // Ranks continue from the offset: with --offset 50 the first row printed is rank 51.
         int64_t rank = offset;
         for (const auto& e : s.page(static_cast<int32_t>(mode), static_cast<int32_t>(vehicle), static_cast<int>(limit),
                                     static_cast<int>(offset)))
           out << ++rank << "\tid " << e.id << "\tscore " << e.分数 << "\t" << e.游戏时间 << " s\tvehicle " << e.载具id
               << "\t" << printable(e.平台.value_or("")) << "\t" << printable(e.name.value_or("")) << "\n";
         return 0;
       }}},
      {"remove-entry",
       {[](const Args& a, Storage& s, std::ostream& out, std::ostream& err) {
         int64_t id = 0;
         if (a.size() != 1 || !to_int(a[0], 1, INT32_MAX, id)) return usage(err, "remove-entry ID");
         // An id that is well formed but matches no entry is a failure (1), not a usage error (2).
         if (!s.remove_record(static_cast<int32_t>(id))) {
           err << "no entry " << id << "\n";
           return 1;
         }
         out << "entry " << id << " removed\n";
         return 0;
       }}},
      {"notice",
       {[](const Args& a, Storage& s, std::ostream& out, std::ostream& err) {
         const char* const shape = "notice dialog TITLE TEXT | notice panel SECONDS TEXT";
         if (a.size() != 3) return usage(err, shape);
         Notice n;
         if (a[0] == "dialog") {
           n.kind = NoticeKind::dialog;
           n.title = clean(a[1]);
         } else if (a[0] == "panel") {
           int64_t seconds = 0;
           // For a panel the second word is a duration from 1 to 3600 seconds, where a dialog has
           // its title. The field that the chosen kind does not use keeps its default.
           if (!to_int(a[1], 1, 3600, seconds)) return usage(err, shape);
           n.kind = NoticeKind::panel;
           n.seconds = static_cast<int32_t>(seconds);
         } else {
           return usage(err, shape);
         }
         n.text = clean(a[2]);
         // This only stores the notice; GameServer::poll_notices fetches it later by its id.
         const int64_t id = s.add_notice(n);
         out << "notice " << id << " queued; running servers deliver it to their clients at their next poll\n";
         return 0;
       }}},
  };
  return table;
}

}  // namespace

const std::vector<std::string>& admin_command_names() {
  // Derived once from the command table, so the two cannot disagree; the map's ordering makes the
  // names come out sorted.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const auto& [name, c] : commands()) v.push_back(name);
    return v;
  }();
  return names;
}

bool is_admin_command(const std::string& name) { return commands().count(name) > 0; }

int run_admin_command(const std::string& name, const std::vector<std::string>& args, Storage& storage,
                      std::ostream& out, std::ostream& err) {
  // run_cli has already tested the name before opening the database; this check covers other
  // callers.
  const auto it = commands().find(name);
  if (it == commands().end()) {
    err << "unknown command " << printable(name) << "\n";
    return 2;
  }
  // Only StorageError is turned into an exit code here; other exceptions pass on to the caller.
  try {
    return it->second.run(args, storage, out, err);
  } catch (const StorageError& e) {
    err << "database error: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace server
