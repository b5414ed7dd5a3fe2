// The live creatures by side, which every target search looks through, and
// each side's top-priority target. The lists own nothing: a destroyed entry
// stays until a search prunes it. The searches of the live lists go through a
// grid per list (生物网格), so they look at the creatures near their centre.
#pragma once
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/生物网格.h"

class 生物列表 : public eng::Comp<生物列表> {
 public:
  /// Objects tagged "敌人".
  std::vector<eng::Ref<eng::Object>> 敌人列表;
  /// Objects tagged "Player" or "友方".
  std::vector<eng::Ref<eng::Object>> 友方列表;
  /// Objects tagged "建筑".
  std::vector<eng::Ref<eng::Object>> 建筑列表;
  /// The enemy that searches for enemies prefer (may be empty).
  eng::Ref<eng::Object> 敌人最优先;
  /// The friendly target that searches for friendlies prefer; the player once a run scene loads.
  eng::Ref<eng::Object> 友方最优先;

  /// The first instance created; later ones keep working on their own fields only.
  static inline eng::Ref<生物列表> 脚本;

  /// Scans farther than this find nothing.
  static constexpr float 最大寻敌距离 = 999.0f;

  void on_create() override;
  void on_first_run() override;
  void on_destroy() override;

  /// Appends item to the list of its tag, once; other tags (or none) are ignored.
  void 添加生物(eng::Object* item);
  /// Takes item out of the list of its tag (the player leaving 友方列表 when it dies or the run ends).
  void 移除生物(eng::Object* item);
  /// The list for a tag ("敌人", "Player"/"友方", "建筑"), or none.
  std::vector<eng::Ref<eng::Object>>* 列表(std::string_view 标签);

  /// The nearest live entry of 列表 closer than 999 units to pos (半径 does not limit it).
  /// Scans in list order, removing destroyed entries on the way; among equal distances
  /// the earlier entry wins.
  static eng::Object* 寻敌(eng::Vec3 pos, float 半径, std::vector<eng::Ref<eng::Object>>& 列表);
  /// The nearest opponent of 当前 by its tag: "敌人" searches 友方列表, "友方" searches 敌人列表,
  /// anything else finds none.
  eng::Object* 寻敌(eng::Object* 当前, float 半径);

  /// The nearest entry of 列表 strictly closer to 中心 than 最近距离, as 生物网格::最近 says,
  /// through the list's grid when 列表 is one of the live lists.
  static void 最近(std::vector<eng::Ref<eng::Object>>& 列表, eng::Vec3 中心, bool 平面, 生物网格::剔除 方式,
                   float& 最近距离, eng::Object*& 最近);
  /// The live entries of 列表 other than 除外 strictly within 半径 of 中心 in the plane, in list order.
  static std::vector<eng::Ref<eng::Object>> 范围内(const std::vector<eng::Ref<eng::Object>>& 列表, eng::Vec2 中心,
                                                  float 半径, const eng::Object* 除外 = nullptr);

 private:
  void 场景加载完成(int index);
  /// The grid of one of the live lists; none for any other list.
  static 生物网格* 网格(const std::vector<eng::Ref<eng::Object>>& 列表);

  生物网格 敌人网格_, 友方网格_, 建筑网格_;
};
