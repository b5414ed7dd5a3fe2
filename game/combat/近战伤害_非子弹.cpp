/*
 * Prepares a contact damage volume on its first run, building a damage record unless one was
 * handed over earlier, and passes each contact to 判断攻击.
 */
#include "game/combat/近战伤害_非子弹.h"

#include <utility>

#include "game/player/玩家状态.h"

void 近战伤害_非子弹::on_first_run() {
  coll = object().get<eng::Volume>();
  if (!伤害参数)
    伤害参数 = std::make_shared<伤害参数类>(伤害, 类型, object().ref(), 玩家状态::Player, nullptr, 阵营);
  近战伤害::开始开关(*this, coll, 方式, 触发器动态开关频率);
}

void 近战伤害_非子弹::on_trigger_enter(eng::Volume& /*self*/, eng::Volume& other) {
  判断攻击(&other.object(), object().position(), 推力);
}

void 近战伤害_非子弹::设置子弹伤害(std::shared_ptr<伤害参数类> 参数) { 伤害参数 = std::move(参数); }
