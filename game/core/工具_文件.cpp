// Whole-object saving and loading of device files (the file half of the tools).
#include <exception>
#include <system_error>

#include "engine/core/log.h"
#include "game/core/工具.h"
#include "game/core/文件保存与读取.h"
#include "game/core/文件保存与读取_内部.h"

namespace fs = std::filesystem;

// Each way a save can fail ends here, including a to_json that throws in 保存数据. The log line is
// written each time, while the flag in 告知无法保存 holds the player's notice to one.
void 工具::记录保存失败(const std::string& 文件夹, const std::string& 文件名称, const std::string& 原因) {
  eng::log_error("数据保存失败:(" + 文件夹 + "/" + 文件名称 + " )" + 原因);
  文件保存与读取::告知无法保存();
}

bool 工具::保存JSON(const nlohmann::ordered_json& j, const std::string& 文件夹, const std::string& 文件名称) {
  if (!文件保存与读取::名称可用(文件夹) || !文件保存与读取::名称可用(文件名称)) {
    记录保存失败(文件夹, 文件名称, "名称不可用");
    return false;
  }
  // The names passed above, so none here can only mean that there is no data folder; 文件路径 alone
  // would not tell the two cases apart.
  std::optional<fs::path> path = 文件保存与读取::文件路径(文件夹, 文件名称);
  if (!path) {
    记录保存失败(文件夹, 文件名称, "没有数据目录");
    return false;
  }
  std::string text;
  try {
    // Non-ASCII text as itself; invalid UTF-8 becomes U+FFFD instead of throwing.
    text = j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  } catch (const std::exception& e) {
    记录保存失败(文件夹, 文件名称, e.what());
    return false;
  }
  text += '\n';
  std::string reason = 文件保存与读取_内部::原子写入(*path, text);
  if (!reason.empty()) {
    记录保存失败(文件夹, 文件名称, reason);
    return false;
  }
  eng::log_info("保存数据成功. 位置:" + 文件保存与读取_内部::路径文本(*path));
  return true;
}

std::optional<nlohmann::ordered_json> 工具::加载JSON(const std::string& 文件夹, const std::string& 文件名称) {
  if (!文件保存与读取::名称可用(文件夹) || !文件保存与读取::名称可用(文件名称)) {
    eng::log_error("数据加载失败:(" + 文件夹 + "/" + 文件名称 + " )名称不可用");
    return std::nullopt;
  }
  std::optional<fs::path> path = 文件保存与读取::文件路径(文件夹, 文件名称);
  if (!path) return std::nullopt;
  std::error_code ec;
  // The error_code overload does not throw; a path that cannot be examined counts as missing, and
  // neither case is logged.
  if (!fs::exists(*path, ec)) return std::nullopt;
  std::string text;
  std::string reason = 文件保存与读取_内部::读取全部(*path, text);
  if (!reason.empty()) {
    eng::log_error("数据加载失败:(" + 文件夹 + "/" + 文件名称 + " )" + reason);
    return std::nullopt;
  }
  eng::log_info("加载数据成功. 位置:" + 文件保存与读取_内部::路径文本(*path));
  // With exceptions off, malformed text comes back as a discarded value, and so does an empty
  // file. The file itself stays where it is.
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) {
    eng::log_warning("数据解析失败:(" + 文件夹 + "/" + 文件名称 + " )");
    return std::nullopt;
  }
  return j;
}
