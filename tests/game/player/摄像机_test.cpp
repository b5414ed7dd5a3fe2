// The camera rig: following the player, looking at a target, zoom limits,
// shake requests by distance, and the management-mode close-up.
#include "game/player/摄像机.h"

#include <cmath>

#include "engine/core/ui_screen.h"

#include "../core/游戏测试夹具.h"
#include "engine/core/ui_widgets.h"
#include "game/ui/帧率显示.h"

namespace {

// Drives the camera rig through its static inputs (look direction, zoom, shake requests) and reads
// the result from the engine camera after enough frames for the motion to settle. The fixture
// nests the camera in a shake layer inside the rig, so a shake can offset the view without moving
// the rig itself. The children are created before the component, and only its player reference is
// assigned by hand.
struct 摄像机测试 : 游戏测试 {
  eng::Object* 玩家 = nullptr;
  摄像机* 机 = nullptr;
  摄像机测试() {
    玩家 = &创建("载具", "Player");
    eng::Object& rig = e.create("摄像机");
    eng::Object& layer = e.create("摄像机抖动层", &rig);
    e.create("Main Camera", &layer);
    机 = rig.add<摄像机>();
    机->player = 玩家->ref();
  }
};

TEST_F(摄像机测试, 跟随玩家) {
  app.run_frames(1);
  玩家->set_position(eng::Vec3{10, -4, 0});
  app.run_frames(400);
  EXPECT_NEAR(e.camera().position.x, 10, 0.01f);
  EXPECT_NEAR(e.camera().position.y, -4, 0.01f);
  EXPECT_EQ(e.camera().position.z, -10);
  EXPECT_NEAR(机->object().position().x, 10, 0.01f);
  ASSERT_TRUE(摄像机::cam);
  EXPECT_NEAR(摄像机::cam->position().x, 10, 0.01f);
}

TEST_F(摄像机测试, 看向玩家与鼠标之间的目标) {
  摄像机::摄像机方向 = {6, 2, -10};
  app.run_frames(400);
  EXPECT_NEAR(e.camera().position.x, 6, 0.01f);
  EXPECT_NEAR(e.camera().position.y, 2, 0.01f);
}

TEST_F(摄像机测试, 看向鼠标时战车不会被界面遮住) {
  // The mouse far in a corner: the view stops before the vehicle slides under the HUD.
  for (eng::Vec2 方向 : {eng::Vec2{40, 30}, eng::Vec2{-40, 30}, eng::Vec2{-40, -30}, eng::Vec2{40, -30}}) {
    SCOPED_TRACE(方向.x * 1000 + 方向.y);
    摄像机::摄像机方向 = {方向, -10};
    app.run_frames(600);
    // The camera size is half the visible height; the screen's aspect ratio turns it into half the
    // width.
    const float 半高 = e.camera().size;
    const float 半宽 = 半高 * float(eng::screen::width()) / float(eng::screen::height());
    EXPECT_LE(std::fabs(e.camera().position.x), 半宽 * 摄像机::k看向范围 + 0.01f);
    EXPECT_LE(std::fabs(e.camera().position.y), 半高 * 摄像机::k看向范围 + 0.01f);
    // Without this lower bound, a camera that never left the player would pass both limits above.
    EXPECT_GT(std::fabs(e.camera().position.x), 半宽 * 摄像机::k看向范围 * 0.9f) << "still looks ahead";
  }
}

TEST_F(摄像机测试, 缩放限制在5到20之间) {
  const float 表[][2] = {{30, 20}, {1, 5}, {8, 8}};
  for (const auto& c : 表) {
    摄像机::当前相机缩放 = c[0];
    app.run_frames(300);
    // The request itself is clamped, hence the exact comparison, while the camera size only
    // approaches it.
    EXPECT_EQ(摄像机::当前相机缩放, c[1]);
    EXPECT_NEAR(e.camera().size, c[1], 0.01f);
  }
}

TEST_F(摄像机测试, 抖动强度随距离衰减) {
  struct 用例 {
    eng::Vec3 位置;
    float 幅度;
    float 期望幅度;  // 0: ignored
  };
  // Strength falls linearly to nothing at 30 units: at 15 it is 1 × (1 - 15/30) = 0.5, at 6 it is
  // 0.8. From 30 on, even amplitude 5 is ignored.
  const 用例 表[] = {
      {{15, 0, 0}, 1, 0.5f}, {{0, 0, 0}, 2, 2}, {{30, 0, 0}, 1, 0}, {{0, 40, 0}, 5, 0}, {{6, 0, 0}, 1, 0.8f}};
  app.run_frames(1);
  for (const 用例& c : 表) {
    机->抖动幅度 = 1;
    // With the time cleared, a value still at 0 afterwards proves the request was ignored.
    机->抖动时间 = 0;
    摄像机::摄像机抖动(c.幅度, c.位置, 0.5f);
    if (c.期望幅度 > 0) {
      EXPECT_NEAR(机->抖动幅度, c.期望幅度, 1e-4f);
      EXPECT_EQ(机->抖动时间, 0.5f);
    } else {
      EXPECT_EQ(机->抖动时间, 0);
    }
  }
}

TEST_F(摄像机测试, 抖动层在抖动时偏移然后归零) {
  app.run_frames(1);
  摄像机::摄像机抖动(2, {}, 0.1f);
  eng::Object* layer = 机->摄像机抖动层.get();
  ASSERT_NE(layer, nullptr);
  float 最大 = 0;
  // Four frames of 0.02 s stay inside the 0.1 s shake; the three after the loop pass its end.
  for (int i = 0; i < 4; ++i) {
    app.run_frames(1);
    eng::Vec3 o = layer->local_position();
    EXPECT_LE(std::abs(o.x), 0.04f);
    EXPECT_LE(std::abs(o.y), 0.04f);
    最大 = std::max(最大, o.xy().length());
  }
  EXPECT_GT(最大, 0);
  app.run_frames(3);
  EXPECT_EQ(layer->local_position().xy().sq_length(), 0);
}

TEST_F(摄像机测试, 管理模式拉近到选中单位) {
  eng::Object& 单位 = 创建("单位", "友方", {3, 3, 0});
  // Management mode as the interface reports it, with a unit chosen.
  struct 管理端口 : 表现端口 {
    eng::Object* 单位;
    explicit 管理端口(eng::Object* u) : 单位(u) {}
    bool 管理模式() const override { return true; }
    eng::Object* 管理模式当前物体() override { return 单位; }
  };
  auto 原端口 = 表现::安装(std::make_unique<管理端口>(&单位));
  app.run_frames(100);
  // The previous port goes back before the checks, as the temporary one points to this test's
  // unit.
  表现::安装(std::move(原端口));
  // The close-up goes below 5, the lower limit of the normal zoom.
  EXPECT_NEAR(e.camera().size, 2.5f, 0.01f);
  EXPECT_NEAR(e.camera().position.x, 3, 0.01f);
  EXPECT_NEAR(e.camera().position.y, 3, 0.01f);
}

TEST(帧率显示, 文本) {
  EXPECT_EQ(帧率显示::格式(0.02f), "FPS: 50");
  EXPECT_EQ(帧率显示::格式(0.3f), "FPS: 3");
  EXPECT_EQ(帧率显示::格式(0), "FPS: 0");
}

TEST_F(摄像机测试, 帧率文本在暂停时照常更新) {
  eng::Object& o = e.create("帧率");
  auto* t = o.add<eng::UiText>();
  o.add<帧率显示>();
  // Scaled frame time is now 0, which would read "FPS: 0", so the text must come from unscaled
  // time.
  e.set_time_scale(0);
  app.run_frames(2);
  EXPECT_EQ(t->text, "FPS: 50");
}

}  // namespace
