/*
 * Copies the optional settings between this class, 游戏设置, the engine's screen and one JSON object.
 * 写入 adds just the values that differ from program start, while 读取 checks type and range key by
 * key, so one bad entry does not stop the others. Picture quality is held by the engine, so it is
 * skipped in both directions when no engine runs.
 */
#include "game/core/附加设置.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/ui_screen.h"
#include "game/core/字典.h"
#include "game/core/游戏设置.h"

namespace {
using json = nlohmann::ordered_json;
using 显示类型 = 伤害显示_ns::显示类型;

const json* 取(const json& j, const char* key) {
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

bool 有引擎() { return eng::Engine::current() != nullptr; }
}  // namespace

eng::Vec2 附加设置::分辨率尺寸(int i) {
  switch (i) {
    case 0: return {1920, 1080};
    case 1: return {1280, 720};
    default: return {800, 480};
  }
}

void 附加设置::写入(json& j) {
  if (有引擎() && eng::screen::quality_level() != k默认画质) j["画质"] = eng::screen::quality_level();
  if (分辨率 >= 0) j["分辨率"] = 分辨率;
  if (!全屏) j["全屏"] = 全屏;
  // Exact comparison works here because 12 has an exact float form.
  if (相机缩放 != k默认视野) j["视野"] = static_cast<double>(相机缩放);
  if (游戏设置::伤害显示 != 显示类型::实时) j["伤害显示"] = static_cast<int>(游戏设置::伤害显示);
  if (交互键 != eng::Key::F) j["交互按键"] = std::string(eng::key_name(交互键));
}

void 附加设置::读取(const json& j) {
  if (!j.is_object()) return;
  if (const json* v = 取(j, "画质"); v && v->is_number_integer() && 有引擎())
    eng::screen::set_quality_level(v->get<int>());
  // Must come before 分辨率: the resolution change below passes 全屏 on.
  if (const json* v = 取(j, "全屏"); v && v->is_boolean()) 全屏 = v->get<bool>();
  if (const json* v = 取(j, "分辨率"); v && v->is_number_integer()) {
    int i = v->get<int>();
    // The index is stored even if the command line decides this start's window, so a later 写入
    // keeps the player's choice.
    if (i >= 0 && i < k分辨率数量) {
      分辨率 = i;
      eng::Vec2 s = 分辨率尺寸(i);
      if (有引擎() && !窗口由命令行指定)
        游戏设置::修改分辨率(static_cast<int>(s.x), static_cast<int>(s.y), 全屏);
    }
  }
  if (const json* v = 取(j, "视野"); v && v->is_number()) {
    double d = v->get<double>();
    // Out-of-range distances are clamped, not refused: 3 becomes 5 and 25 becomes 20. A non-finite
    // one is ignored.
    if (std::isfinite(d)) 相机缩放 = static_cast<float>(d < 5 ? 5 : (d > 20 ? 20 : d));
  }
  if (const json* v = 取(j, "伤害显示"); v && v->is_number_integer()) {
    int m = v->get<int>();
    if (m >= 0 && m <= 2) 游戏设置::伤害显示 = static_cast<显示类型>(m);
  }
  if (const json* v = 取(j, "交互按键"); v && v->is_string()) {
    eng::Key k = eng::key_from_name(v->get<std::string>());
    // A refused key leaves both 交互键 and the catalogue unchanged.
    if (可绑定(k)) {
      交互键 = k;
      应用按键();
    }
  }
}

void 附加设置::应用按键() {
  if (eng::Key* k = 字典::自定义按键组.find(自定义按键::交互)) *k = 交互键;
}

bool 附加设置::可绑定(eng::Key k) {
  return k != eng::Key::None && k != eng::Key::Count && k != eng::Key::Tab && k != eng::Key::Escape &&
         k != eng::Key::Mouse0;
}

void 附加设置::重置为初始值() {
  分辨率 = -1;
  全屏 = true;
  窗口由命令行指定 = false;
  交互键 = eng::Key::F;
}
