/*
 * Grows a chain behind the vehicle. The tail is built on the first enable, and each use inserts a
 * segment before it: the new segment follows the last live one, and the tail is pointed at the new
 * segment. The links move themselves; this code only connects them and destroys them with the
 * head.
 */
#include "game/combat/机型_虫王.h"

#include "engine/core/engine.h"
#include "game/combat/机型_虫王身体移动.h"
#include "game/core/游戏设置.h"
#include "game/player/属性加成类.h"
#include "game/player/技能按钮.h"
#include "game/player/玩家状态.h"

namespace {
constexpr const char* k身体列表 = "虫王身体列表";

eng::Object& 身体列表() {
  if (eng::Object* o = eng::find(k身体列表)) return *o;
  return eng::create(k身体列表);
}
}  // namespace

eng::Object& 机型_虫王::最后一节() {
  // Searched from the back, skipping destroyed segments, so the chain continues from the last one
  // still alive.
  for (auto it = 身体组.rbegin(); it != 身体组.rend(); ++it)
    if (eng::Object* o = it->get()) return *o;
  return 车体();
}

eng::Object* 机型_虫王::生成(const eng::Object& 样式, eng::Object& 跟随) {
  eng::Object& 头 = 车体();
  eng::Object* o = eng::instantiate(样式, 头.position(), 头.angle(), &身体列表());
  if (!o) return nullptr;
  if (auto* m = o->get<机型_虫王身体移动>()) m->上级 = eng::Ref<eng::Object>(&跟随);
  return o;
}

void 机型_虫王::on_enable() {
  // The guard keeps a second enable from adding another timer and doubling the immunity.
  if (!计时_)
    计时_ = every(0, 游戏设置::属性刷新频率, [] {
      if (属性加成类* r = 玩家状态::玩家属性加成.get()) r->伤害免疫 += 50;
    });
  if (!已建尾_) {
    已建尾_ = true;
    if (const eng::Object* s = 尾巴样式.get()) 尾巴 = eng::Ref<eng::Object>(生成(*s, 最后一节()));
  }
  if (首次领取())
    技能脚本->设置技能初始化_充能模式(&object(), 技能图片, 冷却时间, 最大充能, 充能时间, 能量消耗);
}

void 机型_虫王::on_destroy() {
  // The body goes with its head (a rebuilt vehicle starts without segments).
  for (const auto& r : 身体组)
    if (eng::Object* o = r.get()) eng::destroy(o);
  if (eng::Object* o = 尾巴.get()) eng::destroy(o);
}

void 机型_虫王::使用技能() {
  const eng::Object* s = 身体样式.get();
  if (!s) return;
  // Must run before the push below: 最后一节 has to return the previous segment, not the new one.
  eng::Object* 节 = 生成(*s, 最后一节());
  if (!节) return;
  if (eng::Object* t = 尾巴.get())
    if (auto* m = t->get<机型_虫王身体移动>()) m->上级 = eng::Ref<eng::Object>(节);
  身体组.push_back(eng::Ref<eng::Object>(节));
}
