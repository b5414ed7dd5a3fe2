// Process-wide settings and run state: the player's name, volumes, mode,
// platform, version, the reference frame rate and attribute period, the
// connection flags, four global events, and the start and end of runs.
#pragma once
#include <atomic>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

enum class 游戏模式 : int { 冒险模式 = 0, 无尽模式 = 1, 防御模式 = 2, 自定义模式 = 3, 无尽梦魇 = 4, 多人模式_无尽 = 5 };
enum class 发布平台 : int { PC = 0, 安卓 = 1 };

/// How damage numbers are shown (nested in the damage display).
namespace 伤害显示_ns {
enum class 显示类型 : int { 无 = 0, 整合 = 1, 实时 = 2 };
}

/// Event with one int argument (the scene-switch event).
using 带参事件_Int = eng::Event<int>;
/// Parameterless event.
using 全局事件 = eng::Event<>;

class 游戏设置 : public eng::Comp<游戏设置> {
 public:
  // ---- static settings, with their values at program start ----
  static inline std::string 玩家名称 = "匿名";
  static inline float 属性刷新频率 = 1.0f;
  static inline ::发布平台 平台 = ::发布平台::PC;
  static inline float 标准帧率 = 60.0f;
  static inline float 主音量 = 0.6f;
  static inline float 音效音量 = 1.0f;
  static inline float 音乐音量 = 1.0f;
  static inline int 解锁区块价格 = 300;
  static inline int 区块大小 = 16;
  /// The build's version: the one number the menu, the records and the server all see.
  static inline std::string 当前版本 = STEELSWARM_VERSION;
  static inline ::游戏模式 游戏模式 = ::游戏模式::冒险模式;
  static inline bool 打开调试模式 = false;
  static inline std::atomic<bool> 连接状态{false};
  static inline std::atomic<bool> 连接中{true};
  static inline std::string 公告;
  static inline std::string 最新版本;
  static inline bool 黑名单 = false;
  static inline 伤害显示_ns::显示类型 伤害显示 = 伤害显示_ns::显示类型::实时;
  static inline 带参事件_Int 切换场景事件;
  static inline 全局事件 开始游戏事件_全局事件;
  static inline 全局事件 游戏结束事件_全局事件;
  static inline 全局事件 游戏结束事件_游戏内事件;

  // ---- editor values, copied into the statics at creation ----
  ::发布平台 发布平台 = ::发布平台::PC;
  std::string 版本 = STEELSWARM_VERSION;
  bool 调试模式 = false;

  static inline eng::Ref<游戏设置> 脚本;
  /// The kept-alive object that holds the settings and the other process-wide systems
  /// (catalogue, event bus, shop, achievements): where messages for those systems go.
  /// Null before the boot scene made it.
  static eng::Object* 系统物体() {
    游戏设置* s = 脚本.get();
    return s ? &s->object() : nullptr;
  }

  void on_create() override;
  void on_destroy() override;

  // ---- operations (all static) ----
  // The run start (开始游戏, 重新开始) touches every subsystem, so it is defined
  // above them, in game/run/开始游戏.cpp.
  static void 开始游戏();
  static void 开始游戏(int 场景);  // no effect
  static void 重新开始();
  static void 返回主菜单();
  static void 退出游戏();
  static void 游戏结束执行事件();
  static void 切换画质(int 等级);
  static void 修改分辨率(int w, int h, bool 全屏);
  static void 设置音乐大小(float val);
  static void 设置音效大小(float val);
  static void 设置主音量大小(float val);
  static void 修改名称(const std::string& name);
  static void 保存配置文件();
  static bool 读取配置文件();

  /// The scene loaded for a mode; empty for a value outside 0–5.
  static std::string 模式场景名称(int mode);
  /// The mode-selection menu's mapping from button number to mode.
  static ::游戏模式 按钮对应模式(int i);
  /// Program-start values of every static (tests and a fresh process).
  static void 重置为初始值();

 private:
  void 场景加载完成(int index);
};
