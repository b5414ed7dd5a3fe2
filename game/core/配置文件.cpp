#include "game/core/配置文件.h"

#include <cctype>
#include <exception>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "game/core/文件保存与读取.h"
#include "game/core/附加设置.h"
#include "game/core/游戏设置.h"
#include "game/core/配置数据类.h"

namespace {
constexpr const char* k文件夹 = "Config";
constexpr const char* k文件名称 = "config";

bool 全是空白(const std::string& s) {
  for (unsigned char c : s)
    if (!std::isspace(c)) return false;
  return true;
}
}  // namespace

namespace 配置文件 {

void 保存() {
  配置数据类 数据;
  数据.版本 = 游戏设置::当前版本;
  数据.玩家名称 = 游戏设置::玩家名称;
  数据.主音量 = 游戏设置::主音量;
  数据.音效音量 = 游戏设置::音效音量;
  数据.音乐音量 = 游戏设置::音乐音量;
  nlohmann::ordered_json j;
  to_json(j, 数据);
  附加设置::写入(j);
  // A name typed by the player may hold invalid UTF-8: it is replaced, never thrown on.
  std::string text = j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  文件保存与读取::保存(text, k文件夹, k文件名称);
}

bool 读取() {
  std::optional<std::string> text = 文件保存与读取::读取(k文件夹, k文件名称);
  if (!text || 全是空白(*text)) return false;

  // The current settings are the base: keys the file lacks keep their values.
  配置数据类 数据;
  数据.版本 = 游戏设置::当前版本;
  数据.玩家名称 = 游戏设置::玩家名称;
  数据.主音量 = 游戏设置::主音量;
  数据.音效音量 = 游戏设置::音效音量;
  数据.音乐音量 = 游戏设置::音乐音量;

  nlohmann::ordered_json j = nlohmann::ordered_json::parse(*text, nullptr, /*allow_exceptions=*/false);
  bool ok = !j.is_discarded();
  if (ok) {
    try {
      from_json(j, 数据);
    } catch (const std::exception&) {
      ok = false;
    }
  }
  if (!ok) {
    eng::log_warning("设置文件无法读取, 使用默认设置");
    文件保存与读取::移开损坏文件(k文件夹, k文件名称);
    return false;
  }

  游戏设置::玩家名称 = 数据.玩家名称;
  游戏设置::主音量 = static_cast<float>(数据.主音量);
  游戏设置::音效音量 = static_cast<float>(数据.音效音量);
  游戏设置::音乐音量 = static_cast<float>(数据.音乐音量);
  附加设置::读取(j);
  return true;
}

}  // namespace 配置文件
