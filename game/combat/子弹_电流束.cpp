/*
 * Drives one link of the lightning chain. Receiving a record places the beam on its target,
 * flattens it to zero length and arms the strike; the strike stretches it back to the launcher's
 * position and then clones it for the next target. The clone gets its own record by the same
 * message, which restarts the cycle with one pass fewer.
 */
#include "game/combat/子弹_电流束.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/combat/可交互物体标签.h"
#include "game/core/消息.h"
#include "game/core/物体相关处理.h"
#include "game/core/生物列表.h"

void 子弹_电流束::设置碰撞(bool 开) {
  std::vector<eng::Volume*> 体积;
  object().get_all(体积);
  for (eng::Volume* v : 体积) v->set_enabled(开);
}

void 子弹_电流束::设置子弹伤害(std::shared_ptr<伤害参数类> 参数) {
  子弹飞行基础::设置子弹伤害(std::move(参数));
  if (!伤害参数) return;
  // A clone is made just after its source switched its volumes on, so they must go off again until
  // its own strike.
  设置碰撞(false);
  目标 = 伤害参数->目标;
  if (eng::Object* t = 目标.get()) object().set_position(t->position());
  if (eng::Object* L = 伤害参数->发射器.get()) 位置 = L->position();
  if (eng::SpriteRenderer* s = sprite.get(); s && !图片组.empty())
    s->set_image(图片组[size_t(eng::rng().range(0, int32_t(图片组.size())))]);
  object().set_local_scale({1, 0, 1});
  // A second record replaces the pending strike instead of adding another.
  if (打击计时_.id) cancel_timer(打击计时_.id);
  打击计时_.id = after(延迟, [this] {
    打击计时_.id = 0;
    打击();
  });
}

void 子弹_电流束::打击() {
  设置碰撞(true);
  const float d = eng::distance(object().position2(), 位置.xy());
  object().set_local_scale({1, d, 1});
  // Coinciding points have no direction: the beam keeps its rotation.
  物体相关处理::立刻转向(object(), 位置);
  传递();
}

std::vector<eng::Ref<eng::Object>> 子弹_电流束::候选目标() const {
  std::vector<eng::Ref<eng::Object>> 候选;
  生物列表* 列表 = 生物列表::脚本.get();
  if (!列表) return 候选;
  const std::vector<eng::Ref<eng::Object>>* 名单 = nullptr;
  if (object().has_tag(标签名(可交互物体标签::敌人子弹)))
    名单 = &列表->友方列表;
  else if (object().has_tag(标签名(可交互物体标签::友方子弹)))
    名单 = &列表->敌人列表;
  if (!名单) return 候选;
  // A copy: the registry itself must keep every live creature.
  候选 = 生物列表::范围内(*名单, object().position2(), 传递半径, 目标.get());
  return 候选;
}

void 子弹_电流束::传递() {
  if (传递次数 <= 0 || !伤害参数) return;
  const std::vector<eng::Ref<eng::Object>> 候选 = 候选目标();
  if (候选.empty()) return;
  eng::Object* 下一个 = 候选[size_t(eng::rng().range(0, int32_t(候选.size())))].get();
  eng::Object* 副本 = eng::instantiate(object(), object().position(), object().angle(), object().parent());
  if (!副本) return;
  // Each clone carries one pass fewer: starting at 5, the clones hold 4, 3, 2, 1 and 0, six beams
  // in all.
  if (auto* 束 = 副本->get<子弹_电流束>()) 束->传递次数 = 传递次数 - 1;
  // The record is copied because launcher and target change for the next link, while this beam's
  // own must stay as they are.
  auto 记录 = std::make_shared<伤害参数类>(*伤害参数);
  记录->发射器 = object().ref();
  记录->目标 = 下一个->ref();
  eng::send(副本, 消息::设置子弹伤害, 记录);
}
