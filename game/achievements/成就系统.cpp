/*
 * Takes an achievement from its feat to the pop-up. Creation fills the list, claims the shared
 * handle if it is free and loads the stored state. Messages then build short-lived judges, which
 * come back through that handle to mark, save and show the achievement.
 */
#include "game/achievements/成就系统.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/message.h"
#include "engine/core/ui_widgets.h"
#include "game/achievements/成就基础.h"
#include "game/core/消息.h"

void 成就系统::messages(eng::MessageTable& t) {
  t.on<&成就系统::困难等级成就判定>(消息::困难等级成就判定);
  t.on<&成就系统::战绩上榜>(消息::战绩上榜);
}

void 成就系统::on_create() {
  添加定义();
  if (!脚本) 脚本 = eng::Ref<成就系统>(this);
  // Loading looks each record up in the list, so the definitions must already be there; otherwise
  // the records would be kept as unrecognised.
  载入成就();
}

void 成就系统::on_destroy() {
  // A second instance never took the handle, so its end must not clear the first one's.
  if (脚本.get() == this) 脚本.reset();
}

void 成就系统::添加定义() {
  for (const 成就类& d : 成就定义列表) {
    // For a repeated definition the first one stands.
    if (成就列表.contains(d.成就名称)) continue;
    成就类 a = d;
    // Every achievement's reward is its judge's; the reward of each earned one is
    // applied again when the achievements load.
    switch (a.成就名称) {
      case 名称::我比你更毒呢: a.完成事件 = [] { 成就_我比你更毒呢().成就效果(); }; break;
      case 名称::冠军: a.完成事件 = [] { 成就_冠军().成就效果(); }; break;
      case 名称::墨翁也无法触及的高度: a.完成事件 = [] { 成就_墨翁也触及不到的高度().成就效果(); }; break;
      case 名称::成就_奔跑吧风暴雨燕: a.完成事件 = [] { 成就_奔跑吧风暴雨燕().成就效果(); }; break;
    }
    成就列表.insert(a.成就名称, std::move(a));
  }
}

const 成就类* 成就系统::查找(名称 成就) {
  const 成就系统* s = 脚本.get();
  return s ? s->成就列表.find(成就) : nullptr;
}

void 成就系统::完成成就(名称 成就) {
  成就类* a = 成就列表.find(成就);
  if (!a || a->完成状态) return;
  a->完成状态 = true;
  eng::log_info("获得成就: " + a->标题());
  保存成就();
  获得成就时显示(*a);
}

void 成就系统::获得成就时显示(const 成就类& 成就) {
  const eng::Object* 模板 = 样板.get();
  if (!模板) {
    eng::log_warning("成就系统: 没有弹出样板, 成就 " + 成就.标题() + " 不显示");
    return;
  }
  eng::Object* parent = 列表.get();
  eng::Object* o = eng::engine().instantiate(*模板, parent ? parent : &object());
  if (!o) return;
  o->set_local_position({0, 0, 0});
  o->set_local_scale({1, 1, 1});
  o->set_active(true);
  if (eng::Object* t = o->find_child("Text"))
    if (auto* text = t->get<eng::UiText>()) text->text = 成就.标题();
  if (eng::Object* i = o->find_child("图标"))
    if (auto* img = i->get<eng::UiImage>()) img->sprite = 成就.图标;
  start(到时移除(o->ref()));
}

eng::Routine 成就系统::到时移除(eng::Ref<eng::Object> 弹出) {
  co_await eng::wait_unscaled(显示时间);
  // The pop-up may have been destroyed during the wait, so the handle is resolved only now.
  if (eng::Object* o = 弹出.get()) eng::destroy(o);
}

// Exact matches: a difficulty that jumps from 19 to 21 judges nothing.
void 成就系统::困难等级成就判定(int 困难等级) {
  if (困难等级 == 20) 成就_奔跑吧风暴雨燕().成就判断();
  else if (困难等级 == 37) 成就_墨翁也触及不到的高度().成就判断();
}

void 成就系统::战绩上榜() { 成就_冠军().成就判断(); }
