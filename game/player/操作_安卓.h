// Touch input: two on-screen joysticks. The left stick writes the movement
// direction, the right one the aim; tapping an item crate makes it fly to the
// player. On PC with the android platform chosen, the left mouse button
// stands in for a finger while no real touch is down.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/机型参数类.h"

namespace eng {
class UiText;
}

/// A joystick background shown for one control mode.
struct 载具操作模式 {
  操作模式 模式 = 操作模式::经典;
  eng::Ref<eng::Object> 摇杆背景;
};

/// One stick's capture state, in screen pixels.
struct 摇杆 {
  eng::Vec2 坐标;  // centre
  float 大小 = 300;
  float 倍率 = 1;
  eng::Vec2 min, max;  // capture box
  bool 启动 = false;   // holds a touch
  int64_t 触摸ID = -1;

  /// Box = centre ± size / 2.
  void 计算范围();
  bool 包含(eng::Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  /// Captures a free touch in the box (never one held by 另一个), releases a finger that ended
  /// or vanished; the normalised direction from the centre to the holding finger, or zero.
  eng::Vec3 读取(const std::vector<eng::Touch>& touches, const 摇杆* 另一个, eng::Vec2* 触点 = nullptr);
};

class 操作_安卓 : public eng::Comp<操作_安卓> {
 public:
  static inline eng::Ref<操作_安卓> 脚本;
  /// The finger ID the left mouse button uses when it stands in for a touch.
  static constexpr int64_t 鼠标手指 = -100;

  eng::Ref<eng::Object> 主摄像机;
  /// The joystick overlay.
  eng::Ref<eng::Object> 虚拟摇杆;
  std::vector<载具操作模式> 操作模式对应背景;
  std::vector<eng::Ref<eng::Object>> 非安卓模式下关闭;
  float 左摇杆倍率 = 1, 右摇杆倍率 = 1;
  eng::Ref<eng::Object> 左摇杆, 右摇杆;
  eng::Ref<eng::Object> 左摇杆_杆, 右摇杆_杆;
  eng::Ref<eng::UiText> 测试_触摸点数, 测试_触摸坐标;
  摇杆 左, 右;

  void on_create() override;
  void on_enable() override;
  void on_destroy() override;
  void on_frame() override;

  void 切换场景事件(int level);
  /// Centres, sizes and scales of the sticks from their bases on screen.
  void 摇杆初始化();
  void 计算摇杆范围();
  void 刷新分辨率重置摇杆() { 摇杆初始化(); }
  /// The touches this frame, with the left mouse button as a finger when no real touch is down.
  static std::vector<eng::Touch> 当前触摸();
  /// Crates under any touch start flying to the player.
  static void 拾取物品(const std::vector<eng::Touch>& touches);

 private:
  /// Moves a knob toward centre + shown direction × min(distance, size / 3).
  void 摇杆UI方向(eng::Object* 杆, const 摇杆& s, eng::Vec2 触点, eng::Vec3 方向, bool 左摇杆);
  bool 已注册_ = false;
};
