#include "game/items/道具箱.h"

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/core/字典.h"
#include "game/core/游戏设置.h"
#include "game/core/玩家物体.h"
#include "game/core/表现端口.h"
#include "game/core/触发事件.h"
#include "game/items/商店系统.h"
#include "game/player/玩家属性.h"
#include "game/player/玩家状态.h"

namespace {

/// The modes in which a crate heads for the player as soon as it may be picked up.
bool 自动飞向玩家(::游戏模式 模式) {
  switch (模式) {
    case ::游戏模式::无尽模式:
    case ::游戏模式::自定义模式:
    case ::游戏模式::无尽梦魇:
    case ::游戏模式::多人模式_无尽: return true;
    default: return false;
  }
}

}  // namespace

void 道具箱::设置ID(int 物品ID, ::道具种类 种类) {
  ID = 物品ID;
  道具种类 = 种类;
  等级 = 物品ID % 10 == 0 ? 10 : 物品ID % 10;
  const 配件类* 行 = 字典::道具.find(物品ID);
  eng::Object* o = owner().get();
  if (!o || !行) return;
  if (eng::Object* s = o->find_child("sprite"))
    if (auto* r = s->get<eng::SpriteRenderer>()) r->set_image(行->图片);
  if (eng::Object* s = o->find_child("颜色背景"))
    if (auto* r = s->get<eng::SpriteRenderer>())
      // Every tier whose range holds the price tints it; the last one stays.
      for (const ::道具等级划分& t : 商店系统::道具等级划分)
        if (t.包含价格(行->所需材料数)) r->color = t.颜色;
}

void 道具箱::on_first_run() {
  if (eng::Object* p = 玩家::物体()) player = p->ref();
  size = object().local_scale();
  object().set_local_scale({0, 0, size.z});
  eng::destroy(&object(), 存在时间);
  after(可拾取时间, [this] {
    启用 = true;
    if (自动飞向玩家(游戏设置::游戏模式)) 开始飞行();
  });
  after(直接获得时间, [this] { 获得(); });
}

void 道具箱::on_frame() {
  if (已获得_) return;
  生长();
  if (启用) 拾取移动();
}

void 道具箱::生长() {
  eng::Vec3 s = object().local_scale();
  if (eng::distance(s, size) <= 0.1f) return;
  eng::Vec3 目标 = size;
  float k = eng::clamp01(eng::dt() * 0.1f * 游戏设置::标准帧率);
  // While a panel is open the field is paused and the crate waits small.
  if (表现::端口().面板已打开()) {
    目标 = size / 3;
    k = 0.1f;
  }
  object().set_local_scale(s + (目标 - s) * k);
}

void 道具箱::拾取移动() {
  eng::Object* p = player.get();
  if (!p) return;
  const eng::Vec2 玩家位置 = p->position2();
  const eng::Vec2 位置 = object().position2();
  const float d = eng::distance(位置, 玩家位置);
  if (d < 飞行距离 && !跟随) 开始飞行();
  if (跟随) {
    const eng::Vec2 目标 = 玩家位置 - (位置 - 玩家位置).normalized() * 越过距离;
    const float k = eng::clamp01(eng::dt() * 0.05f * 游戏设置::标准帧率);
    object().set_position(位置 + (目标 - 位置) * k);
  }
  if (d < 获得距离) {
    跟随 = false;
    获得();
  }
}

void 道具箱::拾取() {
  if (启用) 开始飞行();
}

void 道具箱::开始飞行() {
  跟随 = true;
  // On its way the crate needs no volume: a touch or a click would only set it
  // flying again, and hundreds of crates closing in on the player would
  // otherwise crowd the contact search.
  if (auto* v = object().get<eng::Volume>()) v->set_enabled(false);
}

void 道具箱::on_trigger_enter(eng::Volume& /*self*/, eng::Volume& other) {
  if (!启用 || 已获得_ || other.object().tag() != "Player") return;
  // A turret or chip needs room on the slot bar (an empty slot, or the copies
  // that make a merge with it); without room the crate keeps waiting.
  if ((道具种类 == ::道具种类::炮台 || 道具种类 == ::道具种类::芯片) && !玩家属性::可以获得(ID)) return;
  开始飞行();
}

void 道具箱::获得() {
  // Proximity, the ten-second take and a click may all land in one frame, and
  // the crate only goes at the frame's end: the first one takes it.
  if (已获得_) return;
  已获得_ = true;
  跟随 = false;
  武器升级(ID);
  ++玩家状态::本局拾取道具箱;
  if (触发事件* 总线 = 触发事件::脚本.get()) 总线->执行_拾取道具事件(事件_拾取道具类(ID));
  eng::destroy(&object());
}

void 道具箱::武器升级(int id) {
  while (字典::道具升级.contains(id)) {
    const int* 持有 = 玩家状态::玩家武器.find(id);
    const 配件升级类* 行 = 字典::配件升级.find(id);
    if (!持有 || *持有 <= 4 || !行) break;
    玩家状态::道具数量变化(id, -5);
    id = 行->合成ID;
  }
  玩家状态::道具数量变化(id, 1);
}
