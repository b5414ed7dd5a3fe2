/*
 * Turns touches into the same shared movement and aim state that the keyboard and mouse write.
 * Each frame the stick boxes are recomputed, the touches are collected, and the left stick and
 * then the right one are read, each told about the other so that one finger holds only one stick.
 * The knobs are then eased toward what was read, and the touches are also tried as crate pickups.
 * A scene change decides whether the component runs at all and which stick graphics show, then
 * measures the sticks again.
 */
#include "game/player/操作_安卓.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "game/core/游戏设置.h"
#include "game/core/物体相关处理.h"
#include "game/player/操作.h"
#include "game/player/摄像机.h"

void 摇杆::计算范围() {
  min = 坐标 - eng::Vec2{大小 * 0.5f, 大小 * 0.5f};
  max = 坐标 + eng::Vec2{大小 * 0.5f, 大小 * 0.5f};
}

eng::Vec3 摇杆::读取(const std::vector<eng::Touch>& touches, const 摇杆* 另一个, eng::Vec2* 触点) {
  // A free stick takes the first touch in its box that the other stick does not hold.
  if (!启动) {
    // Only a free stick looks for a touch, so a held stick keeps its finger even when that finger
    // slides out of the box.
    for (const eng::Touch& t : touches) {
      if (t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Cancelled) continue;
      if (另一个 && 另一个->启动 && 另一个->触摸ID == t.finger_id) continue;
      if (包含(t.position)) {
        启动 = true;
        触摸ID = t.finger_id;
        break;
      }
    }
  }
  if (!启动) return {};
  // The finger is looked up by ID because its place in the list can change from frame to frame.
  auto it = std::find_if(touches.begin(), touches.end(), [&](const eng::Touch& t) { return t.finger_id == 触摸ID; });
  // A finger that lifted, was cancelled or vanished releases the stick.
  if (it == touches.end() || it->phase == eng::TouchPhase::Ended || it->phase == eng::TouchPhase::Cancelled) {
    启动 = false;
    触摸ID = -1;
    return {};
  }
  // On release the caller's 触点 is left as it was; callers preset it to the stick's centre, so the
  // knob glides back there.
  if (触点) *触点 = it->position;
  // Only the direction survives: a touch 10 or 100 pixels from the centre gives the same unit
  // vector, and one exactly on it gives zero.
  return eng::Vec3{it->position - 坐标, 0}.normalized();
}

void 操作_安卓::on_create() {
  if (!脚本) 脚本 = eng::Ref<操作_安卓>(this);
  // The flag keeps the handler from being registered twice if creation runs again.
  if (!已注册_) {
    游戏设置::切换场景事件.add(this, this, [this](int level) { 切换场景事件(level); });
    已注册_ = true;
  }
}

void 操作_安卓::on_enable() {
  eng::input().touch_enabled = true;
  摇杆初始化();
}

void 操作_安卓::on_destroy() {
  游戏设置::切换场景事件.remove(this, this);
  if (脚本.get() == this) 脚本.reset();
}

void 操作_安卓::切换场景事件(int level) {
  const bool 触摸 = 游戏设置::平台 == 发布平台::安卓;
  if (level == 1 || !触摸) {
    if (eng::Object* o = 虚拟摇杆.get()) o->set_active(false);
    for (auto& r : 非安卓模式下关闭)
      if (eng::Object* o = r.get()) o->set_active(false);
    // Stops the frame work only; the scene handler stays registered until destruction, so a later
    // scene can switch the component on again.
    set_enabled(false);
    return;
  }
  if (eng::Object* o = 虚拟摇杆.get()) o->set_active(true);
  for (auto& r : 非安卓模式下关闭)
    if (eng::Object* o = r.get()) o->set_active(true);
  set_enabled(true);
  // 操作_模式 must already belong to the chosen vehicle here, since it selects the background and
  // decides whether a right stick is shown.
  for (const 载具操作模式& b : 操作模式对应背景)
    if (eng::Object* o = b.摇杆背景.get()) o->set_active(b.模式 == 操作::操作_模式);
  const bool 无右摇杆 = 操作::操作_模式 == 操作模式::虫王 || 操作::操作_模式 == 操作模式::飞碟;
  if (eng::Object* o = 右摇杆.get()) o->set_active(!无右摇杆);
  // Drops a finger still held by the stick that is being hidden.
  if (无右摇杆) 右 = {};
  // Runs after the visibility changes because the right stick is measured only while it is active
  // in the hierarchy.
  摇杆初始化();
}

void 操作_安卓::摇杆初始化() {
  auto 设置 = [](摇杆& s, eng::Object* base, float 倍率) {
    s.启动 = false;
    s.触摸ID = -1;
    s.倍率 = 倍率;
    if (!base) return;
    if (eng::UiRect* r = base->get<eng::UiRect>()) {
      eng::ScreenRect sr = r->screen_rect();
      // The stick is square: its size is the base's width.
      r->size.y = r->size.x;
      // Read after the height was changed, so the centre matches the squared rectangle.
      s.坐标 = r->screen_position();
      // A width of zero, as before any layout, keeps the previous size instead of shrinking the
      // touch box to a point.
      if (sr.w > 0) s.大小 = sr.w;
    } else {
      s.坐标 = base->position2();
    }
    s.计算范围();
  };
  设置(左, 左摇杆.get(), 左摇杆倍率);
  eng::Object* rb = 右摇杆.get();
  设置(右, rb && rb->active_in_hierarchy() ? rb : nullptr, 右摇杆倍率);
}

void 操作_安卓::计算摇杆范围() {
  左.计算范围();
  右.计算范围();
}

std::vector<eng::Touch> 操作_安卓::当前触摸() {
  const eng::Input& in = eng::input();
  std::vector<eng::Touch> out = in.touches();
  // Real touches win, and the mouse stands in only on the Android platform.
  if (!out.empty() || 游戏设置::平台 != 发布平台::安卓) return out;
  // No real finger down: the left mouse button plays one.
  if (in.mouse_held(0) || in.mouse_released(0)) {
    eng::Touch t;
    t.finger_id = 鼠标手指;
    t.position = in.mouse_position();
    // Pressed is tested before held, since both can be true in the first frame. The release frame
    // still yields one Ended touch, which frees the stick.
    t.phase = in.mouse_pressed(0) ? eng::TouchPhase::Began
              : in.mouse_held(0)  ? eng::TouchPhase::Moved
                                  : eng::TouchPhase::Ended;
    out.push_back(t);
  }
  return out;
}

void 操作_安卓::on_frame() {
  const bool 管理 = 摄像机::是否管理模式();
  // Management mode hides the sticks; comparing first avoids switching the object every frame.
  if (游戏设置::平台 == 发布平台::安卓)
    if (eng::Object* o = 虚拟摇杆.get(); o && o->active_self() == 管理) o->set_active(!管理);
  计算摇杆范围();
  const std::vector<eng::Touch> touches = 当前触摸();

  eng::Vec2 左触点 = 左.坐标;
  // The left stick is read first, so it gets the finger where both boxes overlap and neither stick
  // is held.
  操作::移动方向 = 左.读取(touches, &右, &左触点);
  摇杆UI方向(左摇杆_杆.get(), 左, 左触点, 操作::移动方向, true);

  eng::Object* rb = 右摇杆.get();
  if (!rb || rb->active_in_hierarchy()) {
    eng::Vec2 右触点 = 右.坐标;
    eng::Vec3 d = 右.读取(touches, &左, &右触点);
    摇杆UI方向(右摇杆_杆.get(), 右, 右触点, d, false);
    // A released stick leaves the last aim in place, and management mode keeps the aim from
    // changing while the knob still moves.
    if (!管理 && d.xy().sq_length() > 0) 操作::旋转方向 = 物体相关处理::计算两点角度({}, d, 操作::旋转方向);
  }

  if (eng::UiText* t = 测试_触摸点数.get()) t->text = std::to_string(touches.size());
  if (eng::UiText* t = 测试_触摸坐标.get()) {
    std::string s;
    for (size_t i = 0; i < touches.size(); ++i) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%zu: (%.0f, %.0f)\n", i, touches[i].position.x, touches[i].position.y);
      s += buf;
    }
    t->text = s;
  }
  拾取物品(touches);
}

void 操作_安卓::摇杆UI方向(eng::Object* 杆, const 摇杆& s, eng::Vec2 触点, eng::Vec3 方向, bool 左摇杆) {
  if (!杆) return;
  eng::Vec2 d = 方向.xy();
  if (左摇杆) {
    // The knob shows what the vehicle does with the stick; the input itself is not reduced.
    switch (操作::操作_模式) {
      case 操作模式::战机:
      // Pulling a fighter's stick down leaves the knob at the centre, because the throttle has no
      // reverse.
      case 操作模式::战机1: d = d.y > 0 ? eng::Vec2{0, d.y} : eng::Vec2{}; break;
      case 操作模式::坦克: d = {0, d.y}; break;
      default: break;
    }
  }
  // The knob travels at most a third of the stick's size: 100 pixels for a size of 300.
  const float 距离 = std::min((触点 - s.坐标).length(), s.大小 / 3.0f);
  const eng::Vec2 目标 = s.坐标 + d * 距离;
  // Closes half of the gap per standard frame; the clamp keeps a long frame from overshooting the
  // target.
  const float t = eng::clamp01(eng::dt() * 0.5f * 游戏设置::标准帧率);
  eng::UiRect* r = 杆->get<eng::UiRect>();
  eng::Vec2 cur = r ? r->screen_position() : 杆->position2();
  eng::Vec2 next = cur + (目标 - cur) * t;
  if (r) r->set_screen_position(next);
  else 杆->set_position(next);
}

void 操作_安卓::拾取物品(const std::vector<eng::Touch>& touches) {
  // Every touch is tried in every frame, whatever its phase and even while it holds a stick, so a
  // finger dragged over a crate collects it too.
  for (const eng::Touch& t : touches)
    操作_PC::拾取物品(t.position);
}
