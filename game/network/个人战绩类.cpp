/*
 * Builds the record of a finished run from the player state, converts records to JSON and back,
 * and keeps their list in step with the device file. A save first reads the file if no read has
 * succeeded yet, appends the new record and rewrites the whole array. The records, the
 * unrecognised entries and the read flag are shared static state: writing weaves the unrecognised
 * entries back among the records, and a save leaves the file alone until the flag is set.
 */
#include "game/network/个人战绩类.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/combat/武器槽.h"
#include "game/core/字典.h"
#include "game/core/工具.h"
#include "game/core/文件保存与读取.h"
#include "proto/records/战绩计算.h"
#include "game/player/加载机型.h"
#include "game/player/玩家状态.h"

namespace {

using json = nlohmann::ordered_json;

std::string 两位(int v) { return (v <= 9 && v >= 0 ? "0" : "") + std::to_string(v); }

int 取整数(const json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end()) return 0;
  if (it->is_number_integer()) {
    // The JSON library counts unsigned numbers as integers too, so they are split off here; the
    // cap at INT64_MAX keeps a huge value from turning negative in the cast.
    if (it->is_number_unsigned()) return eng::sat_int(static_cast<int64_t>(std::min<uint64_t>(it->get<uint64_t>(), INT64_MAX)));
    return eng::sat_int(it->get<int64_t>());
  }
  if (it->is_number_float()) return eng::to_int(it->get<double>());
  return 0;
}

int 整数值(const json& v) {
  if (v.is_number_unsigned()) return eng::sat_int(static_cast<int64_t>(std::min<uint64_t>(v.get<uint64_t>(), INT64_MAX)));
  if (v.is_number_integer()) return eng::sat_int(v.get<int64_t>());
  if (v.is_number_float()) return eng::to_int(v.get<double>());
  return 0;
}

std::string 取文本(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::vector<int> 取整数组(const json& j, const char* key) {
  std::vector<int> out;
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return out;
  // Entries that are not numbers are skipped and the rest close up: [3, "x", 5] gives 3 and 5.
  for (const auto& v : *it)
    if (v.is_number()) out.push_back(整数值(v));
  return out;
}

}  // namespace

void to_json(json& j, const 个人战绩类::ItemCount& c) { j = json{{"ID", c.ID}, {"count", c.count}}; }

void to_json(json& j, const 个人战绩类& r) {
  j = json::object();
  j["分数"] = r.分数;
  j["版本"] = r.版本;
  j["游戏时间"] = r.游戏时间;
  j["被动道具"] = r.被动道具;
  j["武器"] = r.武器;
  j["僚机武器"] = r.僚机武器;
  j["平台"] = r.平台;
  j["载具"] = r.载具;
  j["材料"] = r.材料;
  j["困难"] = r.困难;
  j["威胁"] = r.威胁;
  j["游戏模式"] = r.游戏模式;
  // The known keys are already set, so a leftover of the same name cannot replace a current value.
  if (r.其他字段.is_object())
    for (auto it = r.其他字段.begin(); it != r.其他字段.end(); ++it)
      if (!j.contains(it.key())) j[it.key()] = it.value();
}

void from_json(const json& j, 个人战绩类& r) {
  // Starting from defaults clears what the target held; a value that is no object leaves an empty
  // record.
  r = 个人战绩类{};
  if (!j.is_object()) return;
  r.分数 = 取整数(j, "分数");
  r.版本 = 取文本(j, "版本");
  r.游戏时间 = 取文本(j, "游戏时间");
  if (auto it = j.find("被动道具"); it != j.end() && it->is_array())
    for (const auto& e : *it)
      if (e.is_object()) r.被动道具.push_back({取整数(e, "ID"), 取整数(e, "count")});
  r.武器 = 取整数组(j, "武器");
  r.僚机武器 = 取整数组(j, "僚机武器");
  r.平台 = 取文本(j, "平台");
  r.载具 = 取整数(j, "载具");
  r.材料 = 取整数(j, "材料");
  r.困难 = 取整数(j, "困难");
  r.威胁 = 取整数(j, "威胁");
  r.游戏模式 = 取文本(j, "游戏模式");
  // Must match the keys to_json writes: one left out here would also be collected as unknown.
  static const char* const 已知[] = {"分数", "版本", "游戏时间", "被动道具", "武器", "僚机武器",
                                     "平台", "载具", "材料", "困难", "威胁", "游戏模式"};
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::find(std::begin(已知), std::end(已知), it.key()) == std::end(已知)) r.其他字段[it.key()] = it.value();
}

std::string 个人战绩类::游戏时间文本(float 秒) {
  if (!std::isfinite(秒) || 秒 < 0) 秒 = 0;
  // Hours do not wrap at a day: 90000 s gives "25:00:0".
  const int h = eng::to_int(秒 / 3600.0f);
  const int m = eng::to_int(std::fmod(秒, 3600.0f) / 60.0f);
  const int s = eng::to_int(std::fmod(秒, 60.0f));
  return 两位(h) + ":" + 两位(m) + ":" + std::to_string(s);
}

std::string 个人战绩类::模式名称(::游戏模式 模式) {
  switch (模式) {
    case ::游戏模式::冒险模式: return "冒险模式";
    case ::游戏模式::无尽模式: return "无尽模式";
    case ::游戏模式::防御模式: return "防御模式";
    case ::游戏模式::自定义模式: return "自定义模式";
    case ::游戏模式::无尽梦魇: return "无尽梦魇";
    case ::游戏模式::多人模式_无尽: return "多人模式_无尽";
  }
  return {};
}

std::string 个人战绩类::平台名称(::发布平台 平台) {
  switch (平台) {
    case ::发布平台::PC: return "PC";
    case ::发布平台::安卓: return "安卓";
  }
  return {};
}

std::vector<int> 个人战绩类::武器ID(const std::vector<eng::Ref<武器槽>>& 槽) {
  std::vector<int> out;
  for (const auto& ref : 槽) {
    const 武器槽* s = ref.get();
    if (!s) continue;
    const eng::Object* w = s->当前武器.get();
    if (!w || w->destroyed_pending()) continue;
    int id = 0;
    const std::string& n = w->name;
    auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), id);
    // The whole name must parse as a number: "12" passes, "12b" stops at the letter and is
    // skipped.
    if (ec != std::errc() || p != n.data() + n.size()) continue;
    if (字典::道具.contains(id)) out.push_back(id);
  }
  return out;
}

// Level 3, threat 45.8 and 20000 material score 300 + 45 + 2 = 347. The sum runs in 64 bits, so a
// high level cannot overflow it before it is narrowed.
个人战绩类 个人战绩类::本局战绩() {
  个人战绩类 r;
  const int 威胁 = eng::to_int(玩家状态::城市威胁度);
  // The record adds the truncated threat it keeps; the submission's single-precision sum
  // differs from it only for a negative threat.
  r.分数 = eng::sat_int(int64_t{玩家状态::困难等级} * 100 + 威胁 + 玩家状态::材料 / 10000);
  r.版本 = 游戏设置::当前版本;
  r.游戏时间 = 游戏时间文本(玩家状态::游戏时间);
  for (const auto& [id, n] : 玩家状态::玩家道具) r.被动道具.push_back({id, n});
  r.武器 = 武器ID(武器槽::主武器槽);
  r.僚机武器 = 武器ID(武器槽::僚机武器槽);
  r.平台 = 平台名称(游戏设置::平台);
  r.载具 = 加载机型::加载机型ID;
  r.材料 = 玩家状态::材料;
  r.困难 = 玩家状态::困难等级;
  r.威胁 = 威胁;
  r.游戏模式 = 模式名称(游戏设置::游戏模式);
  return r;
}

std::vector<个人战绩类> 个人战绩类::战绩;

void 个人战绩类::保存_个人战绩() {
  // Earlier records first, so that the write below keeps them.
  if (!个人战绩类::已读取) 读取_个人战绩();
  个人战绩类::战绩.push_back(本局战绩());
  // Still unset means the read failed; the record stays listed and the next save tries the file
  // again.
  if (!个人战绩类::已读取) {
    eng::log_error("个人战绩文件无法读取, 本局战绩暂存于内存, 不覆盖原文件");
    return;
  }
  写入本地(个人战绩类::战绩);
}

bool 个人战绩类::读取_个人战绩() {
  namespace fs = std::filesystem;
  std::vector<个人战绩类> 未写入;
  // Copied only before the first successful read; afterwards the list already holds the file's
  // records, and keeping them would double each one.
  if (!个人战绩类::已读取) 未写入 = 个人战绩类::战绩;
  auto 采用 = [&](std::vector<个人战绩类> 文件记录) {
    for (auto& r : 未写入) 文件记录.push_back(std::move(r));
    个人战绩类::战绩 = std::move(文件记录);
    个人战绩类::已读取 = true;
    return true;
  };

  std::optional<fs::path> path = 文件保存与读取::文件路径(存档文件夹, 存档名称);
  std::optional<std::string> text = 文件保存与读取::读取(存档文件夹, 存档名称);
  std::error_code ec;
  const bool 存在 = path && fs::exists(*path, ec);
  if (!text && !存在) {
    // Missing: nothing earlier to keep.
    未识别条目.clear();
    个人战绩类::已读取 = true;
    return true;
  }
  if (text) {
    json j = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    // A file holding just null counts as an empty list; any other non-array is moved aside below.
    if (!j.is_discarded() && (j.is_array() || j.is_null())) {
      std::vector<个人战绩类> 记录;
      未识别条目.clear();
      if (j.is_array())
        for (const auto& e : j) {
          // For [A, 7, B] the 7 is stored with position 1, as one record precedes it.
          if (e.is_object()) 记录.push_back(e.get<个人战绩类>());
          else 未识别条目.emplace_back(记录.size(), e);
        }
      return 采用(std::move(记录));
    }
    eng::log_warning("个人战绩文件无法解析:(" + 存档文件夹 + "/" + 存档名称 + " )");
  }
  // Unreadable: keep it aside; a new list starts after it.
  if (文件保存与读取::移开损坏文件(存档文件夹, 存档名称)) {
    // These entries left with the moved file and must not reappear in the new one.
    未识别条目.clear();
    return 采用({});
  }
  return false;
}

bool 个人战绩类::写入本地(const std::vector<个人战绩类>& 记录) {
  json j = json::array();
  auto 条目 = 未识别条目.begin();
  // Runs one step past the last record, so entries that stood at the end are written too.
  for (std::size_t i = 0; i <= 记录.size(); ++i) {
    for (; 条目 != 未识别条目.end() && 条目->first <= i; ++条目) j.push_back(条目->second);
    if (i < 记录.size()) j.push_back(记录[i]);
  }
  // Reached when the list is shorter than the stored positions; the remaining entries go last.
  for (; 条目 != 未识别条目.end(); ++条目) j.push_back(条目->second);
  return 工具::保存JSON(j, 存档文件夹, 存档名称);
}

bool 个人战绩类::重写_个人战绩() { return 写入本地(个人战绩类::战绩); }
