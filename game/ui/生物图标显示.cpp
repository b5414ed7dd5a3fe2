#include "game/ui/生物图标显示.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "game/ui/UI管理.h"
#include "game/ui/界面构建.h"

namespace {

/// A child of 父 by name, skipping one on its way out; created with a full-screen
/// rectangle when missing.
eng::Object& 全屏子物体(eng::Object& 父, const char* 名称) {
  for (const auto& ch : 父.children())
    if (eng::Object* o = ch.get(); o && !o->destroyed_pending() && o->name == 名称) return *o;
  eng::Object& o = eng::create(名称, &父);
  o.add<eng::UiRect>()->stretch();
  return o;
}

void 设置激活(eng::Object* o, bool on) {
  if (o && o->active_self() != on) o->set_active(on);
}

}  // namespace

// ---- placement rules ----

生物图标显示::位置 生物图标显示::计算位置(eng::Vec2 p, eng::Vec2 屏幕) {
  if (p.x >= 0 && p.x <= 屏幕.x && p.y >= 0 && p.y <= 屏幕.y) return {p, true};
  const eng::Vec2 中心 = 屏幕 * 0.5f;
  const eng::Vec2 v = p - 中心;
  const eng::Vec2 方向 = v.normalized();
  const eng::Vec2 对角 = 屏幕.normalized();
  eng::Vec2 点;
  if (方向.x > 对角.x || 方向.x < -对角.x) {
    // Left or right border: where the line from the centre crosses it.
    点.x = 方向.x > 0 ? 屏幕.x - kInset : kInset;
    点.y = 中心.y + v.y * 中心.x / std::fabs(v.x);
    // Near a corner the crossing lies within the inset; keep the whole icon on screen.
    点.y = std::clamp(点.y, kInset, std::max(kInset, 屏幕.y - kInset));
  } else {
    点.y = 方向.y > 对角.y ? 屏幕.y - kInset : kInset;
    点.x = 中心.x + v.x * 中心.y / std::fabs(v.y);
    点.x = std::clamp(点.x, kInset, std::max(kInset, 屏幕.x - kInset));
  }
  return {点, false};
}

float 生物图标显示::计算大小(float 距离, float 最大距离) {
  if (!(最大距离 > 0)) return kSmallest;
  return std::max(kSmallest, 1 - 距离 / 最大距离);
}

float 生物图标显示::血量填充(float 生命, float 最大血量) {
  return 最大血量 > 0 ? eng::clamp01(生命 / 最大血量) : 0;
}

// ---- the icon ----

eng::Object* 生物图标显示::图标容器() {
  eng::Object* canvas = eng::find("Canvas");
  // Scenes without a HUD canvas (menus, bare test scenes) show no creature icons.
  if (!canvas || canvas->destroyed_pending()) return nullptr;
  eng::Object& ui = 全屏子物体(*canvas, "UI");
  eng::Object& 状态 = 全屏子物体(ui, "状态显示");
  return &全屏子物体(状态, "生物图标显示");
}

eng::Object& 生物图标显示::构建默认图标(eng::Object& 容器) {
  eng::Object& root = 界面::矩形(容器, "生物图标显示", 界面::中心, {0, 0}, {96, 96});
  eng::UiImage& 遮罩 = 界面::图片(root, "遮罩", 界面::中心, {0, 0}, {84, 84}, eng::Color{0, 0, 0, 0.55f});
  eng::UiImage& 图 = 界面::图片(遮罩.object(), "图标", 界面::中心, {0, 0}, {72, 72}, eng::Color{1, 1, 1, 1});
  图.preserve_aspect = true;
  // The bar lies along the picture's lower edge, so a pinned icon keeps it on screen.
  界面::图片(root, "血量底", 界面::中心, {0, -36}, {84, 12}, eng::Color{0, 0, 0, 0.6f});
  eng::UiImage& 条 = 界面::图片(root, "血量", 界面::中心, {0, -36}, {84, 12}, eng::Color{1, 1, 1, 1});
  条.fill = eng::UiImage::Fill::Horizontal;
  return root;
}

void 生物图标显示::on_create() {
  属性 = object().get<敌人属性>();
  if (敌人属性* a = 属性.get()) 最大血量 = float(a->最大生命);
  创建图标();
  刷新图标();
}

void 生物图标显示::创建图标() {
  eng::Object* 容器 = 图标容器();
  if (!容器) return;
  eng::Object* ui = nullptr;
  if (eng::Object* 样式 = 生物图标样式.get()) ui = eng::engine().instantiate(*样式, 容器);
  else if (eng::template_defined(kTemplate))
    if (eng::Object* 模板 = eng::load(kTemplate)) ui = eng::engine().instantiate(*模板, 容器);
  if (!ui) ui = &构建默认图标(*容器);
  ui->set_active(true);
  图标UI = ui;
  if (eng::Object* o = ui->find_child("遮罩/图标")) 图标 = o->get<eng::UiImage>();
  if (eng::Object* o = ui->find_child("血量")) 血量 = o->get<eng::UiImage>();
  // The icon is information only: it never takes the pointer from the HUD under it.
  std::vector<eng::UiWidget*> widgets;
  ui->get_all_in_children(widgets, true);
  for (eng::UiWidget* w : widgets) w->raycast_target = false;
  ui->set_local_scale({1, 1, 1});
}

void 生物图标显示::刷新图标() {
  if (敌人属性* a = 属性.get()) {
    if (!a->图标.empty()) 图片 = a->图标;
    if (a->图标类型 != 图标显示类型::无) 类型 = a->图标类型;
  }
  eng::Color 色{1, 1, 1, 1};
  if (类型 == 图标显示类型::友方图标) 色 = k友方颜色;
  else if (类型 == 图标显示类型::Boss图标) 色 = kBoss颜色;
  if (eng::UiImage* b = 血量.get(); b && 类型 != 图标显示类型::无) b->color = 色;
  if (eng::UiImage* i = 图标.get()) {
    i->sprite = 图片;
    // Without a picture the marker still tells a boss from an ally by its colour.
    i->color = 图片.empty() ? eng::Color{色.r, 色.g, 色.b, 1} : eng::Color{1, 1, 1, 1};
  }
  if (eng::Object* ui = 图标UI.get()) {
    const float s = 计算大小(eng::distance(object().position(), eng::camera().position), 最大距离);
    ui->set_local_scale({s, s, 1});
  }
}

void 生物图标显示::on_first_run() {
  // Fields a builder set after adding the component.
  刷新图标();
  定位();
}

void 生物图标显示::on_enable() {
  if (eng::Object* ui = 图标UI.get()) 设置激活(ui, !UI管理::是否打开UI);
}

// An inactive creature gets no frames, so its icon would stand still: hide it.
void 生物图标显示::on_disable() { 设置激活(图标UI.get(), false); }

void 生物图标显示::on_destroy() { 销毁图标(); }

void 生物图标显示::敌人死亡() { 销毁图标(); }

void 生物图标显示::销毁图标() {
  if (eng::Object* ui = 图标UI.get()) eng::destroy(ui);
  图标UI.reset();
  图标.reset();
  血量.reset();
}

void 生物图标显示::设置最大血量(int 值) {
  最大血量 = float(值);
  最大血量已设置_ = true;
}

void 生物图标显示::显示图片(bool 显示) {
  eng::UiImage* i = 图标.get();
  if (!i) return;
  // The picture shows with its frame ("遮罩") when it has one.
  eng::Object* o = &i->object();
  if (eng::Object* p = o->parent(); p && p->name == "遮罩" && p != 图标UI.get()) o = p;
  设置激活(o, 显示);
}

void 生物图标显示::on_late_frame() {
  eng::Object* ui = 图标UI.get();
  if (!ui || ui->destroyed_pending()) return;
  // 1. Management mode shows the slots, not the creatures.
  if (UI管理::是否打开UI) {
    设置激活(ui, false);
    return;
  }
  设置激活(ui, true);
  // 2. The bar: an ally's maximum grows during play and a creature may ask for its icon
  //    before it has entered play, so the attributes' maximum is followed until one is set.
  敌人属性* a = 属性.get();
  if (a && !最大血量已设置_ && a->最大生命 > 0) 最大血量 = float(a->最大生命);
  if (eng::UiImage* b = 血量.get()) b->fill_amount = a ? 血量填充(float(a->生命), 最大血量) : 0;
  // 3.
  定位();
}

void 生物图标显示::定位() {
  eng::Object* ui = 图标UI.get();
  if (!ui) return;
  const eng::Camera& cam = eng::camera();
  if (cam.screen_w <= 0 || cam.screen_h <= 0) return;
  const eng::Vec2 屏幕点 = cam.world_to_screen(object().position2());
  const 位置 p = 计算位置(屏幕点, {float(cam.screen_w), float(cam.screen_h)});
  if (!p.在屏幕内) {
    const float s = 计算大小(eng::distance(object().position(), cam.position), 最大距离);
    ui->set_local_scale({s, s, 1});
  }
  // Below a canvas, world coordinates are screen pixels.
  ui->set_position(eng::Vec3{p.点.x, p.点.y, 0});
  显示图片(!p.在屏幕内);
}
