// Panels and management mode. One panel is open at a time; while one is open
// the game is in management mode (the vehicle's slots are shown) and paused,
// except in multiplayer endless. Tab opens the management panel, Escape the
// pause menu (or closes the open panel, never the death panel); in debug mode
// L slides the debug menu in and out and B raises the difficulty.
//
// The manager lives for the whole process. At every scene load it forgets
// the open panel and finds the scene's panels by their paths below, unless
// they were set by hand.
#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

class UI管理 : public eng::Comp<UI管理> {
 public:
  static inline eng::Ref<UI管理> 脚本;
  /// A panel is open: management mode.
  static inline bool 是否打开UI = false;
  /// The open panel (the object carrying its animator).
  static inline eng::Ref<eng::Object> 当前面板;
  /// Raised when a panel opens while none was open, before it shows: the
  /// weapon list refreshes to its default content here.
  static inline eng::Event<> 打开界面事件;

  /// The in-run management panel, the pause menu, the death panel, the debug menu.
  eng::Ref<eng::Object> 游戏内容界面;
  eng::Ref<eng::Object> 菜单界面;
  eng::Ref<eng::Object> 死亡界面;
  eng::Ref<eng::Object> 作弊菜单;

  static constexpr const char* k游戏内容界面路径 = "Canvas/UI/界面";
  static constexpr const char* k菜单界面路径 = "Canvas/设置菜单";
  static constexpr const char* k作弊菜单路径 = "Canvas/作弊菜单";
  /// Local x of the debug menu parked off screen and shown.
  static constexpr float k作弊菜单收起X = 2000;
  static constexpr float k作弊菜单展开X = 776;

  /// Opens a panel, or closes it when it is the one open; another panel is ignored while one is open.
  static void 打开UI界面(eng::Object* panel);
  static void 关闭UI界面();
  /// Closes any open panel, then opens the death panel (and remembers it as such).
  static void 打开死亡界面(eng::Object* panel);
  /// The button binding: same as 打开UI界面.
  void 打开or关闭UI界面(eng::Object* panel);
  /// The debug keys (debug mode only): L moves the debug menu, B raises the difficulty by one.
  void 调试();
  /// The open panel is the death panel.
  static bool 死亡界面已打开();
  /// The keys are taken by something else (a key being rebound): Tab, Escape and the debug keys rest.
  static inline bool 按键占用 = false;
  /// Gives the keys back; they stay at rest for the rest of this frame, so
  /// the key that ended the taking does nothing more.
  static void 释放按键();
  /// Program-start values of the statics (tests and a fresh process).
  static void 重置为初始值();

  void on_create() override;
  void on_destroy() override;
  /// Keys, then the time scale: 0 while a panel is open, except in multiplayer endless; 1 otherwise.
  void on_frame() override;

 private:
  static void 设置面板(eng::Object* panel, bool open);
  void 场景加载完成();
  static bool 是死亡界面(const eng::Object* panel);
  static inline uint64_t 释放帧_ = UINT64_MAX;
};
