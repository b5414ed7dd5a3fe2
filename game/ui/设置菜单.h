// The in-run settings menu, which is also the pause menu: volumes, screen
// resolution and full screen, quality, view distance, the damage-number
// mode, the interact key, and resume / restart / main menu / ending the run
// by choice. Every change is written to the settings file at once.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class Animator;
}

class 设置菜单 : public eng::Comp<设置菜单> {
 public:
  static inline eng::Ref<设置菜单> 脚本;

  /// The panel (its animator's bool "是否打开").
  eng::Ref<eng::Object> 菜单;
  /// A dark layer under the open menu that takes the clicks beside it (optional).
  eng::Ref<eng::Object> 遮罩;
  /// Buttons named "低", "中", "高".
  std::vector<eng::Ref<eng::Object>> 画质按钮;
  std::vector<eng::Ref<eng::Object>> 视野按钮;
  /// Volume groups, each with a child "Slider" and a child "进度显示".
  eng::Ref<eng::Object> 主音量;
  eng::Ref<eng::Object> 音乐;
  eng::Ref<eng::Object> 音效;
  /// Dropdowns: damage numbers ("无", "整合", "实时") and the resolution.
  eng::Ref<eng::Object> 伤害显示开关;
  eng::Ref<eng::Object> 分辨率选择;
  /// Buttons with a child "Text": full screen on/off, the interact key.
  eng::Ref<eng::Object> 全屏开关;
  eng::Ref<eng::Object> 交互按键;
  /// An optional animator with the bool "激活", set while the menu is open.
  eng::Ref<eng::Animator> anim;

  /// Quality level of each button "低", "中", "高", and the view distance of each.
  static constexpr int k画质等级[3] = {0, 2, 5};
  static constexpr float k视野距离[3] = {6, 9, 12};
  static constexpr const char* k档位名称[3] = {"低", "中", "高"};
  static constexpr const char* k伤害显示选项[3] = {"无", "整合", "实时"};
  static constexpr const char* k分辨率选项[3] = {"1920×1080", "1280×720", "800×480"};

  void on_create() override;
  void on_destroy() override;
  void on_disable() override;
  /// Waits for the new interact key while one is being chosen.
  void on_frame() override;

  void 打开UI();
  /// Closes the menu only (a panel opened over it stays).
  void 关闭UI();
  void 按钮_画质按钮(int 等级);
  /// The damage-number mode from its dropdown.
  void 按钮_伤害显示();
  /// Dropdown value 0 → 1920 × 1080, 1 → 1280 × 720, 2 → 800 × 480.
  void 按钮_修改分辨率(int 选项);
  void 按钮_全屏();
  void 按钮_视野按钮(float 距离);
  void 滑动条_主音量();
  void 滑动条_音乐();
  void 滑动条_音效();
  void 按钮_继续游戏();
  void 按钮_重新开始();
  void 按钮_返回菜单();
  /// Asks "确认返回菜单" / "确定终结自己结算游戏吗?"; OK ends the run (自杀).
  void 自杀结束游戏();
  /// Ends the run now: a final 999999 corrosion hit on the player, the menu
  /// closes, the end of the run. Nothing when this run has already ended.
  void 自杀();
  /// The next key pressed becomes the interact key; Escape keeps the old one.
  void 按钮_修改交互按键();
  bool 正在绑定按键() const { return 正在绑定_; }

  /// Shows the current settings on every control.
  void 刷新显示();
  /// Marks the button of 组 named 名称: not interactable, image and text tinted (255, 110, 110);
  /// the others interactable and untinted (white).
  static void 外观变化(const std::vector<eng::Ref<eng::Object>>& 组, const std::string& 名称);
  /// The name of the quality button for a level and of the view button for a distance.
  static const char* 画质档位(int 等级);
  static const char* 视野档位(float 距离);

 private:
  void 滑动条(const eng::Ref<eng::Object>& 组, void (*设置)(float));
  static void 显示进度(const eng::Ref<eng::Object>& 组, float v);
  static void 设置滑块(const eng::Ref<eng::Object>& 组, float v);
  void 显示全屏();
  void 显示交互按键();
  void 结束绑定();
  bool 正在绑定_ = false;
};
