// The variant panel: the variants of one base vehicle (base, base + 1, …),
// the chosen one's name, description, icon, stat bars, skill and its weapon
// slots counted by position (manually aimed and self-aiming apart), and the
// start button. At its creation it fills the slot icon table when that is
// still empty.
//
// A stat bar has the children "进度" (fill) and "Text"; the skill field the
// children "图标" and "描述" (the skill's name, then what it does, from the
// panel's skill list by vehicle ID, a variant falling back to its base
// vehicle's entry); a slot row of 炮台列表 the children "图标",
// "Text" (count), "自瞄" and "名称". Rows are as in the base-vehicle panel,
// plus a child "选中显示".
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/core/武器图标数据.h"
#include "game/core/配件类.h"

namespace eng {
class UiText;
class UiImage;
}

class 选择机型皮肤 : public eng::Comp<选择机型皮肤> {
 public:
  /// A vehicle's active skill as the panel shows it.
  struct 技能说明 {
    /// Vehicle ID.
    int ID = 0;
    std::string 名称;
    std::string 描述;
    /// Icon resource path (empty: none).
    std::string 图标;
  };

  static inline constexpr const char* k标志 = "皮肤选择UI";
  /// At most this many variants per base vehicle.
  static constexpr int k最多变体 = 100;

  eng::Ref<eng::Object> 列表;
  eng::Ref<eng::Object> 生命;
  eng::Ref<eng::Object> 能量;
  eng::Ref<eng::Object> 能量生成;
  eng::Ref<eng::Object> 移速;
  eng::Ref<eng::Object> 攻击;
  eng::Ref<eng::Object> 技能;
  eng::Ref<eng::Object> 炮台列表;
  eng::Ref<eng::UiText> 名称;
  eng::Ref<eng::UiText> 描述;
  eng::Ref<eng::UiImage> 图标;
  eng::Ref<eng::Animator> anim;
  /// The visible part, shown while the flag is on (none: the animator alone shows it).
  eng::Ref<eng::Object> 面板;
  /// The "载具未解锁" confirmation panel.
  eng::Ref<eng::Object> 未解锁面板;
  /// Icons of the slot positions, entered with the panel.
  std::vector<武器图标数据> 武器槽数据;
  /// The base vehicle shown.
  int 选择机型ID = 0;
  /// The variant pressed last.
  int 选中ID = 0;

  static inline eng::Ref<选择机型皮肤> 脚本;

  void on_create() override;
  void on_destroy() override;

  /// Flag on, the variants of the base vehicle, then the first row selected.
  void 打开UI(int 基础ID);
  /// A locked variant shows its unlock condition; another shows its details and is marked.
  void 选择机型(eng::Object& 行);
  /// The details of a vehicle; it becomes the chosen vehicle.
  void 选择机型(int ID);
  /// Starts the run with the chosen vehicle.
  void 开始游戏();
  void 按钮_返回();

  /// The skill of a vehicle as its template carries it (the skill on its part "机型");
  /// none for a vehicle without a template or without a skill.
  static std::optional<技能说明> 查找技能(int ID);
  /// The skill field's text: the name highlighted, then the description.
  static std::string 技能文字(const 技能说明& 技能);

  /// The name of a slot position.
  static const char* 部位名称(配件部位 部位);
  /// The slot icon table's entries: a default one for each position, then the given ones
  /// over them; only when the table is empty.
  static void 填充武器槽图标数据(const std::vector<武器图标数据>& 数据);
};
