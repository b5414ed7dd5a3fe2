// Runs the real executable: headless summary, bad options, a window screenshot.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <unistd.h>
#include <algorithm>
#include <string>

namespace {
// The code stays -1 when the shell cannot be started or the game is ended by a signal, so it never
// passes for a real exit code.
struct RunResult {
  int code = -1;
  std::string out;
};

/// Runs the game off-line: without --offline it would dial the default server
/// address, where a developer's own server may be running.
RunResult run(const std::string& args) {
  // The line goes through a shell, so the arguments are split at spaces. Dropping stderr leaves
  // only what the game prints on stdout, which the tests parse as JSON.
  std::string cmd = std::string(STEELSWARM_BIN) + " --offline " + args + " 2>/dev/null";
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  // The pipe has been read to its end by now, so the game cannot hang on a full pipe while pclose
  // waits for it.
  int st = pclose(p);
  r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

// The process id keeps test processes running side by side apart. The folder is created but not
// emptied: a second call with the same name finds what the first left.
std::string temp_dir(const char* name) {
  auto d = std::filesystem::temp_directory_path() / (std::string("steelswarm-app-") + name + "-" + std::to_string(getpid()));
  std::filesystem::create_directories(d);
  return d.string();
}
}  // namespace

TEST(App, HeadlessRunPrintsOneJsonLine) {
  RunResult r = run("--headless --seconds 10 --summary-json --data-dir " + temp_dir("headless"));
  ASSERT_EQ(r.code, 0) << r.out;
  ASSERT_FALSE(r.out.empty());
  // The first newline must also be the last character: "{}\n" has size 3 and its newline at index
  // 2. A second line or a missing newline fails.
  EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << "exactly one line";
  auto j = nlohmann::json::parse(r.out);
  // 500 frames for 10 seconds are 50 fixed steps a second, 0.02 seconds each.
  EXPECT_EQ(j["frames"], 500);
  EXPECT_NEAR(j["game_seconds"].get<double>(), 10.0, 1e-6);
  EXPECT_NEAR(j["unscaled_seconds"].get<double>(), 10.0, 1e-6) << "headless: the fixed steps";
  EXPECT_LT(j["wall_seconds"].get<double>(), 10.0) << "headless runs faster than the clock on the wall";
  EXPECT_FALSE(j.contains("real_seconds"));
  EXPECT_EQ(j["backend"], "headless");
}

TEST(App, AnEndlessRunReportsTheCratesTakenAndTheHoldings) {
  RunResult r = run("--headless --offline --mode 1 --vehicle 201 --seconds 600 --summary-json --data-dir " +
                    temp_dir("endless"));
  ASSERT_EQ(r.code, 0) << r.out;
  auto j = nlohmann::json::parse(r.out);
  EXPECT_GT(j["crates"].get<int>(), 0) << "kills dropped crates and the player took them";
  ASSERT_TRUE(j["holdings"].is_object());
  EXPECT_FALSE(j["holdings"].empty());
  // The summary maps item ids to counts; an item that is no longer held must be left out, not
  // listed with 0.
  for (const auto& [id, n] : j["holdings"].items()) EXPECT_GT(n.get<int>(), 0) << id;
  EXPECT_EQ(j["spent"], 0) << "nothing is bought in a run held still";
}

TEST(App, ItemsGivenAtTheStartShowInTheSummaryAndTheShopperBuysItems) {
  // The three runs share these options and differ only in the one under test, each with a data
  // folder of its own so that no run starts from another's files.
  const std::string base = "--headless --offline --mode 1 --vehicle 201 --seconds 600 --summary-json --data-dir ";
  auto plain = nlohmann::json::parse(run(base + temp_dir("plain")).out);
  // Three armour plates (+100 life each), three armaments (+5 % attack each), repair kits, lifesteal.
  RunResult r = run(base + temp_dir("granted") + " --grant 10002x3,10004x3,10203x2,10205x3");
  ASSERT_EQ(r.code, 0) << r.out;
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["holdings"]["10002"], 3);
  // Three plates of 100 add 300 to whatever the plain run reports, so the vehicle's own life is
  // not written down here.
  EXPECT_EQ(j["max_life"].get<int>(), plain["max_life"].get<int>() + 300);
  EXPECT_GT(j["attack"].get<double>(), plain["attack"].get<double>());
  // The comparison is strict, so the plain run has to end before its 600 seconds are up: two runs
  // that both reached the limit would tie and fail.
  EXPECT_GT(j["game_seconds"].get<double>(), plain["game_seconds"].get<double>()) << "the items keep it alive longer";
  EXPECT_GT(j["kills"].get<int>(), plain["kills"].get<int>());

  RunResult s = run(base + temp_dir("shopper") + " --shop-bot");
  ASSERT_EQ(s.code, 0) << s.out;
  auto b = nlohmann::json::parse(s.out);
  ASSERT_TRUE(b["bought"].is_object());
  EXPECT_FALSE(b["bought"].empty()) << "the shopper bought something the shop offered";
  EXPECT_GT(b["spent"].get<int>(), 0);
  // An item missing from the holdings counts as 0 and fails. The counts themselves need not match.
  for (const auto& [id, n] : b["bought"].items()) EXPECT_GE(b["holdings"].value(id, 0), 1) << id;
}

TEST(App, ANightmareRunWithTheFighterReachingDifficultyTwentyUnlocksItsVariant) {
  // A fighter held still does not live to difficulty 20; the debug build's cheat item and
  // armour plates keep it alive (through the bosses too) while the difficulty grows with time.
  const std::string dir = temp_dir("nightmare20");
  // temp_dir keeps old contents, so the saves are removed to make sure that the files read below
  // come from this run.
  std::filesystem::remove_all(std::filesystem::path(dir) / "Save");
  // One grant takes a count of at most 999, so the cheat item is listed five times to ask for
  // 4995.
  RunResult r = run("--headless --offline --debug --mode 4 --vehicle 101 --seconds 1500 "
                    "--grant 100001x999,100001x999,100001x999,100001x999,100001x999,10002x999 "
                    "--summary-json --data-dir " + dir);
  ASSERT_EQ(r.code, 0) << r.out;
  auto j = nlohmann::json::parse(r.out);
  // The achievement list below is compared exactly, so the run has to end inside this range, not
  // merely reach 20.
  ASSERT_GE(j["difficulty"].get<int>(), 20);
  ASSERT_LT(j["difficulty"].get<int>(), 37);
  EXPECT_EQ(j["achievements"], nlohmann::json::parse(R"(["成就_奔跑吧风暴雨燕"])"));
  std::ifstream 成就(std::filesystem::path(dir) / "Save" / "成就.json");
  // With exceptions off, a missing or broken file parses to a discarded value, which fails the
  // comparison instead of throwing.
  EXPECT_EQ(nlohmann::json::parse(成就, nullptr, false),
            nlohmann::json::parse(R"([{"id":1,"b":false},{"id":2,"b":false},{"id":3,"b":false},{"id":4,"b":true}])"));
  std::ifstream zj(std::filesystem::path(dir) / "Save" / "zj.json");
  const auto 解锁 = nlohmann::json::parse(zj, nullptr, false);
  ASSERT_TRUE(解锁.is_array());
  EXPECT_NE(std::find(解锁.begin(), 解锁.end(), 102), 解锁.end()) << 解锁.dump();
}

TEST(App, SameSeedSameStateDifferentSeedDifferentState) {
  // The runs share one data folder and go one after another, so the equal hashes also show that
  // files left by the first do not change the second.
  std::string dir = " --data-dir " + temp_dir("det");
  auto a = nlohmann::json::parse(run("--headless --scene 演示 --frames 400 --seed 7 --summary-json" + dir).out);
  auto b = nlohmann::json::parse(run("--headless --scene 演示 --frames 400 --seed 7 --summary-json" + dir).out);
  auto c = nlohmann::json::parse(run("--headless --scene 演示 --frames 400 --seed 8 --summary-json" + dir).out);
  // Reading a missing key of a non-const json yields null, and two nulls are equal; without this
  // check the comparison below could pass with no hash at all.
  ASSERT_TRUE(a.contains("state_hash"));
  EXPECT_EQ(a["state_hash"], b["state_hash"]);
  EXPECT_NE(a["state_hash"], c["state_hash"]);
}

TEST(App, UnknownOptionExitsTwoNamingHelp) {
  // run() throws stderr away, so the command is built here with both streams merged.
  std::string cmd = std::string(STEELSWARM_BIN) + " --bogus 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[512] = {};
  size_t n = fread(buf, 1, sizeof buf - 1, p);
  int st = pclose(p);
  EXPECT_EQ(WEXITSTATUS(st), 2);
  std::string text(buf, n);
  EXPECT_NE(text.find("--help"), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one line";
}

// The variables are unset for the child only. SDL_VIDEODRIVER goes too, as it could name a driver
// that needs no display.
TEST(App, WithoutADisplayTheWindowedGameSaysSoAndExitsOne) {
  // No X, no Wayland: SDL would fall back to drawing nowhere in software at full speed.
  std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(STEELSWARM_BIN) +
                    " --seconds 30 --offline --data-dir " + temp_dir("nodisplay") + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string text;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) text.append(buf.data(), n);
  int st = pclose(p);
  EXPECT_EQ(WEXITSTATUS(st), 1) << text;
  EXPECT_NE(text.find("--headless"), std::string::npos) << text;
}

TEST(App, ServerPlaceholderAnswersHelp) {
  std::string cmd = std::string(STEELSWARM_SERVER_BIN) + " --help >/dev/null 2>&1";
  EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 0);
}

TEST(AppWindow, ScreenshotShowsTheDemoWithText) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  std::string file = temp_dir("shot") + "/shot.png";
  // A picture left from before would satisfy the existence check below.
  std::filesystem::remove(file);
  RunResult r = run("--scene 演示 --seconds 3 --screenshot " + file + " --data-dir " + temp_dir("shotdata"));
  ASSERT_EQ(r.code, 0);
  ASSERT_TRUE(std::filesystem::exists(file));
  SDL_Surface* raw = IMG_Load(file.c_str());
  ASSERT_NE(raw, nullptr) << IMG_GetError();
  // RGBA32 puts the bytes in the order R, G, B, A on every machine, which px relies on.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  ASSERT_NE(s, nullptr);
  auto px = [&](int x, int y) {
    // Rows are pitch bytes apart, which can be more than four times the width.
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // Not blank: many different colours over the whole picture.
  std::set<uint32_t> colours;
  for (int y = 0; y < s->h; y += 4)
    for (int x = 0; x < s->w; x += 4) {
      auto c = px(x, y);
      colours.insert(uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | uint32_t(c[2]));
    }
  EXPECT_GT(colours.size(), 20u);
  // Text: the title band at the top holds bright, anti-aliased glyph pixels.
  int bright = 0, grey_levels = 0;
  std::set<int> levels;
  for (int y = 0; y < s->h / 8; ++y)
    for (int x = 0; x < s->w; ++x) {
      auto c = px(x, y);
      if (c[0] > 200 && c[1] > 200 && c[2] > 200) ++bright;
      // Only pixels with equal channels count as grey. Hard-edged white on black would give two
      // levels; smoothed edges give many in between.
      if (c[0] == c[1] && c[1] == c[2]) levels.insert(c[0]);
    }
  grey_levels = int(levels.size());
  EXPECT_GT(bright, 200) << "title text pixels";
  EXPECT_GT(grey_levels, 8) << "anti-aliased edges";
  SDL_FreeSurface(s);
}
