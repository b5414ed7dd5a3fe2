/*
 * Runs a cooldown and a chain of blasts from one use of the item. 使用道具 starts both together, so
 * on_frame counts the cooldown down while 引爆 is still working through its copy of the ally list.
 * on_first_run fills the pool from which 引爆 draws its drops.
 */
#include "game/allies/道具_长老之旗.h"

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "game/allies/友方属性.h"
#include "game/core/伤害参数类.h"
#include "game/core/字典.h"
#include "game/core/消息.h"
#include "game/core/物品缓存.h"
#include "game/core/生物列表.h"
#include "game/items/物品掉落.h"
#include "game/items/道具描述.h"
#include "game/player/玩家状态.h"

void 道具_长老之旗::messages(eng::MessageTable& t) { t.on<&道具_长老之旗::使用道具>(消息::使用道具); }

void 道具_长老之旗::on_first_run() {
  随机掉落道具池.clear();
  for (const auto& [id, row] : 字典::道具)
    if (row.所需材料数 != 0) 随机掉落道具池.push_back(id);
}

void 道具_长老之旗::on_frame() {
  if (!冷却中) return;
  t -= eng::dt();
  if (t <= 0) {
    t = 0;
    冷却中 = false;
  }
  // With 4 of 10 s left the fill is 0.4; the test keeps a zero cooldown out of the division.
  if (eng::UiImage* img = 冷却.get()) img->fill_amount = 被动冷却时间 > 0 ? t / 被动冷却时间 : 0;
}

void 道具_长老之旗::使用道具() {
  if (冷却中) return;
  冷却中 = true;
  t = 被动冷却时间;
  start(引爆());
}

float 道具_长老之旗::抽() { return 抽签 ? 抽签() : eng::rng().value(); }

eng::Routine 道具_长老之旗::引爆() {
  co_await eng::wait(k引爆延迟);
  double 间隔 = k初始间隔;
  // The side as it stood at the press: blasts end units, and units come and go meanwhile.
  std::vector<eng::Ref<eng::Object>> 名单;
  if (生物列表* 列表 = 生物列表::脚本.get()) 名单 = 列表->友方列表;
  for (const eng::Ref<eng::Object>& r : 名单) {
    eng::Object* 单位 = r.get();
    // A skipped unit costs no interval, as the wait comes at the end of the loop body.
    if (!单位 || 单位->destroyed_pending()) continue;
    auto* 属性 = 单位->get<友方属性>();
    if (!属性 || 属性->已结束()) continue;
    const eng::Vec3 位置 = 单位->position();
    if (eng::Object* 爆炸 = 物品缓存::取_普通缓存组(生成物.get(), 位置, {0, 0, 单位->angle()})) {
      eng::Object* p = 玩家状态::玩家物体();
      // An attack multiplier of 1.5 gives 1500 damage.
      auto 记录 = std::make_shared<伤害参数类>(eng::to_int(玩家状态::攻击力加成 * 1000.0f), 伤害参数类型::火伤害,
                                              object().ref(), p ? p->ref() : eng::Ref<eng::Object>(),
                                              eng::Ref<eng::Object>(), 阵营::Player);
      // The blast receives its damage record before it is activated.
      eng::send(爆炸, 消息::设置子弹伤害, 记录);
      爆炸->set_active(true);
    }
    属性->敌人结束();
    // The pool is tested first, so an empty one takes no roll and is never indexed.
    if (!随机掉落道具池.empty() && 抽() <= 掉落概率) {
      const int 序 = eng::rng().range(0, static_cast<int>(随机掉落道具池.size()));
      物品掉落::掉落物品(随机掉落道具池[static_cast<size_t>(序)], 位置, 物品掉落::掉落推力);
    }
    co_await eng::wait(间隔);
    // The first gaps are 0.3, 0.295 and 0.29 s.
    间隔 -= k间隔递减;
    if (间隔 <= 0) 间隔 = k最短间隔;
  }
}

void 道具_长老之旗::刷新描述() {
  描述 = "  所有无人机自爆,对敌人造成伤害,并随机(" + 道具描述::数字(掉落概率 * 100.0f) + "%)生成道具 ";
}
