// The achievement file "Save"/"成就": writing the list and reading it back.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "game/achievements/成就系统.h"
#include "game/core/工具.h"
#include "game/core/文件保存与读取.h"

namespace {

bool 只有空白(std::string_view v) {
  // A byte-order mark alone counts as empty too.
  if (v.substr(0, 3) == "\xEF\xBB\xBF") v.remove_prefix(3);
  return std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

bool 成就系统::保存成就() {
  if (!可写入_) {
    eng::log_warning("成就记录无法读取, 原文件保留, 本次不写入成就 (" + 存档文件夹 + "/" + 存档名称 + ")");
    return false;
  }
  nlohmann::ordered_json j = nlohmann::ordered_json::array();
  for (const auto& [n, a] : 成就列表) {
    成就数据类 r(成就类::编号(n), a.完成状态);
    if (const nlohmann::ordered_json* 其他 = 其他字段_.find(n)) r.其他字段 = *其他;
    j.push_back(r.转JSON());
  }
  for (const auto& e : 未识别记录_) j.push_back(e);
  return 工具::保存JSON(j, 存档文件夹, 存档名称);
}

void 成就系统::载入成就() {
  namespace fs = std::filesystem;
  const std::optional<fs::path> path = 文件保存与读取::文件路径(存档文件夹, 存档名称);
  const std::optional<std::string> text = 文件保存与读取::读取(存档文件夹, 存档名称);
  if (!text) {
    // Missing: nothing earned yet. There but unreadable (the file layer said why): keep it.
    std::error_code ec;
    if (path && fs::exists(*path, ec)) 可写入_ = false;
    return;
  }
  if (只有空白(*text)) return;
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (j.is_null()) return;
  if (j.is_discarded() || !j.is_array()) {
    // Kept aside as it was (the file layer names both paths); a new record starts.
    if (文件保存与读取::移开损坏文件(存档文件夹, 存档名称)) {
      未识别记录_.clear();
      其他字段_.clear();
      可写入_ = true;
    } else {
      可写入_ = false;
      eng::log_error("成就记录无法读取也无法移开, 本次不写入成就 (" + 存档文件夹 + "/" + 存档名称 + ")");
    }
    return;
  }
  未识别记录_.clear();
  其他字段_.clear();
  可写入_ = true;
  bool 有无效项 = false;
  std::vector<名称> 已读;
  std::vector<std::function<void()>> 奖励;
  for (const auto& e : j) {
    std::optional<成就数据类> r = 成就数据类::读取(e);
    if (!r) 有无效项 = true;
    成就类* a = r && 成就类::是成就编号(r->id) ? 成就列表.find(static_cast<名称>(r->id)) : nullptr;
    // Another version's achievement, a second record of one, or another form: written back as found.
    if (!a || std::find(已读.begin(), 已读.end(), a->成就名称) != 已读.end()) {
      未识别记录_.push_back(e);
      continue;
    }
    已读.push_back(a->成就名称);
    a->完成状态 = r->b;
    if (r->其他字段.is_object()) 其他字段_[a->成就名称] = r->其他字段;
    if (a->完成状态 && a->完成事件) 奖励.push_back(a->完成事件);
  }
  if (有无效项) eng::log_warning("成就记录中有无法读取的项, 已原样保留 (" + 存档文件夹 + "/" + 存档名称 + ")");
  // The rewards of what was earned, again: an unlock the vehicle file lost comes back.
  for (const auto& f : 奖励) f();
}
