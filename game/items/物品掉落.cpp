#include "game/items/物品掉落.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/physics.h"
#include "game/core/字典.h"
#include "game/core/物品缓存.h"
#include "game/core/玩家物体.h"
#include "game/items/物品池.h"
#include "game/items/道具箱.h"

namespace {

/// The live drop container; none when the scene has none. A scene being torn
/// down has doomed it already, and the lookup skips doomed objects, so a table
/// that drops on its carrier's destruction stays quiet then.
eng::Object* 容器() { return eng::find(物品掉落::掉落物容器); }

}  // namespace

float 物品掉落::模式概率(float 概率, ::游戏模式 模式, 掉落方式类型 方式) {
  switch (模式) {
    case ::游戏模式::无尽梦魇: return 概率 * 0.5f;
    case ::游戏模式::无尽模式: return 概率 / 1.5f;
    case ::游戏模式::防御模式: return 方式 == 掉落方式类型::触发 ? 概率 : 0.0f;
    default: return 概率;
  }
}

float 物品掉落::下一签() { return 抽签 ? 抽签() : eng::rng().value(); }

void 物品掉落::掉落() {
  if (!容器()) return;
  eng::Vec3 点 = 掉落位置 ? 掉落位置->position() : object().position();
  for (const 掉落物品参数& 项 : 掉落内容) {
    float p = 模式概率(项.掉落概率, 游戏设置::游戏模式, 掉落方式);
    if (下一签() < p && !物品池::内容(项.物品池).empty())
      for (int i = 0; i < 项.数量; ++i) 掉落物品(项.物品池, 点, 掉落推力);
  }
  for (const 额外掉落参数& 项 : 额外掉落)
    if (下一签() < 项.掉落概率)
      for (int i = 0; i < 项.数量; ++i) 掉落物品(项.物品ID, 点, 掉落推力);
  if (是否销毁 && 掉落方式 != 掉落方式类型::销毁前触发) eng::destroy(&object(), 0.1);
}

void 物品掉落::on_first_run() {
  if (掉落方式 == 掉落方式类型::激活时触发) 掉落();
}

void 物品掉落::on_destroy() {
  // Once per carrier.
  if (掉落方式 != 掉落方式类型::销毁前触发 || 已掉落) return;
  已掉落 = true;
  掉落();
}

eng::Object* 物品掉落::掉落物品(int ID, eng::Vec3 坐标, float 推力) {
  eng::Object* c = 容器();
  if (!c) return nullptr;
  const 配件类* 行 = 字典::道具.find(ID);
  if (!行) {
    eng::log_warning("物品掉落: 道具 " + std::to_string(ID) + " 不在字典中, 不掉落");
    return nullptr;
  }
  eng::Object* 箱 = 物品缓存::创建(道具箱路径, 坐标, 0, c);
  if (!箱) return nullptr;
  if (auto* b = 箱->get<道具箱>()) b->设置ID(ID, 行->道具种类);
  // Away from the player; without a player, or dropped on it, only the scatter applies.
  eng::Vec2 d{};
  if (eng::Object* 玩家物体 = 玩家::物体()) d = (坐标.xy() - 玩家物体->position2()).normalized();
  float r1 = eng::rng().range(-1.0f, 1.0f);
  float r2 = eng::rng().range(-1.0f, 1.0f);
  if (auto* body = 箱->get<eng::Body>()) body->velocity = {2 * r1 + d.x * 推力, 2 * r2 + d.y * 推力};
  return 箱;
}

eng::Object* 物品掉落::掉落物品(物品池类型 掉落物品池, eng::Vec3 坐标, float 推力) {
  std::optional<int> ID = 物品池::抽取(掉落物品池);
  return ID ? 掉落物品(*ID, 坐标, 推力) : nullptr;
}
