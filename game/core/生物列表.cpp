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
  if (auto* list = 列表(item->tag())) std::erase(*list, eng::Ref<eng::Object>(item));
}

eng::Object* 生物列表::寻敌(eng::Vec3 pos, float /*半径*/, std::vector<eng::Ref<eng::Object>>& 列表) {
  eng::Object* best = nullptr;
  float best_distance = 最大寻敌距离;
  // Compact in place: live entries move down to `keep`, destroyed ones drop out.
  size_t keep = 0;
  for (size_t i = 0; i < 列表.size(); ++i) {
    eng::Object* o = 列表[i].get();
    if (!o || o->destroyed_pending()) continue;
    if (keep != i) 列表[keep] = 列表[i];
    ++keep;
    float d = eng::distance(pos, o->position());
    if (d < best_distance) {
      best_distance = d;
      best = o;
    }
  }
  列表.resize(keep);
  return best;
}

eng::Object* 生物列表::寻敌(eng::Object* 当前, float 半径) {
  if (!当前) return nullptr;
  if (当前->has_tag("敌人")) return 寻敌(当前->position(), 半径, 友方列表);
  if (当前->has_tag("友方")) return 寻敌(当前->position(), 半径, 敌人列表);
  return nullptr;
}
