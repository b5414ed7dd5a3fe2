// A chest standing on the map: the player drives into it, the shared chest
// panel shows its price beside it, and the interaction key (or the panel's
// button) opens it for that many materials. It spills one item of each of its
// pools as crates and is gone a tenth of a second later.
//
// A chest placed by a map block gets its picture, pools and price from the
// block (设置属性); one placed without settings takes its grade's row, with
// the price varied by up to a tenth either way. The panel is shared by every
// chest of the scene and belongs to the last one entered.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/core/宝箱参数类.h"
#include "game/core/物品池类型.h"

namespace eng {
class UiButton;
class UiText;
class Volume;
}  // namespace eng

class 宝箱 : public eng::Comp<宝箱> {
 public:
  /// Where the shared panel is: beside the management panel, which is scaled
  /// away while closed, so the prompt shows during play.
  static constexpr const char* 信息显示路径 = "Canvas/UI/宝箱信息UI";
  /// The panel parked off screen (local position).
  static constexpr eng::Vec3 关闭位置{5000, 5000, 0};
  /// Push given to the spilled crates.
  static constexpr float 掉落推力 = 3;

  /// The grade, used when the chest was placed without settings.
  宝箱等级类型 类型 = 宝箱等级类型::低级;
  /// Picture (resource path).
  std::string 宝箱图片;
  /// Pools opened, one item each, in order.
  std::vector<物品池类型> 物品池;
  /// Price in materials.
  int 花费 = 1000;
  /// 设置属性 ran: picture, pools and price are the block's, whatever the picture.
  bool 已配置 = false;
  /// The player stands in the chest's trigger volume.
  bool 是否启用 = false;

  /// The chest the player entered last.
  static inline eng::Ref<eng::Object> 进入的物体;
  static inline eng::Ref<eng::Object> 信息显示;
  static inline eng::Ref<eng::UiButton> 按钮;
  /// The panel's child "花费".
  static inline eng::Ref<eng::UiText> 花费信息;

  /// Set by the block that places the chest.
  void 设置属性(std::string 宝箱图片, std::vector<物品池类型> 物品池, int 花费);
  /// Opens the chest when it is the one entered and the player can pay; nothing otherwise.
  void 解锁();

  void on_create() override;
  void on_first_run() override;
  void on_frame() override;
  void on_destroy() override;
  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;
  void on_trigger_exit(eng::Volume& self, eng::Volume& other) override;

  /// Finds the scene's shared panel when the handle is empty; false without one.
  static bool 找到面板();
  /// Moves the shared panel off screen.
  static void 隐藏面板();
  /// The button text: "解锁" on touch, else "解锁(" + the interaction key's name + ")".
  static std::string 按钮文字(const std::string& 动作);

 private:
  void 跟随();
  bool 已打开_ = false;
};
