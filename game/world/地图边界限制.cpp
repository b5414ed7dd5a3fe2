/*
 * Ties the player's position to the block map. Each frame 检测周围区块 runs first, so 检测边界 looks up
 * blocks that were just created before it sets 超出地图. The message-driven timer 判断是否超出 writes the
 * same flag, and the periodic 超出地图deBuff reads it together with 超出时间 to slow and hurt the player.
 */
#include "game/enemies/敌人刷新_区块持续刷新.h"
#include "game/world/地图边界限制.h"

#include <cstdint>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/message.h"
#include "game/core/伤害参数类.h"
#include "game/core/字典.h"
#include "game/core/消息.h"
#include "game/core/游戏设置.h"
#include "game/player/玩家状态.h"
#include "game/world/区块.h"

void 地图边界限制::messages(eng::MessageTable& t) {
  t.on<&地图边界限制::判断是否超出>(消息::判断是否超出);
}

void 地图边界限制::on_create() {
  if (!脚本) 脚本 = eng::Ref<地图边界限制>(this);
}

void 地图边界限制::on_first_run() {
  解锁区块价格 = 游戏设置::解锁区块价格;
  // A new map starts on the map, whatever the last run's free-movement blocks said.
  是否超出地图 = false;
  every(0, 游戏设置::属性刷新频率, [this] { 超出地图deBuff(); });
}

void 地图边界限制::on_destroy() {
  if (脚本.get() == this) 脚本.reset();
}

eng::Object* 地图边界限制::玩家() const {
  if (eng::Object* p = player.get()) return p;
  return 玩家状态::玩家物体();
}

void 地图边界限制::on_frame() {
  eng::Object* p = 玩家();
  if (!p) return;
  检测周围区块(*p);
  检测边界(*p);
}

void 地图边界限制::检测周围区块(eng::Object& p) {
  const 区块坐标 b = 区块::获取区块坐标(p.position());
  // The 25 checks run only on a block change. The starting value (255, 255) is no multiple of 16,
  // so at that block size the first check always gets through.
  if (b == 临时v2) return;
  临时v2 = b;
  const float S = static_cast<float>(游戏设置::区块大小);
  // With size 16 and the player in block (32, 0), x runs from 0 to 64 and y from -32 to 32.
  for (int i = -2; i <= 2; ++i)
    for (int j = -2; j <= 2; ++j)
      区块::检测当前区块(eng::Vec3{float(临时v2.x) + float(i) * S, float(临时v2.y) + float(j) * S, 0});
}

void 地图边界限制::检测边界(eng::Object& p) {
  auto it = 区块::已解锁区块.find(区块::获取区块坐标(p.position()));
  if (it != 区块::已解锁区块.end()) {
    if (eng::Object* o = it->second.get()) 敌人刷新_区块持续刷新::进入区块(o->name);
    超出地图 = false;
    return;
  }
  超出地图 = true;
  if (const eng::Key* k = 字典::自定义按键组.find(自定义按键::交互); k && eng::input().pressed(*k)) 解锁区块();
}

void 地图边界限制::解锁区块() {
  eng::Object* p = 玩家();
  if (!p) return;
  // Taken before creation, so the new block is not counted: 25 created blocks at 1000 each cost
  // 25000. The product is 64-bit because it can exceed an int.
  const int64_t 价格 = int64_t(区块::已解锁区块.size()) * 解锁区块价格;
  if (玩家状态::材料 < 价格) return;
  // The price is taken only once the block really stands: a block whose template is
  // missing costs nothing.
  const 区块坐标 b = 区块::获取区块坐标(p->position());
  bool 成功 = false;
  auto it = 区块::已解锁区块.find(b);
  if (it == 区块::已解锁区块.end()) {
    区块::检测当前区块(p->position());
    成功 = 区块::已解锁区块.contains(b);
  } else if (eng::Object* o = it->second.get()) {
    o->set_active(true);
    成功 = true;
  }
  if (成功) 玩家状态::材料 = eng::sat_int(int64_t(玩家状态::材料) - 价格);
}

void 地图边界限制::判断是否超出() {
  if (是否超出地图) {
    超出时间 += eng::dt();
    if (超出时间 > 0.5f) 超出地图 = true;
  } else {
    超出时间 = 0;
    超出地图 = false;
  }
}

void 地图边界限制::超出地图deBuff() {
  if (!超出地图) return;
  if (玩家状态::玩家属性加成) {
    int& r = 玩家状态::玩家属性加成->移动速度_减少_百分百;
    // Added in 64 bits and clamped, so a large reduction cannot wrap around.
    r = eng::sat_int(int64_t(r) + 50);
  }
  const int 伤害 = eng::to_int(超出时间);
  // Standing off the map without the timer running only slows; a zero hit is no hit.
  if (伤害 <= 0) return;
  玩家状态::生命变化_最终(伤害参数类(伤害, 伤害参数类型::物理伤害, {}, {}, {}, 阵营::Player));
}
