#include "game/enemies/敌人属性.h"

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "game/core/伤害计算.h"
#include "game/core/消息.h"
#include "game/core/游戏设置.h"
#include "game/core/物体相关处理.h"
#include "game/core/生物列表.h"
#include "game/core/触发事件.h"
#include "game/player/玩家状态.h"
#include "game/core/表现端口.h"

void 敌人属性::on_first_run() { 进入游戏(); }

void 敌人属性::进入游戏() {
  if (标记_.进入游戏) return;
  标记_.进入游戏 = true;

  // 1. Each difficulty level adds 15 % of the template's health and 成长移速 of its
  //    base speed; allies keep their template values.
  if (按困难成长()) {
    const int 等级 = 玩家状态::困难等级;
    const int32_t 加成 = eng::to_int(static_cast<float>(生命) * 0.15f * static_cast<float>(等级));
    生命 = eng::sat_int(int64_t(生命) + 加成);
    最大生命 = 生命;
    基础移速 = 基础移速 + (基础移速 * 成长移速) * static_cast<float>(等级);
  }
  // 2.
  属性加成 = 敌人属性加成类{};
  // 3. Recompute now and then every attribute period.
  计算属性();
  const double 周期 = 游戏设置::属性刷新频率;
  every(周期, 周期, [this] { 计算属性(); });
  // 4.
  if (图标类型 != 图标显示类型::无) 挂接图标显示();
  // 5. Back onto the play plane now and every 0.5 s.
  强制2D();
  every(0.5, 0.5, [this] { 强制2D(); });
  // 6. Turrets and searches find it one second later.
  after(1.0, [this] { 加入生物列表(); });
}

void 敌人属性::计算属性() {
  const 敌人属性加成类& p = 属性加成;
  攻击力 = 基础攻击力 * (p.攻击力加成 / 100 + 1);
  const float s = (p.移速加成_总百分比 + 1) * (基础移速 * (p.移动加成_百分百 / 100 + 1));
  移速 = s > 0 ? s : 0;
  攻击速度 = 基础攻击速度 * (p.攻击速度加成 / 100 + 1);
  是否自由移动 = p.是否自由移动;
  属性加成 = 敌人属性加成类{};
}

void 敌人属性::强制2D() { 物体相关处理::强制2D(object()); }

void 敌人属性::加入生物列表() {
  if (生物列表* 列表 = 生物列表::脚本.get()) 列表->添加生物(&object());
  else eng::log_warning("敌人属性: 没有生物列表, " + object().name + " 未登记");
}

void 敌人属性::减速(float 幅度) {
  if (!是否免疫减速) 属性加成.移速加成_总百分比 -= 幅度;
}

void 敌人属性::被控制() {
  if (!是否免疫控制) 属性加成.是否自由移动 = false;
}

void 敌人属性::开启图标(std::string 图标_, 图标显示类型 类型) {
  图标类型 = 类型;
  图标 = std::move(图标_);
  挂接图标显示();
}

void 敌人属性::挂接图标显示() {
  // One icon per creature: a later 开启图标 updates the one it has.
  表现::端口().生物图标(object());
}

void 敌人属性::随机播放(const std::vector<std::string>& 音效) {
  eng::AudioSource* 播放器 = 播放音效.get();
  if (!播放器 || 音效.empty()) return;
  const int32_t i = eng::rng().range(0, static_cast<int32_t>(音效.size()));
  播放器->play(音效[static_cast<size_t>(i)]);
}

void 敌人属性::生命变化(std::shared_ptr<伤害参数类> 伤害参数) {
  // 1. A dead or ending enemy takes no more hits: several hits in one frame kill once.
  if (!伤害参数 || 生命 <= 0 || 标记_.死亡) return;
  // 2. The caller's record stays as it is.
  auto 副本 = std::make_shared<伤害参数类>(*伤害参数);
  // 3. Every hit on an enemy is multiplied by the player's attack multiplier.
  const int32_t 放大 = eng::to_int(static_cast<float>(副本->伤害) * 玩家状态::攻击力加成);
  const int32_t 减防 = eng::sat_int(int64_t(放大) - 防御);
  副本->伤害 = 减防 > 0 ? 减防 : 0;
  // 4.
  副本->目标 = object().ref();
  // 5. Items may change the copy before it is applied.
  if (是否返回事件)
    if (触发事件* 总线 = 触发事件::脚本.get()) 总线->执行_攻击判定成功事件(事件_攻击判定成功类(&object(), 副本));
  // 6.
  生命变化_最终(副本);
}

void 敌人属性::生命变化_最终(std::shared_ptr<伤害参数类> 伤害参数) {
  if (!伤害参数 || 标记_.死亡) return;
  // 1. May be negative (a heal) or larger than the input.
  const int32_t 数值 = 伤害计算::计算(伤害参数->伤害, 结构, 伤害参数->类型);
  // 2.
  const eng::Vec3 点 = 伤害参数->取判断点(object().position());
  // 3.
  表现::端口().伤害数字(数值, 伤害参数->类型, 点, &object());
  // 4.
  生命 = eng::sat_int(int64_t(生命) - 数值);
  // 5.
  if (数值 > 0) 随机播放(受伤音效);
  // 6.
  if (生命 > 0) return;
  标记_.死亡 = true;
  if (object().tag() == "敌人") {
    ++玩家状态::本局击杀;
    if (图标类型 == 图标显示类型::Boss图标) ++玩家状态::本局击杀Boss;
  }
  // 7. The template's own hook, then 8. the kill event on the bus.
  {
    事件_敌人死亡类 记录(&object(), 伤害参数);
    死亡触发事件.raise(记录);
  }
  if (是否返回事件)
    if (触发事件* 总线 = 触发事件::脚本.get()) 总线->执行_敌人死亡事件(事件_敌人死亡类(&object(), 伤害参数));
  // 9.
  敌人结束();
}

void 敌人属性::生命回复(int val) {
  生命 = eng::sat_int(int64_t(生命) + val);
  表现::端口().伤害数字(eng::sat_int(-int64_t(val)), 伤害参数类型::物理伤害, object().position(), &object());
}

void 敌人属性::设置生命(int 当前生命, int 最大生命_) {
  生命 = 当前生命;
  最大生命 = 最大生命_;
  if (当前生命 <= 0) 敌人结束();
}

void 敌人属性::敌人结束() {
  // Once only: a second lethal path before the deferred destroy would double the
  // drop, the messages and the after-death counters.
  if (标记_.结束) return;
  标记_.结束 = true;
  标记_.死亡 = true;
  eng::Object& 自身 = object();
  // 1. On a one-off player at the enemy's place, so its removal does not cut the sound short.
  if (播放音效.get() && !死亡音效.empty()) 表现::端口().播放一次音效(&自身, 死亡音效);
  // 2. The item drop rolls its table.
  eng::send(&自身, 消息::掉落);
  // 3. The death effect stays where it is when the enemy goes.
  eng::Object* 特效 = nullptr;
  for (const eng::Ref<eng::Object>& 子 : 自身.children())
    if (eng::Object* c = 子.get(); c && c->name == "死亡特效") {
      特效 = c;
      break;
    }
  if (特效) {
    特效->set_active(true);
    特效->set_parent(nullptr, true);
  }
  // 4.
  eng::send(&自身, 消息::敌人死亡);
  // 5.
  eng::destroy(&自身);
}
