/*
 * Turns damage and heal amounts into labels on a screen canvas. 生成 picks the style, takes an
 * object from the cache or builds one, and calls 显示, which restarts the timer and sets text,
 * colour and size. on_frame then ages the number and on_late_frame moves it, until 结束 removes it
 * from the running totals and hands its object to the cache. The totals and the canvas reference
 * live in one 状态 per engine.
 */
#include "game/ui/伤害显示.h"

#include <cstdlib>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/core/物品缓存.h"

namespace {

constexpr eng::Color k回复 = eng::Color::rgb8(37, 211, 32);

eng::Color 类型颜色(伤害参数类型 类型) {
  switch (类型) {
    case 伤害参数类型::物理伤害: return eng::Color::rgb8(255, 255, 0);
    case 伤害参数类型::雷电伤害: return eng::Color::rgb8(0, 0, 255);
    case 伤害参数类型::火伤害: return eng::Color::rgb8(234, 92, 0);
    case 伤害参数类型::能量伤害: return eng::Color::rgb8(0, 233, 226);
    case 伤害参数类型::腐蚀伤害: return eng::Color::rgb8(4, 104, 0);
  }
  return eng::Color::rgb8(255, 255, 255);
}

/// The share of a number's life over which it fades out at the end.
constexpr float kFade = 0.3f;

}  // namespace

// ---- one number ----

std::string 伤害显示::文本(int 伤害量, 伤害参数类型 类型) {
  // Negated in 64 bits, because the lowest int has no positive counterpart in 32 bits.
  if (伤害量 < 0) return "<color=#25DD20>" + std::to_string(-int64_t(伤害量)) + "</color>\n ";
  if (伤害量 == 0) return 类型 == 伤害参数类型::物理伤害 ? "抵挡" : "免疫";
  return std::to_string(伤害量);
}

eng::Color 伤害显示::颜色(int 伤害量, 伤害参数类型 类型) { return 伤害量 < 0 ? k回复 : 类型颜色(类型); }

// 120 has three characters and gives 40; -120 has four and gives 45.
int 伤害显示::字号(int 伤害量) { return 5 * int(std::to_string(伤害量).size()) + 25; }

eng::UiText* 伤害显示::标签() {
  if (!t) t = object().get_in_children<eng::UiText>(true);
  return t.get();
}

void 伤害显示::显示(int 伤害量, 伤害参数类型 类型, eng::Vec3 坐标, bool 随机位置) {
  数值_ = 伤害量;
  坐标_ = 坐标;
  偏移_ = 随机位置 ? eng::Vec2{float(eng::rng().range(-30, 30)), float(eng::rng().range(-10, 10))} : eng::Vec2{};
  已显示时间_ = 0;
  基础颜色_ = 颜色(伤害量, 类型);
  if (eng::UiText* label = 标签()) {
    label->text = 文本(伤害量, 类型);
    label->color = 基础颜色_;
    label->font_size = 字号(伤害量);
  }
  // Placed at once, so the label does not wait at an old position for the next on_late_frame.
  放置();
}

void 伤害显示::放置() {
  const eng::Vec2 世界点 = 坐标_.xy() + eng::Vec2{0, 滑动速度 * 已显示时间_};
  const eng::Vec2 屏幕点 = eng::camera().world_to_screen(世界点) + 偏移_;
  // Below a canvas, world coordinates are screen pixels.
  object().set_position(eng::Vec3{屏幕点.x, 屏幕点.y, 0});
  if (eng::UiText* label = 标签()) {
    const float 剩余 = 显示的时间 - 已显示时间_;
    // With a life of 1 s, 0.15 s left gives 0.15 / 0.3 = 0.5 of the base alpha. Starting from
    // 基础颜色_ keeps the fade from compounding frame by frame; a life of 0 skips the division.
    const float 淡出 = 显示的时间 > 0 ? eng::clamp01(剩余 / (kFade * 显示的时间)) : 1;
    label->color = {基础颜色_.r, 基础颜色_.g, 基础颜色_.b, 基础颜色_.a * 淡出};
  }
}

void 伤害显示::on_frame() {
  if (已结束_) return;
  已显示时间_ += eng::dt();
  if (已显示时间_ >= 显示的时间) 结束();
}

void 伤害显示::on_late_frame() {
  if (!已结束_) 放置();
}

void 伤害显示::结束() {
  if (已结束_) return;
  // Set before the calls below, so a nested call returns at once and on_late_frame stops placing
  // the object.
  已结束_ = true;
  伤害显示_生成::显示结束(this);
  物品缓存::存_普通缓存组(&object());
}

// ---- requests and running totals ----

struct 伤害显示_生成::状态 {
  std::map<uint64_t, 伤害> dic;
  eng::Ref<eng::Object> 容器;
};

// Per engine, so handles of one engine never reach another's objects.
伤害显示_生成::状态& 伤害显示_生成::本引擎() { return eng::engine().slot<状态>(); }

std::map<uint64_t, 伤害显示_生成::伤害>& 伤害显示_生成::dic() { return 本引擎().dic; }

void 伤害显示_生成::清空() { 本引擎().dic.clear(); }

eng::Object* 伤害显示_生成::容器() {
  eng::Ref<eng::Object>& 容器_ = 本引擎().容器;
  // A canvas already marked for destruction counts as gone, both here and when found by name, so
  // numbers do not get a dying parent.
  if (eng::Object* c = 容器_.get(); c && !c->destroyed_pending()) return c;
  eng::Object* c = eng::find(kContainerName);
  if (c && c->destroyed_pending()) c = nullptr;
  if (!c) {
    c = &eng::create(kContainerName);
    eng::UiCanvas* canvas = c->add<eng::UiCanvas>();
    // Under the scene canvas: the status block, the mode bar and every panel
    // (the death panel among them) cover the numbers.
    canvas->sorting_order = -1;
  }
  容器_ = c;
  return c;
}

伤害显示* 伤害显示_生成::新显示() {
  eng::Object* parent = 容器();
  eng::Object* o = nullptr;
  if (eng::template_defined(kTemplate)) o = 物品缓存::创建(kTemplate, {}, 0, parent);
  if (!o) {
    o = &eng::create("伤害显示", parent);
    o->add<eng::UiRect>()->size = {400, 80};
    eng::UiText* label = o->add<eng::UiText>();
    label->align = eng::TextAlign::Center;
  }
  伤害显示* d = o->get_in_children<伤害显示>(true);
  if (!d) d = o->add<伤害显示>();
  return d;
}

伤害显示* 伤害显示_生成::当前显示(const eng::Object* 目标) {
  if (!目标) return nullptr;
  auto& dic = 伤害显示_生成::dic();
  auto it = dic.find(eng::Ref<eng::Object>(const_cast<eng::Object*>(目标)).handle().key());
  if (it == dic.end()) return nullptr;
  伤害显示* d = it->second.伤害显示.get();
  return d && !d->已结束() ? d : nullptr;
}

void 伤害显示_生成::显示结束(const 伤害显示* 显示) {
  auto& dic = 伤害显示_生成::dic();
  // A number does not know its target, so entries are matched by the number they hold.
  for (auto it = dic.begin(); it != dic.end();) {
    if (it->second.伤害显示.get() == 显示)
      it = dic.erase(it);
    else
      ++it;
  }
}

void 伤害显示_生成::生成(int val, 伤害参数类型 类型, eng::Vec3 pos, eng::Object* 目标) {
  switch (游戏设置::伤害显示) {
    case 伤害显示::显示类型::无: return;
    case 伤害显示::显示类型::实时: 新显示()->显示(val, 类型, pos, true); return;
    case 伤害显示::显示类型::整合: break;
  }
  if (游戏设置::伤害显示 != 伤害显示::显示类型::整合) return;  // a value outside the list shows nothing

  // Totals whose number is gone (a scene change destroyed it) are dropped.
  auto& dic = 伤害显示_生成::dic();
  for (auto it = dic.begin(); it != dic.end();) {
    伤害显示* d = it->second.伤害显示.get();
    if (!d || d->已结束())
      it = dic.erase(it);
    else
      ++it;
  }
  if (!目标) {
    新显示()->显示(val, 类型, pos, false);
    return;
  }
  // A new target gets an empty record here, whose null reference leads to the new number below.
  // After the sweep above, a non-null one is still running.
  伤害& rec = dic[eng::Ref<eng::Object>(目标).handle().key()];
  if (伤害显示* d = rec.伤害显示.get()) {
    // Summed in 64 bits, so the addition cannot overflow before sat_int narrows it. Hits of 120
    // and 30 show 150, in the colour of the latest type.
    rec.数值 = eng::sat_int(int64_t(rec.数值) + val);
    d->显示(rec.数值, 类型, pos, false);
    return;
  }
  伤害显示* d = 新显示();
  rec.伤害显示 = d;
  rec.数值 = val;
  d->显示(rec.数值, 类型, pos, false);
}
