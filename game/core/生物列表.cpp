/*
 * Sorts creatures into three lists by tag and answers nearest and in-range searches over them. The
 * first instance created becomes the shared one, and searches of its lists go through its grids;
 * other vectors are scanned entry by entry. The grid is picked by the list's address, so even an
 * exact copy of a live list gets the scan.
 */
#include "game/core/生物列表.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/core/游戏设置.h"
#include "game/core/玩家物体.h"

void 生物列表::on_create() {
  if (!脚本) 脚本 = eng::Ref<生物列表>(this);
  游戏设置::切换场景事件.add(this, this, [this](int i) { 场景加载完成(i); });
}

void 生物列表::on_first_run() {
  添加生物(玩家::物体());
  // A list placed in a scene hands its priority targets to the live lists.
  if (生物列表* live = 脚本.get(); live && live != this) {
    live->敌人最优先 = 敌人最优先;
    live->友方最优先 = 友方最优先;
  }
}

void 生物列表::on_destroy() {
  游戏设置::切换场景事件.remove(this, this);
  if (脚本.get() == this) 脚本.reset();
}

void 生物列表::场景加载完成(int index) {
  // 返回主菜单 loads scene 1, so the menu never sets a target; one already present is kept.
  if (index > 1 && !友方最优先) 友方最优先 = eng::Ref<eng::Object>(玩家::物体());
}

std::vector<eng::Ref<eng::Object>>* 生物列表::列表(std::string_view 标签) {
  if (标签 == "敌人") return &敌人列表;
  if (标签 == "Player" || 标签 == "友方") return &友方列表;
  if (标签 == "建筑") return &建筑列表;
  return nullptr;
}

void 生物列表::添加生物(eng::Object* item) {
  if (!item) return;
  auto* list = 列表(item->tag());
  if (!list) return;
  eng::Ref<eng::Object> r(item);
  if (std::find(list->begin(), list->end(), r) == list->end()) list->push_back(r);
}

void 生物列表::移除生物(eng::Object* item) {
  if (!item) return;
  // The tag held now picks the list: if it changed since the creature was added, the old entry
  // stays behind.
  if (auto* list = 列表(item->tag())) std::erase(*list, eng::Ref<eng::Object>(item));
}

生物网格* 生物列表::网格(const std::vector<eng::Ref<eng::Object>>& 列表) {
  生物列表* live = 脚本.get();
  if (!live) return nullptr;
  if (&列表 == &live->敌人列表) return &live->敌人网格_;
  if (&列表 == &live->友方列表) return &live->友方网格_;
  if (&列表 == &live->建筑列表) return &live->建筑网格_;
  return nullptr;
}

void 生物列表::最近(std::vector<eng::Ref<eng::Object>>& 列表, eng::Vec3 中心, bool 平面, 生物网格::剔除 方式,
                    float& 最近距离, eng::Object*& 最近) {
  if (生物网格* g = 网格(列表)) g->最近(列表, 中心, 平面, 方式, 最近距离, 最近);
  else 生物网格::逐个最近(列表, 中心, 平面, 方式, 最近距离, 最近);
}

std::vector<eng::Ref<eng::Object>> 生物列表::范围内(const std::vector<eng::Ref<eng::Object>>& 列表, eng::Vec2 中心,
                                                    float 半径, const eng::Object* 除外) {
  std::vector<eng::Ref<eng::Object>> 结果;
  if (生物网格* g = 网格(列表)) g->范围内(列表, 中心, 半径, 除外, 结果);
  else 生物网格::逐个范围内(列表, 中心, 半径, 除外, 结果);
  return 结果;
}

eng::Object* 生物列表::寻敌(eng::Vec3 pos, float /*半径*/, std::vector<eng::Ref<eng::Object>>& 列表) {
  eng::Object* best = nullptr;
  // Goes in as the search limit, so an entry exactly 999 away is not found and best stays null.
  float best_distance = 最大寻敌距离;
  最近(列表, pos, false, 生物网格::剔除::待销毁, best_distance, best);
  return best;
}

eng::Object* 生物列表::寻敌(eng::Object* 当前, float 半径) {
  if (!当前) return nullptr;
  if (当前->has_tag("敌人")) return 寻敌(当前->position(), 半径, 友方列表);
  if (当前->has_tag("友方")) return 寻敌(当前->position(), 半径, 敌人列表);
  return nullptr;
}
