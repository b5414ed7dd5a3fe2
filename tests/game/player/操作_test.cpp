// The vehicle's movement and turning per control mode and platform, the run
// reset of the control state, keyboard and mouse input on PC and the crate
// click.
#include "game/player/操作.h"

#include <cmath>
#include <string>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "engine/core/message.h"
#include "engine/core/physics.h"
#include "game/core/字典.h"
#include "game/core/消息.h"
#include "game/core/游戏设置.h"
#include "game/player/加载机型.h"
#include "game/player/摄像机.h"
#include "game/player/玩家状态.h"

namespace {

constexpr float kNaN = NAN;

struct 操作测试 : 游戏测试 {};

struct 移动用例 {
  const char* 名称;
  操作模式 模式;
  发布平台 平台;
  eng::Vec2 方向;
  float 瞄准 = 0;       // 旋转方向.z
  float 初速 = 0;       // 当前速度 at the start
  int 帧数 = 50;
  eng::Vec2 位置{kNaN, kNaN};  // expected position (NaN: not checked)
  float 角度 = kNaN;           // expected heading in [0, 360)
  float 速度 = kNaN;           // expected 当前速度
  float 误差 = 0.02f;
};

TEST_F(操作测试, 各操作模式按住方向的响应) {
  constexpr float V = 6;
  const 移动用例 表[] = {
      // Classic and hunter slide with the stick and aim at the aim direction.
      {"经典平移", 操作模式::经典, 发布平台::PC, {1, 0}, 0, 0, 50, {6, 0}, 0},
      {"经典瞄准", 操作模式::经典, 发布平台::PC, {0, 0}, 90, 0, 200, {0, 0}, 90},
      {"猎手平移", 操作模式::猎手, 发布平台::安卓, {0, -1}, 0, 0, 50, {0, -6}, 0},
      // A fighter with no input keeps flying forward at a third of its speed...
      {"战机无输入", 操作模式::战机, 发布平台::PC, {0, 0}, 0, 0, 50, {0, 2}, 0, 0},
      // ...and the throttle adds two thirds, up to the full speed.
      {"战机加速", 操作模式::战机, 发布平台::PC, {0, 1}, 0, 0, 300, {kNaN, kNaN}, 0, V * 2 / 3},
      {"战机减速", 操作模式::战机, 发布平台::PC, {0, -1}, 0, 4, 200, {kNaN, kNaN}, 0, 0},
      {"战机1无输入", 操作模式::战机1, 发布平台::PC, {0, 0}, 0, 0, 50, {0, 0}, 0, 0},
      {"战机1加速", 操作模式::战机1, 发布平台::PC, {0, 1}, 0, 0, 300, {kNaN, kNaN}, 0, V},
      // On PC the variant fighter and the tank turn with the stick's x.
      {"战机1右转", 操作模式::战机1, 发布平台::PC, {1, 0}, 0, 0, 50, {0, 0}, 180, 0},
      {"战机1触摸瞄准", 操作模式::战机1, 发布平台::安卓, {0, 0}, 90, 0, 200, {0, 0}, 90},
      {"坦克前进", 操作模式::坦克, 发布平台::PC, {0, 1}, 0, 0, 300, {kNaN, kNaN}, 0, V},
      {"坦克倒车到负V", 操作模式::坦克, 发布平台::PC, {0, -1}, 0, 0, 300, {kNaN, kNaN}, 0, -V},
      {"坦克滑行停下", 操作模式::坦克, 发布平台::PC, {0, 0}, 0, V, 400, {kNaN, kNaN}, 0, 0},
      {"坦克左转", 操作模式::坦克, 发布平台::PC, {-1, 0}, 0, 0, 50, {0, 0}, 120, 0},
      {"坦克触摸慢瞄", 操作模式::坦克, 发布平台::安卓, {0, 0}, 90, 0, 500, {0, 0}, 90},
      // An insect king never stops; on touch it turns toward the left stick.
      {"虫王无输入", 操作模式::虫王, 发布平台::PC, {0, 0}, 0, 0, 50, {0, 6}, 0, V},
      {"虫王触摸转向", 操作模式::虫王, 发布平台::安卓, {1, 0}, 0, 0, 400, {kNaN, kNaN}, 270, V},
      {"虫王PC瞄准", 操作模式::虫王, 发布平台::PC, {0, 0}, 180, 0, 200, {kNaN, kNaN}, 180, V},
      // A saucer slides and turns toward where it moves.
      {"飞碟", 操作模式::飞碟, 发布平台::PC, {1, 0}, 0, 0, 200, {24, 0}, 270},
      {"飞碟静止不转", 操作模式::飞碟, 发布平台::安卓, {0, 0}, 90, 0, 100, {0, 0}, 0},
  };
  for (const 移动用例& c : 表) {
    SCOPED_TRACE(c.名称);
    清空静态();
    eng::Object& p = 创建("载具", "Player");
    auto* op = p.add<操作>();
    app.run_frames(1);
    p.set_position(eng::Vec3{});
    p.set_angle(0);
    游戏设置::平台 = c.平台;
    玩家状态::移动速度 = V;
    操作::操作_模式 = c.模式;
    操作::移动方向 = {c.方向, 0};
    操作::旋转方向 = {0, 0, c.瞄准};
    操作::当前速度 = c.初速;
    app.run_frames(c.帧数);
    if (!std::isnan(c.位置.x)) {
      EXPECT_NEAR(p.position().x, c.位置.x, c.误差);
      EXPECT_NEAR(p.position().y, c.位置.y, c.误差);
    }
    EXPECT_EQ(p.position().z, 0);
    if (!std::isnan(c.角度)) { EXPECT_NEAR(eng::delta_angle(p.angle(), c.角度), 0, 0.05f); }
    if (!std::isnan(c.速度)) { EXPECT_NEAR(操作::当前速度, c.速度, c.误差); }
    eng::destroy(op);
    eng::destroy(&p);
    app.run_frames(1);
  }
}

TEST_F(操作测试, 暂停移动与暂停旋转) {
  eng::Object& p = 创建玩家();
  p.add<操作>();
  操作::移动方向 = {1, 0, 0};
  操作::旋转方向 = {0, 0, 90};
  操作::是否移动 = 1;
  操作::是否旋转 = 1;
  app.run_frames(20);
  EXPECT_EQ(p.position().x, 0);
  EXPECT_EQ(p.angle(), 0);
}

TEST_F(操作测试, 开局重置清空上一局的操作状态并读取机型的操作模式) {
  字典::加载机型参数();
  加载机型::加载机型ID = 401;
  eng::Object& p = 创建玩家();
  p.add<操作>();
  EXPECT_EQ(操作::操作_模式, 操作模式::坦克);
  // A run ends with a sprint's lock, speed and a held stick...
  操作::是否移动 = 1;
  操作::是否旋转 = 2;
  操作::当前速度 = 3;
  操作::移动方向 = {1, 0, 0};
  加载机型::加载机型ID = 501;
  // ...the next run starts from rest.
  游戏设置::开始游戏事件_全局事件.raise();
  EXPECT_EQ(操作::是否移动, 0);
  EXPECT_EQ(操作::是否旋转, 0);
  EXPECT_EQ(操作::当前速度, 0);
  EXPECT_EQ(操作::移动方向.xy().sq_length(), 0);
  EXPECT_EQ(操作::操作_模式, 操作模式::虫王);
}

TEST_F(操作测试, 键盘方向表) {
  eng::Object& p = 创建玩家();
  p.add<操作_PC>();
  struct 用例 {
    std::vector<eng::Key> 按键;
    eng::Vec2 方向;
  };
  const float s = std::sqrt(0.5f);
  const 用例 表[] = {
      {{eng::Key::W}, {0, 1}},
      {{eng::Key::S}, {0, -1}},
      {{eng::Key::W, eng::Key::D}, {s, s}},
      {{eng::Key::A, eng::Key::D}, {-1, 0}},  // A wins over D
      {{eng::Key::W, eng::Key::S}, {0, 1}},   // W wins over S
      {{}, {0, 0}},
  };
  for (const 用例& c : 表) {
    for (eng::Key k : c.按键) app.press(k);
    app.run_frames(1);
    EXPECT_NEAR(操作::移动方向.x, c.方向.x, 1e-5f);
    EXPECT_NEAR(操作::移动方向.y, c.方向.y, 1e-5f);
    for (eng::Key k : c.按键) app.release(k);
    app.run_frames(1);
  }
}

TEST_F(操作测试, 鼠标瞄准并让摄像机看向玩家与鼠标的中点) {
  eng::Object& p = 创建玩家({2, 0, 0});
  p.add<操作_PC>();
  eng::Camera& c = e.camera();
  c.position = {0, 0, -10};
  // Mouse 8 units right of the vehicle.
  app.mouse_move(c.world_to_screen({10, 0}));
  app.run_frames(1);
  EXPECT_NEAR(操作::旋转方向.z, -90, 1e-3f);
  EXPECT_NEAR(摄像机::摄像机方向.x, 6, 1e-3f);
  EXPECT_NEAR(摄像机::摄像机方向.y, 0, 1e-3f);
  EXPECT_EQ(摄像机::摄像机方向.z, -10);
  app.mouse_move(c.world_to_screen({2, -5}));
  app.run_frames(1);
  EXPECT_NEAR(eng::wrap_angle(操作::旋转方向.z), 180, 1e-3f);
}

TEST_F(操作测试, 只有PC平台保留键盘鼠标输入) {
  游戏设置::平台 = 发布平台::安卓;
  eng::Object& p = 创建玩家();
  p.add<操作_PC>();
  app.run_frames(1);
  EXPECT_EQ(p.get<操作_PC>(), nullptr);
}

TEST_F(操作测试, 只键盘模式自己驾驶) {
  玩家状态::移动速度 = 10;
  eng::Object& p = 创建("载具", "Player");
  auto* pc = p.add<操作_PC>();
  pc->模式 = 操作_PC::操作模式::键盘;
  app.press(eng::Key::W);
  app.run_frames(100);
  // z grows by dt × V / 10 per frame up to V × 0.1.
  EXPECT_NEAR(pc->z, 1, 1e-4f);
  EXPECT_GT(p.position().y, 50);
  app.release(eng::Key::W);
  app.press(eng::Key::A);
  app.run_frames(25);
  EXPECT_NEAR(pc->x, 180, 1e-2f);
}

/// Counts the "拾取" requests a crate receives.
class 拾取计数 : public eng::Comp<拾取计数> {
 public:
  int 次数 = 0;
  void 拾取() { ++次数; }
  static void messages(eng::MessageTable& t) { t.on<&拾取计数::拾取>(消息::拾取); }
};

TEST_F(操作测试, 点击道具箱让它飞向玩家) {
  eng::Object& p = 创建玩家();
  p.add<操作_PC>();
  struct 用例 {
    const char* 标签;
    int 层;
    int 次数;
  };
  const 用例 表[] = {{"道具箱", 12, 1}, {"道具箱", 0, 0}, {"敌人", 12, 0}};
  float x = 3;
  for (const 用例& c : 表) {
    SCOPED_TRACE(std::string(c.标签) + std::to_string(c.层));
    eng::Object& box = 创建("道具箱", c.标签, {x, 0, 0});
    box.set_layer(c.层);
    box.add<eng::Volume>(eng::Volume::box({1, 1}, true));
    auto* n = box.add<拾取计数>();
    app.mouse_move(e.camera().world_to_screen({x, 0}));
    app.run_frames(2);
    EXPECT_EQ(n->次数, 0);  // hovering is not clicking
    app.tap(eng::Key::Mouse0);
    app.run_frames(1);
    EXPECT_EQ(n->次数, c.次数);
    x += 3;
  }
}

}  // namespace
