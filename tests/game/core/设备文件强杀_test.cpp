// A save killed at any moment: a child process saves the device files in a loop and
// is killed (SIGKILL) at a random moment, round after round. After every kill each
// file is the old version or the new one, complete, and never older than before.
// Bounded in rounds; the child stops by itself if it is never killed.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "game/core/文件保存与读取.h"

namespace fs = std::filesystem;

namespace {

struct 存档 {
  const char* 文件夹;
  const char* 名称;
};
constexpr std::array<存档, 3> 存档表 = {{{"Save", "个人战绩"}, {"Save", "item"}, {"Config", "config"}}};
/// Entries of one version: large enough that a write takes several system calls.
constexpr int kEntries = 3'000;

std::string 版本内容(long long 版本) {
  nlohmann::json j = nlohmann::json::array();
  for (int i = 0; i < kEntries; ++i) j.push_back(版本);
  return j.dump();
}

/// The version a file holds; -1 when it is missing, -2 when it is no complete version.
long long 读版本(const fs::path& 文件) {
  std::error_code ec;
  if (!fs::exists(文件, ec)) return -1;
  auto text = 文件保存与读取::读取(文件.parent_path().filename().string(), 文件.stem().string());
  if (!text) return -2;
  const auto j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_array() || j.size() != kEntries) return -2;
  for (const auto& e : j)
    if (e != j[0]) return -2;
  return j[0].get<long long>();
}

TEST(设备文件强杀, EveryFileIsTheOldOrTheNewVersionAfterAKillAtAnyMoment) {
  const fs::path 目录 = fs::temp_directory_path() / ("steelswarm_kill_" + std::to_string(::getpid()));
  fs::remove_all(目录);
  文件保存与读取::设置数据目录(目录);
  std::mt19937 rng(17);
  std::array<long long, 存档表.size()> 上次{-1, -1, -1};
  long long 下一版本 = 1;
  int 中途被杀 = 0;
  constexpr int kRounds = 300;
  for (int round = 0; round < kRounds; ++round) {
    // The child says on the pipe each time it has saved every file once.
    int 管[2];
    ASSERT_EQ(::pipe(管), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(管[0]);
      // Saves every file in turn, each time as a new version, for at most 2 s.
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
      for (long long v = 下一版本; std::chrono::steady_clock::now() < end; ++v) {
        for (const 存档& s : 存档表) 文件保存与读取::保存(版本内容(v), s.文件夹, s.名称);
        const char b = 1;
        if (::write(管[1], &b, 1) < 0) {}
      }
      ::_exit(0);
    }
    ::close(管[1]);
    // One round in ten lets the child finish a whole set first, so a slow machine (a
    // sanitizer build on two cores) still sees new versions; the others kill it at once.
    if (round % 10 == 0) {
      pollfd p{管[0], POLLIN, 0};
      ::poll(&p, 1, 1500);  // well before the child stops on its own
    }
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 4'000));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(管[0]);
    中途被杀 += WIFSIGNALED(status) ? 1 : 0;
    for (std::size_t i = 0; i < 存档表.size(); ++i) {
      const long long v = 读版本(目录 / 存档表[i].文件夹 / (std::string(存档表[i].名称) + ".json"));
      ASSERT_NE(v, -2) << "round " << round << ": " << 存档表[i].名称 << " is no complete version";
      ASSERT_GE(v, 上次[i]) << "round " << round << ": " << 存档表[i].名称 << " went back to an older version";
      上次[i] = v;
      下一版本 = std::max(下一版本, v + 1);
    }
  }
  EXPECT_EQ(中途被杀, kRounds);
  EXPECT_GT(下一版本, 1) << "the child got to save at all";
  文件保存与读取::设置数据目录({});
  fs::remove_all(目录);
  std::cout << "[ counts   ] " << kRounds << " kills, versions up to " << 下一版本 - 1 << "\n";
}

}  // namespace
