/*
 * Keeps the static settings in step with the config file and passes engine scene loads on to the
 * game's own event. On creation the component copies its editor values into the statics, then
 * reads the config file, or writes one when that read fails, and subscribes to the engine's
 * scene_loaded; destruction takes the subscription back. The volume and name setters change their
 * static first and save straight after.
 */
#include "game/core/游戏设置.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/ui_screen.h"
#include "game/core/配置文件.h"

namespace {
// A volume from the settings menu: clamped to [0, 1]; NaN and infinities store 0.
float 音量值(float v) {
  // NaN fails both comparisons below and would come back unchanged; positive infinity would turn
  // into 1.
  if (!std::isfinite(v)) return 0.0f;
  return v >= 1.0f ? 1.0f : (v <= 0.0f ? 0.0f : v);
}
}  // namespace

void 游戏设置::on_create() {
  if (!脚本) 脚本 = eng::Ref<游戏设置>(this);
  平台 = 发布平台;
  当前版本 = 版本;
  打开调试模式 = 调试模式;
  if (!读取配置文件()) 保存配置文件();
  eng::engine().scene_loaded.add(this, this, [this](int i) { 场景加载完成(i); });
}

void 游戏设置::on_destroy() {
  if (eng::Engine* e = eng::Engine::current()) e->scene_loaded.remove(this, this);
  if (脚本.get() == this) 脚本.reset();
}

void 游戏设置::场景加载完成(int index) { 切换场景事件.raise(index); }

std::string 游戏设置::模式场景名称(int mode) {
  switch (mode) {
    case 0: return "冒险模式";
    case 1: return "无尽模式";
    case 2: return "防御模式";
    case 3: return "测试模式";
    case 4: return "无尽梦魇";
    case 5: return "多人模式_无尽";
    default: return "";
  }
}

::游戏模式 游戏设置::按钮对应模式(int i) {
  switch (i) {
    case 1: return ::游戏模式::冒险模式;
    case 3: return ::游戏模式::防御模式;
    case 4: return ::游戏模式::自定义模式;
    case 5: return ::游戏模式::无尽梦魇;
    case 6: return ::游戏模式::多人模式_无尽;
    // Button 2 lands here, as does any unlisted number such as 0 or 7.
    default: return ::游戏模式::无尽模式;
  }
}

void 游戏设置::返回主菜单() { eng::engine().load_scene(1); }

void 游戏设置::退出游戏() { eng::engine().request_quit(); }

void 游戏设置::游戏结束执行事件() {
  // Listeners of the global event run first and stay subscribed; the in-run list is emptied after
  // its raise, so its listeners must subscribe again for the next run.
  游戏结束事件_全局事件.raise();
  游戏结束事件_游戏内事件.raise();
  游戏结束事件_游戏内事件.clear();
}

void 游戏设置::切换画质(int 等级) { eng::screen::set_quality_level(等级); }

void 游戏设置::修改分辨率(int w, int h, bool 全屏) { eng::screen::set_resolution(w, h, 全屏); }

void 游戏设置::设置音乐大小(float val) {
  音乐音量 = 音量值(val);
  保存配置文件();
}

void 游戏设置::设置音效大小(float val) {
  音效音量 = 音量值(val);
  保存配置文件();
}

void 游戏设置::设置主音量大小(float val) {
  主音量 = 音量值(val);
  保存配置文件();
}

void 游戏设置::修改名称(const std::string& name) {
  玩家名称 = name;
  保存配置文件();
}

void 游戏设置::保存配置文件() { 配置文件::保存(); }

bool 游戏设置::读取配置文件() { return 配置文件::读取(); }

void 游戏设置::重置为初始值() {
  玩家名称 = "匿名";
  属性刷新频率 = 1.0f;
  平台 = ::发布平台::PC;
  标准帧率 = 60.0f;
  主音量 = 0.6f;
  音效音量 = 1.0f;
  音乐音量 = 1.0f;
  解锁区块价格 = 300;
  区块大小 = 16;
  当前版本 = STEELSWARM_VERSION;
  游戏模式 = ::游戏模式::冒险模式;
  打开调试模式 = false;
  连接状态 = false;
  连接中 = true;
  公告.clear();
  最新版本.clear();
  黑名单 = false;
  伤害显示 = 伤害显示_ns::显示类型::实时;
  切换场景事件.clear();
  开始游戏事件_全局事件.clear();
  游戏结束事件_全局事件.clear();
  游戏结束事件_游戏内事件.clear();
}
