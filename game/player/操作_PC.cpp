// Keyboard and mouse input on PC; a game controller's sticks stand in for them.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/core/消息.h"
#include "game/core/游戏设置.h"
#include "game/core/物体相关处理.h"
#include "game/player/操作.h"
#include "game/player/摄像机.h"
#include "game/player/玩家状态.h"

void 操作_PC::on_create() {
  if (游戏设置::平台 != 发布平台::PC) {
    eng::destroy(this);
    return;
  }
  if (!脚本) 脚本 = eng::Ref<操作_PC>(this);
}

void 操作_PC::on_destroy() {
  if (脚本.get() == this) 脚本.reset();
}

void 操作_PC::on_frame() {
  if (游戏设置::平台 != 发布平台::PC) return;
  eng::Object* p = player.get();
  if (!p) p = &object();
  if (模式 == 操作模式::键盘_鼠标) 键盘鼠标(*p);
  else 键盘(*p, eng::dt());
  if (eng::input().mouse_pressed(0)) 拾取物品(eng::input().mouse_position());
}

void 操作_PC::键盘鼠标(eng::Object& p) {
  const eng::Input& in = eng::input();
  const eng::Camera& c = eng::camera();
  float dx = in.held(eng::Key::A) ? -1.0f : (in.held(eng::Key::D) ? 1.0f : 0.0f);
  float dy = in.held(eng::Key::W) ? 1.0f : (in.held(eng::Key::S) ? -1.0f : 0.0f);
  // A game controller's left stick, once pushed, steers in place of the keys.
  const eng::Vec2 左摇杆 = in.pad_connected() ? in.left_stick() : eng::Vec2{};
  if (左摇杆 != eng::Vec2{}) {
    dx = 左摇杆.x;
    dy = 左摇杆.y;
  }
  操作::移动方向 = eng::Vec3{dx, dy, 0}.normalized();
  // Aim from the vehicle on screen to the mouse, or where the right stick points.
  const eng::Vec2 鼠标 = in.mouse_position();
  const eng::Vec2 屏幕 = c.world_to_screen(p.position2());
  const eng::Vec2 右摇杆 = in.pad_connected() ? in.right_stick() : eng::Vec2{};
  if (右摇杆 != eng::Vec2{})
    操作::旋转方向 = 物体相关处理::计算两点角度(eng::Vec3{}, eng::Vec3{右摇杆, 0}, 操作::旋转方向);
  else
    操作::旋转方向 = 物体相关处理::计算两点角度(eng::Vec3{屏幕, 0}, eng::Vec3{鼠标, 0}, 操作::旋转方向);
  // The camera looks halfway between the vehicle and the mouse.
  const eng::Vec2 世界 = c.screen_to_world(鼠标);
  摄像机::摄像机方向 = eng::Vec3{(p.position2() + 世界) * 0.5f, c.position.z};
}

void 操作_PC::键盘(eng::Object& p, float dt) {
  const eng::Input& in = eng::input();
  const float V = 玩家状态::移动速度;
  p.set_angle(x);
  if (in.held(eng::Key::W)) z += dt * V / 10;
  else if (in.held(eng::Key::S)) z -= dt * V / 10;
  else z -= z * dt;
  if (in.held(eng::Key::A)) x += 角速度 * dt;
  if (in.held(eng::Key::D)) x -= 角速度 * dt;
  z = std::clamp(z, -V * 0.1f, V * 0.1f);
  p.translate(eng::Vec3{p.up() * z, 0});
}

bool 操作_PC::拾取物品(eng::Vec2 屏幕坐标) {
  eng::Vec2 w = eng::camera().screen_to_world(屏幕坐标);
  eng::Volume* v = eng::engine().physics().pick_point(w, 道具箱层);
  if (!v) return false;
  eng::Object& o = v->object();
  if (o.tag() != "道具箱") return false;
  eng::send(&o, 消息::拾取);
  return true;
}
