/*
 * Keeps two clocks for a derived item, the cooldown t and the use time t2, and mirrors them on the
 * bar widgets. A derived class starts them and calls 冷却倒计时 from its own frame, since nothing here
 * runs by itself. Each widget is tested before it is written, so an item without these children
 * still keeps time.
 */
#include "game/items/道具_计时使用.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace {
// A length of 0 or less gives 0 instead of a division by zero; 2.5 left of 10 gives 0.25.
float 比例(float 剩余, float 全长) { return 全长 > 0 ? std::clamp(剩余 / 全长, 0.0f, 1.0f) : 0.0f; }
}  // namespace

void 道具_计时使用::on_create() {
  被动道具::on_create();
  eng::Object& o = object();
  if (!冷却)
    if (eng::Object* c = o.find_child("冷却")) 冷却 = eng::Ref<eng::UiImage>(c->get<eng::UiImage>());
  if (!使用)
    if (eng::Object* c = o.find_child("使用")) 使用 = eng::Ref<eng::UiImage>(c->get<eng::UiImage>());
  if (!数值)
    if (eng::Object* c = o.find_child("数值")) 数值 = eng::Ref<eng::UiText>(c->get<eng::UiText>());
  if (eng::UiImage* c = 冷却.get()) c->fill_amount = 0;
  显示使用(false, 0);
}

void 道具_计时使用::开始冷却() {
  冷却中 = true;
  t = 被动冷却时间;
}

void 道具_计时使用::开始使用(float 时长) {
  使用中 = true;
  t2 = 时长;
  t3 = 0;
  显示使用(true, 1);
}

void 道具_计时使用::冷却倒计时(float dt, bool 清空文字) {
  if (!冷却中) return;
  t -= dt;
  if (t <= 0) {
    t = 0;
    冷却中 = false;
    if (清空文字) 显示数值("");
  } else {
    显示数值(std::to_string(eng::to_int(t)));
  }
  if (eng::UiImage* c = 冷却.get()) c->fill_amount = 比例(t, 被动冷却时间);
}

void 道具_计时使用::显示使用(bool 显示, float 比例_) {
  eng::UiImage* u = 使用.get();
  if (!u) return;
  u->object().set_active(显示);
  u->fill_amount = std::clamp(比例_, 0.0f, 1.0f);
}

void 道具_计时使用::显示数值(const std::string& s) {
  if (eng::UiText* v = 数值.get()) v->text = s;
}
