// Weapon slots: the mounting points on a vehicle. A slot on the player's
// vehicle (main weapon) or on an allied wingman holds at most one turret and
// one chip, both created from the item catalogue by ID. It links its turret
// to its owner (upkeep and attack speed), adds up its chip's parameters
// every attribute period and hands the sum to its attack patterns and its
// own target search, and shows the installed weapon's name on screen.
//
// Slot objects carry the tag "武器槽". A slot template puts the 武器槽
// component on a child of the vehicle's body (the vehicle is the slot's
// grandparent), optionally with a 自动寻敌 component (the slot's own search,
// started disabled or enabled as its base) and a sprite renderer (the marker
// shown while a weapon is selected in the item bar).
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "game/combat/炮台基础.h"
#include "game/combat/炮台升级芯片_基础.h"
#include "game/combat/攻击方式接口.h"
#include "game/combat/芯片强化参数.h"
#include "game/core/配件类.h"

class 自动寻敌;
class 属性加成;
class 武器槽;
namespace eng {
class SpriteRenderer;
}

/// The kind of a slot.
enum class 武器槽类型 : int {
  /// On the player's vehicle.
  主武器 = 0,
  /// On an allied wingman.
  僚机武器 = 1,
};

/// What a wingman slot asks of its wingman's attributes: the wingman's attributes component
/// implements it (the slot finds it among the wingman's components).
class 僚机武器槽宿主接口 {
 public:
  virtual ~僚机武器槽宿主接口() = default;
  /// The wingman's bonus record of this period (null when it has none).
  virtual 属性加成* 宿主_属性加成() = 0;
  /// The wingman's attack speed.
  virtual float 宿主_攻击速度() const = 0;
  /// The slot joins the wingman's slot list.
  virtual void 宿主_登记武器槽(eng::Ref<武器槽> 槽) = 0;
};

/// The chip records come from 芯片周期: 基础参数 (set with the template), 修改中参数 (this
/// period's running sum) and 修改后参数 (the live record handed to the attack patterns).
class 武器槽 : public eng::Comp<武器槽>,
              public 芯片周期,
              public 武器槽接口,
              public 炮台供能接口,
              public 芯片注册接口 {
 public:
  武器槽类型 类型 = 武器槽类型::主武器;
  /// Name label template (an object with a text; its child "芯片" lists the chips).
  eng::Ref<eng::Object> 名称显示样式;
  /// The vehicle (the slot's grandparent), once the side check passed.
  eng::Ref<eng::Object> 自身载具;
  /// The wingman's attributes (wingman slots).
  eng::Ref<eng::Component> 属性;
  /// Catalogue ID installed at start, if the catalogue has it (0: none).
  int 初始炮台ID = 0;
  /// The slot's name label instance.
  eng::Ref<eng::Object> 名称显示;
  /// The turret position this slot takes.
  配件部位 部位 = 配件部位::攻击A;
  /// Slot marker.
  eng::Ref<eng::SpriteRenderer> sR;
  /// Chips that registered in the last period.
  std::vector<eng::Ref<eng::Object>> 芯片组;
  /// Chips registering in the current period.
  std::vector<eng::Ref<eng::Object>> 芯片组_收集;
  /// Installed turret (its object name is its catalogue ID in decimal).
  eng::Ref<eng::Object> 当前武器;
  /// Catalogue ID of the installed turret (0: none).
  int 当前武器ID = 0;
  /// The slot's own target search.
  eng::Ref<自动寻敌> 寻敌;
  /// Its on-screen slot button.
  eng::Ref<eng::Object> 武器槽UI;

  /// All live main weapon slots of the run (destroyed entries are skipped by readers and
  /// removed when a slot goes).
  static inline std::vector<eng::Ref<武器槽>> 主武器槽;
  /// All live wingman weapon slots of the run.
  static inline std::vector<eng::Ref<武器槽>> 僚机武器槽;
  /// The item drop's hook (it belongs to the economy; unset it does nothing): a replaced
  /// chip lying down as an item of its ID at a point. Whether a weapon is picked up in the
  /// item bar and the weapon list's redraw come through the presentation port.
  static inline std::function<void(int ID, eng::Vec3 位置)> 掉落芯片;

  /// Empties both lists (run start).
  static void 清空武器槽列表();
  /// The live slots of a list, in list order.
  static std::vector<武器槽*> 存活武器槽(const std::vector<eng::Ref<武器槽>>& 列表);

  武器槽() = default;
  /// Copies the template settings (kind, position, base parameters, label template,
  /// initial ID); a copy starts empty.
  武器槽(const 武器槽& o);

  void on_first_run() override;
  void on_late_frame() override;
  void on_destroy() override;

  /// Installs the turret of catalogue row ID, replacing the current one. Nothing when the
  /// row or its template is missing (the current turret stays).
  bool 安装炮台(int ID);
  /// Installs the chip of row ID; the chip already in the slot drops to the ground as an
  /// item of its ID. Nothing when the row or its template is missing.
  bool 安装芯片(int ID);
  /// Replaces the current turret by 物体, an existing weapon (no "初始化" is sent): destroys
  /// the current one, attaches 物体 keeping its local scale at local position zero with the
  /// slot's angles, names it ID and refreshes the label. Used by weapon boxes.
  void 替换炮台(eng::Object& 物体, int ID);
  /// Whether the catalogue row ID can go into this slot: a turret of the slot's position,
  /// or any chip.
  bool 可安装(int ID) const;
  /// The chip cycle of one attribute period.
  void 初始化芯片参数();
  /// The label: name of the installed turret, the chip entries, placed at the slot.
  void 刷新显示();

  // 武器槽接口
  std::shared_ptr<芯片强化参数> set芯片强化参数() override { return 修改后参数; }
  void 事件(const 炮台攻击事件& 事件) override;
  // 芯片注册接口
  void 芯片注册(eng::Object& 芯片, const 芯片强化参数& 参数) override;
  // 炮台供能接口
  bool 槽_主武器() const override { return 类型 == 武器槽类型::主武器; }
  属性加成* 槽_僚机加成() override;
  float 槽_僚机攻击速度() const override;

  /// The first live chip of 芯片组 (or null).
  eng::Object* 当前芯片() const;

 private:
  eng::Object* 创建配件(int ID);
  void 从列表移除();
  eng::TimerId 周期计时_ = 0;
  bool 已登记_ = false;
};
