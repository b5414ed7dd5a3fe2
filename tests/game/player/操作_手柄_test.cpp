// A game controller on PC: the left stick moves the vehicle like the keys, the
// right stick aims like the mouse, and sticks at rest leave both to keyboard and mouse.
#include <cmath>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "game/core/游戏设置.h"
#include "game/player/加载机型.h"
#include "game/player/操作.h"
#include "game/player/摄像机.h"
#include "game/player/玩家状态.h"

namespace {

struct 手柄测试 : 游戏测试 {

  /// A classic-mode vehicle at the origin with keyboard-and-mouse input on PC.
  eng::Object& 创建载具() {
    eng::Object& p = 创建("载具", "Player");
    p.add<操作>();
    p.add<操作_PC>();
    app.run_frames(1);
    p.set_position(eng::Vec3{});
    p.set_angle(0);
    玩家状态::移动速度 = 6;
    操作::操作_模式 = 操作模式::经典;
    return p;
  }
  /// Where the vehicle ends up after `帧数` frames of this input.
  eng::Vec2 行驶(const std::vector<eng::Key>& 按键, eng::Vec2 左摇杆, int 帧数) {
    eng::Object& p = 创建载具();
    for (eng::Key k : 按键) app.press(k);
    app.pad(左摇杆, {});
    app.run_frames(帧数);
    const eng::Vec2 到达 = p.position2();
    for (eng::Key k : 按键) app.release(k);
    app.pad({}, {});
    eng::destroy(&p);
    app.run_frames(1);
    return 到达;
  }
};

TEST_F(手柄测试, 经典模式下左摇杆像按住方向键一样移动) {
  const float s = std::sqrt(0.5f);
  struct 用例 {
    const char* 名称;
    eng::Vec2 左摇杆;
    std::vector<eng::Key> 按键;       // the keys the stick must match
    std::vector<eng::Key> 同时按住{};  // keys held along with the stick
  };
  const 用例 表[] = {
      {"右", {1, 0}, {eng::Key::D}},
      {"下", {0, -1}, {eng::Key::S}},
      {"右上", {s, s}, {eng::Key::W, eng::Key::D}},
      // A half push still moves at full speed, like a key.
      {"半推左", {-0.5f, 0}, {eng::Key::A}},
      // A pushed stick wins over the keys...
      {"摇杆压过按键", {0, 1}, {eng::Key::W}, {eng::Key::S}},
      // ...a stick resting in its dead zone leaves them in charge.
      {"死区内听按键", {0.15f, 0.1f}, {eng::Key::A}, {eng::Key::A}},
      {"死区内不动", {0.1f, -0.15f}, {}},
  };
  for (const 用例& c : 表) {
    SCOPED_TRACE(c.名称);
    const eng::Vec2 按键到达 = 行驶(c.按键, {}, 50);
    const eng::Vec2 摇杆到达 = 行驶(c.同时按住, c.左摇杆, 50);
    EXPECT_NEAR(摇杆到达.x, 按键到达.x, 1e-3f);
    EXPECT_NEAR(摇杆到达.y, 按键到达.y, 1e-3f);
    // Speed 6 whenever anything is held; the input is read after the first
    // frame's move, so 49 of the 50 frames of 0.02 s move.
    EXPECT_NEAR(摇杆到达.length(), c.按键.empty() ? 0.0f : 49 * 0.02f * 6, 1e-3f);
  }
}

TEST_F(手柄测试, 右摇杆转动瞄准方向) {
  struct 用例 {
    const char* 名称;
    eng::Vec2 右摇杆;
    float 瞄准;  // 旋转方向.z in (-180, 180]
  };
  const 用例 表[] = {
      {"右", {1, 0}, -90},
      {"左", {-0.6f, 0}, 90},
      {"下", {0, -1}, 180},
      {"左上", {-0.5f, 0.5f}, 45},
      // Resting in the dead zone: the mouse, 8 units above the vehicle, aims.
      {"死区内听鼠标", {0.1f, -0.1f}, 0},
  };
  for (const 用例& c : 表) {
    SCOPED_TRACE(c.名称);
    eng::Object& p = 创建载具();
    e.camera().position = {0, 0, -10};
    // The mouse sits right of the vehicle, so every stick aim differs from it.
    app.mouse_move(e.camera().world_to_screen({8, 0}));
    app.run_frames(1);
    EXPECT_NEAR(操作::旋转方向.z, -90, 1e-3f);
    app.pad({}, c.右摇杆);
    app.run_frames(1);
    // 死区内听鼠标 expects the mouse: move it above to tell it from the stale aim.
    if (c.右摇杆.length() < 0.2f) {
      app.mouse_move(e.camera().world_to_screen({0, 8}));
      app.run_frames(1);
    }
    EXPECT_NEAR(eng::delta_angle(操作::旋转方向.z, c.瞄准), 0, 1e-3f);
    // In the classic mode the vehicle turns to the aim.
    app.run_frames(200);
    EXPECT_NEAR(eng::delta_angle(p.angle(), c.瞄准), 0, 0.05f);
    app.pad({}, {});
    eng::destroy(&p);
    app.run_frames(1);
  }
}

}  // namespace
