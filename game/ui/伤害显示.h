// Floating damage and heal numbers. Every receiver of a hit asks for one
// through 伤害显示_生成::生成 with the amount after the damage calculation;
// the setting 游戏设置::伤害显示 picks the style: 无 shows nothing, 实时 one
// number per hit with a small random offset, 整合 one number per target that
// shows the running total until it ends. Negative amounts are heals.
//
// A number is a label on the screen canvas "伤害显示列表" that follows its
// world point, drifts up and fades, then ends after 显示的时间 seconds.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ui_widgets.h"
#include "game/core/伤害参数类.h"
#include "game/core/游戏设置.h"

class 伤害显示 : public eng::Comp<伤害显示> {
 public:
  using 显示类型 = 伤害显示_ns::显示类型;

  /// How long a number shows, s; restarted by every update in style 整合.
  float 显示的时间 = 1;
  /// Upward drift, world units per second.
  float 滑动速度 = 1.5f;
  /// The label; when none, the first label at or below this object.
  eng::Ref<eng::UiText> t;

  /// Shows 伤害量 of 类型 at the world point 坐标, with a random screen offset
  /// ([−30, 30) × [−10, 10) pixels) when 随机位置; starts the number afresh.
  void 显示(int 伤害量, 伤害参数类型 类型, eng::Vec3 坐标, bool 随机位置);
  /// The end of the number: it leaves its target's running total and goes
  /// back to the object cache. Runs once.
  void 结束();

  int 数值() const { return 数值_; }
  eng::Vec3 坐标() const { return 坐标_; }
  eng::Vec2 偏移() const { return 偏移_; }
  float 已显示时间() const { return 已显示时间_; }
  bool 已结束() const { return 已结束_; }

  /// The label text: a heal is "<color=#25DD20>" + |amount| + "</color>\n ",
  /// a hit its amount, and a hit of 0 or less "抵挡" (physical) or "免疫".
  static std::string 文本(int 伤害量, 伤害参数类型 类型);
  /// Heal green (37, 211, 32), else the colour of the damage type.
  static eng::Color 颜色(int 伤害量, 伤害参数类型 类型);
  /// 5 × the number of characters of the amount (its sign counts) + 25.
  static int 字号(int 伤害量);

  void on_frame() override;
  void on_late_frame() override;

 private:
  void 放置();
  eng::UiText* 标签();

  int 数值_ = 0;
  eng::Vec3 坐标_;
  eng::Vec2 偏移_;
  float 已显示时间_ = 0;
  bool 已结束_ = false;
  eng::Color 基础颜色_;
};

/// Where damage numbers are requested, and the running totals of style 整合.
class 伤害显示_生成 {
 public:
  /// A target's running total and the number that shows it.
  struct 伤害 {
    eng::Ref<::伤害显示> 伤害显示;
    int32_t 数值 = 0;
  };
  /// Running totals by target (the object's generational handle, so a new
  /// object never inherits an old total); an entry leaves when its number
  /// ends. Kept per engine.
  static std::map<uint64_t, 伤害>& dic();

  /// Requests a number of val (negative: a heal) of 类型 at the world point pos
  /// for 目标, in the style 游戏设置::伤害显示. A null 目标 gets a number of its own.
  static void 生成(int val, 伤害参数类型 类型, eng::Vec3 pos, eng::Object* 目标);

  /// The number showing 目标's running total, or null.
  static ::伤害显示* 当前显示(const eng::Object* 目标);
  /// The screen canvas the numbers live under, created when missing.
  static eng::Object* 容器();
  /// Forgets every running total (the numbers shown go on until they end).
  static void 清空();

  /// Template of a number; when undefined, numbers are built as plain labels.
  static constexpr const char* kTemplate = "UI/伤害显示";
  static constexpr const char* kContainerName = "伤害显示列表";

 private:
  friend class ::伤害显示;
  static ::伤害显示* 新显示();
  static void 显示结束(const ::伤害显示* 显示);
  struct 状态;
  static 状态& 本引擎();
};
