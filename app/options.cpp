/*
 * Turns the words of the command line into an Options value, and supplies the help text and the
 * default data folder. parse walks the words once from left to right; an option with a value takes
 * the following word, and numbers go through two strict helpers that accept a word only as a
 * whole. The first bad word ends the walk with error set, while the options read before it stay in
 * the result, so a caller must look at error first. A repeated option replaces its earlier value,
 * except --grant, which appends.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app {
namespace {
// True only if the whole string is a decimal int64. "12x" fails because from_chars stops at the x;
// an empty string, a leading space or a plus sign fails too, and so does a value out of range. out
// can change even on failure: "12x" leaves 12 in it.
bool to_int(const std::string& s, int64_t& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
bool to_double(const std::string& s, double& out) {
  // Without this test an empty string would pass as 0, since strtod then stops where it began,
  // which is also the end of the string.
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // isfinite turns away "inf" and "nan", which strtod reads as numbers, and values such as 1e999
  // that overflow to infinity.
  return end == s.c_str() + s.size() && std::isfinite(out);
}
}  // namespace

std::string usage() {
  return "usage: steelswarm [options]\n"
         "  --help               show this help and exit\n"
         "  --version            print the version and exit\n"
         "  --headless           run without a window (fixed 0.02 s steps, as fast as possible)\n"
         "  --frames N           run N frames, then exit\n"
         "  --seconds S          run S seconds (game time headless, real time in a window), then exit\n"
         "  --seed N             seed of the game's random numbers\n"
         "  --data-dir DIR       folder for settings, saves and records\n"
         "                       (default $XDG_DATA_HOME/steelswarm or ~/.local/share/steelswarm)\n"
         "  --window WxH         window size, e.g. 1280x720\n"
         "  --fullscreen         start in full screen\n"
         "  --server HOST:PORT   game server to connect to\n"
         "  --offline            do not connect to the game server\n"
         "  --platform pc|android  controls and layout of that platform (android: touch joysticks)\n"
         "  --scene NAME         start in the scene with that name\n"
         "  --mode N             start a run in game mode N from the main menu:\n"
         "                       0 冒险模式, 1 无尽模式, 2 防御模式, 3 自定义模式, 4 无尽梦魇, 5 多人模式_无尽\n"
         "  --vehicle ID         the vehicle of that run\n"
         "  --debug              debug mode (debug keys and entries)\n"
         "  --shop-bot           a shopper spends the run's materials on what the shop offers\n"
         "  --grant ID[xN],...   give these catalogue items at the start of every run (N of each)\n"
         "  --random-input SEED  headless: a random player from that seed presses keys, moves\n"
         "                       the pointer and clicks every frame (for long soak runs)\n"
         "  --screenshot FILE    write a PNG of the window after the run\n"
         "  --summary-json       print one JSON line describing the run at exit\n";
}

std::string default_data_dir() {
  // A variable that is set but empty counts as not set.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/steelswarm";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/steelswarm";
  // With neither variable the folder is relative to the working directory.
  return ".steelswarm";
}

ParseResult parse(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  // Returns a copy of the result with the message in it, so "return fail(...)" both reports and
  // leaves parse.
  auto fail = [&](const std::string& msg) {
    r.error = "steelswarm: " + msg + " (see --help)";
    return r;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves the loop's own index, so the value is not read again as an option. The next word is
    // taken whatever it looks like: "--scene --debug" asks for a scene named "--debug". The
    // reference a still names the option afterwards.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--fullscreen") o.fullscreen = o.window_given = true;
    else if (a == "--offline") o.offline = true;
    else if (a == "--summary-json") o.summary_json = true;
    else if (a == "--frames") {
      int64_t n;
      // The tests run left to right, so n is compared only once to_int has filled it. The other
      // numeric options rely on the same order.
      if (!value(v) || !to_int(v, n) || n < 0) return fail("--frames needs a whole number >= 0");
      o.frames = n;
    } else if (a == "--seconds") {
      double s;
      if (!value(v) || !to_double(v, s) || s < 0) return fail("--seconds needs a number >= 0");
      o.seconds = s;
    } else if (a == "--seed") {
      int64_t n;
      if (!value(v) || !to_int(v, n)) return fail("--seed needs a whole number");
      // Negative seeds are allowed and wrap: -1 becomes 18446744073709551615.
      o.seed = static_cast<uint64_t>(n);
      o.seed_given = true;
    } else if (a == "--data-dir") {
      if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
      o.data_dir = v;
    } else if (a == "--window") {
      if (!value(v)) return fail("--window needs WxH");
      // "1280x720" splits at the first x into 1280 and 720. In "1280x720x2" the second part is
      // "720x2", which to_int refuses. The limits are tested on the 64-bit values, so the
      // narrowing to int below cannot change them.
      size_t x = v.find('x');
      int64_t w, h;
      if (x == std::string::npos || !to_int(v.substr(0, x), w) || !to_int(v.substr(x + 1), h) || w < 320 ||
          h < 240 || w > 16384 || h > 16384)
        return fail("--window needs WxH between 320x240 and 16384x16384");
      o.width = int(w);
      o.height = int(h);
      o.window_given = true;
    } else if (a == "--server") {
      if (!value(v)) return fail("--server needs HOST:PORT");
      // The last colon separates the port, so a host may hold colons itself: "::1:7000" gives host
      // "::1" and port 7000. A colon in first place is refused, because an empty host means the
      // configured default.
      size_t c = v.rfind(':');
      int64_t port;
      if (c == std::string::npos || c == 0 || !to_int(v.substr(c + 1), port) || port < 1 || port > 65535)
        return fail("--server needs HOST:PORT with a port from 1 to 65535");
      o.server_host = v.substr(0, c);
      o.server_port = int(port);
    } else if (a == "--platform") {
      if (!value(v) || (v != "pc" && v != "android")) return fail("--platform is pc or android");
      o.platform = v;
    } else if (a == "--scene") {
      if (!value(v) || v.empty()) return fail("--scene needs a scene name");
      o.scene = v;
    } else if (a == "--mode") {
      int64_t n;
      if (!value(v) || !to_int(v, n) || n < 0 || n > 5) return fail("--mode needs a game mode from 0 to 5");
      o.mode = int(n);
    } else if (a == "--vehicle") {
      int64_t n;
      if (!value(v) || !to_int(v, n) || n < 0 || n > 1000000) return fail("--vehicle needs a vehicle id");
      o.vehicle = int(n);
    } else if (a == "--debug") {
      o.debug = true;
    } else if (a == "--shop-bot") {
      o.shop_bot = true;
    } else if (a == "--grant") {
      if (!value(v) || v.empty()) return fail("--grant needs ID[xN],...");
      size_t p = 0;
      // "101x2,205" gives (101, 2), then (205, 1) with p at 6, and ends with p at 10, past the
      // size of 9. The <= makes a trailing comma an error: "101," leaves an empty last item, which
      // to_int refuses.
      while (p <= v.size()) {
        size_t e = v.find(',', p);
        if (e == std::string::npos) e = v.size();
        const std::string item = v.substr(p, e - p);
        const size_t x = item.find('x');
        int64_t id, n = 1;
        // Without an x, substr takes the whole item as the ID and n keeps its 1.
        if (!to_int(item.substr(0, x), id) || id <= 0 || id > 100000000 ||
            (x != std::string::npos && (!to_int(item.substr(x + 1), n) || n < 1 || n > 999)))
          return fail("--grant needs ID[xN],... with IDs above 0 and N from 1 to 999");
        // An ID given twice stays as two entries; the counts are not added up here.
        o.grant.emplace_back(int(id), int(n));
        p = e + 1;
      }
    } else if (a == "--random-input") {
      int64_t n;
      if (!value(v) || !to_int(v, n)) return fail("--random-input needs a whole number");
      o.random_input = static_cast<uint64_t>(n);
    } else if (a == "--screenshot") {
      if (!value(v) || v.empty()) return fail("--screenshot needs a file name");
      o.screenshot = v;
    } else {
      // Also reached by a bare word and by the form "--frames=10", as values are separate words.
      return fail("unknown option '" + a + "'");
    }
  }
  return r;
}

}  // namespace app
