/*
 * Sets up control and view for one run around a player object that may already carry its controls
 * from an earlier run. Control components are added to the player only when absent, while the
 * camera rig, Android stick overlay and frame-rate text are created on every call. The kept
 * components are then pointed at the new camera and text. Without a player, the rig starts at the
 * origin and the links to it are skipped.
 */
#include "content/scenes/操作与摄像机.h"

#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "game/core/游戏设置.h"
#include "game/player/操作.h"
#include "game/player/操作_安卓.h"
#include "game/player/摄像机.h"
#include "game/ui/UI管理.h"
#include "game/player/玩家状态.h"
#include "game/ui/帧率显示.h"
#include "game/ui/界面构建.h"

namespace content {
namespace {

constexpr float kStick = 300;
constexpr float kKnob = 120;

/// A joystick base with its knob, placed from a bottom corner of the overlay.
eng::Object& 摇杆底座(eng::Object& overlay, const char* name, eng::Vec2 anchor, eng::Vec2 pos, eng::Object*& knob) {
  eng::Object& base = 界面::矩形(overlay, name, anchor, pos, {kStick, kStick});
  界面::图片(base, "背景", 界面::中心, {0, 0}, {kStick, kStick}, eng::Color{1, 1, 1, 0.12f}).raycast_target = false;
  // The knob is a sibling of the base, not its child, so it needs the same anchor and position to
  // start centred on it.
  eng::UiImage& k = 界面::图片(overlay, std::string(name) + "_杆", anchor, pos, {kKnob, kKnob}, eng::Color{1, 1, 1, 0.35f});
  k.raycast_target = false;
  knob = &k.object();
  return base;
}

void 放置摇杆(eng::Object* camera_obj) {
  eng::Object& canvas = 界面::画布("虚拟摇杆画布", 5);
  eng::Object& overlay = 界面::矩形(canvas, "虚拟摇杆", 界面::中心, {0, 0}, {0, 0});
  // The rect is created with zero size; stretching it over the canvas puts the sticks' corner
  // anchors at the canvas corners.
  overlay.get<eng::UiRect>()->stretch();
  eng::Object* 左杆 = nullptr;
  eng::Object* 右杆 = nullptr;
  // Centred 300 in from both edges with a side of 300, the base covers 150 to 450 on each axis.
  eng::Object& 左 = 摇杆底座(overlay, "左摇杆", 界面::左下, {300, 300}, 左杆);
  eng::Object& 右 = 摇杆底座(overlay, "右摇杆", 界面::右下, {-300, 300}, 右杆);
  auto* a = canvas.add<操作_安卓>();
  a->虚拟摇杆 = overlay.ref();
  a->左摇杆 = 左.ref();
  a->右摇杆 = 右.ref();
  a->左摇杆_杆 = 左杆->ref();
  a->右摇杆_杆 = 右杆->ref();
  if (camera_obj) a->主摄像机 = camera_obj->ref();
}

}  // namespace

void 放置操作与摄像机() {
  eng::Object* player = 玩家状态::玩家物体();

  // Controls live on the kept-alive player: added once, reused by every run.
  if (player) {
    if (!player->get<操作>()) {
      auto* c = player->add<操作>();
      c->移动速度倍率 = 0.6f;
      c->player = player->ref();
    }
    if (游戏设置::平台 == 发布平台::PC && !player->get<操作_PC>()) {
      auto* pc = player->add<操作_PC>();
      pc->player = player->ref();
    }
  }

  // The camera rig: "摄像机" / "摄像机抖动层" / the camera.
  eng::Object& rig = eng::create("摄像机");
  eng::Vec2 at = player ? player->position2() : eng::Vec2{};
  rig.set_position(eng::Vec3{at, -10});
  eng::Object& layer = eng::create("摄像机抖动层", &rig);
  eng::Object& cam = eng::create("Main Camera", &layer);
  auto* r = rig.add<摄像机>();
  r->摄像机抖动层 = layer.ref();
  // A static reference, so each call replaces the previous run's camera for every user of it.
  摄像机::cam = cam.ref();
  if (player) r->player = player->ref();
  // Kept outside the add-once block: a component surviving from an earlier run must also get this
  // run's camera.
  if (auto* pc = player ? player->get<操作_PC>() : nullptr) pc->主摄像机 = cam.ref();

  if (游戏设置::平台 == 发布平台::安卓) 放置摇杆(&cam);

  // The frame-rate text, top left.
  eng::Object& canvas = 界面::画布("帧率画布", 50);
  eng::UiText& t = 界面::文字(canvas, "显示帧数", "FPS: 0", 界面::左上, {110, -30}, {200, 40}, 24, 界面::颜色::提示,
                              eng::TextAlign::Left);
  t.raycast_target = false;
  auto* f = t.object().add<帧率显示>();
  f->文本 = eng::Ref<eng::UiText>(&t);
  if (player)
    if (auto* c = player->get<操作>()) c->显示帧数 = eng::Ref<eng::UiText>(&t);
}

}  // namespace content
