// The touch joysticks: capture by scripted touches, release on lift or when
// the finger vanishes, no stealing by a second finger, the mouse as a finger,
// and the layout per control mode on a scene switch.
#include "game/player/操作_安卓.h"

#include "../core/游戏测试夹具.h"
#include "engine/core/ui_widgets.h"
#include "game/player/操作.h"
#include "game/player/摄像机.h"
#include "game/ui/界面构建.h"

namespace {

struct 摇杆测试 : 游戏测试 {
  操作_安卓* 安卓 = nullptr;
  eng::Object* 右底座 = nullptr;
  摇杆测试() {
    游戏设置::平台 = 发布平台::安卓;
    eng::Object& canvas = 界面::画布("虚拟摇杆画布");
    eng::Object& overlay = 界面::矩形(canvas, "虚拟摇杆", 界面::中心, {0, 0}, {0, 0});
    overlay.get<eng::UiRect>()->stretch();
    eng::Object& 左 = 界面::矩形(overlay, "左摇杆", 界面::左下, {300, 300}, {300, 300});
    eng::Object& 右 = 界面::矩形(overlay, "右摇杆", 界面::右下, {-300, 300}, {300, 300});
    eng::Object& 左杆 = 界面::矩形(overlay, "左摇杆_杆", 界面::左下, {300, 300}, {100, 100});
    安卓 = canvas.add<操作_安卓>();
    安卓->虚拟摇杆 = overlay.ref();
    安卓->左摇杆 = 左.ref();
    安卓->右摇杆 = 右.ref();
    安卓->左摇杆_杆 = 左杆.ref();
    右底座 = &右;
    app.run_frames(1);  // layout
    安卓->刷新分辨率重置摇杆();
  }
};

TEST_F(摇杆测试, 摇杆位于底座并为正方形) {
  EXPECT_GT(安卓->左.大小, 0);
  EXPECT_LT(安卓->左.坐标.x, 安卓->右.坐标.x);
  EXPECT_NEAR(安卓->左.max.x - 安卓->左.min.x, 安卓->左.大小, 1e-3f);
  EXPECT_NEAR(安卓->左.max.y - 安卓->左.min.y, 安卓->左.大小, 1e-3f);
}

TEST_F(摇杆测试, 左摇杆移动右摇杆瞄准且抬起即释放) {
  const eng::Vec2 L = 安卓->左.坐标, R = 安卓->右.坐标;
  const float d = 安卓->左.大小 * 0.3f;
  app.touch(1, L + eng::Vec2{d, 0}, true, false);
  app.touch(2, R + eng::Vec2{0, -d}, true, false);
  app.run_frames(1);
  EXPECT_NEAR(操作::移动方向.x, 1, 1e-5f);
  EXPECT_NEAR(操作::移动方向.y, 0, 1e-5f);
  EXPECT_NEAR(eng::wrap_angle(操作::旋转方向.z), 180, 1e-3f);
  // A second finger in the left box does not steal the held stick.
  app.touch(3, L + eng::Vec2{0, d}, true, false);
  app.run_frames(1);
  EXPECT_NEAR(操作::移动方向.x, 1, 1e-5f);
  // The knob follows the finger.
  app.run_frames(20);
  eng::Vec2 knob = 安卓->左摇杆_杆->get<eng::UiRect>()->screen_position();
  EXPECT_GT(knob.x, L.x + 1);
  // Lifting the holding finger releases the stick; the aim stays as it was.
  app.touch(1, L + eng::Vec2{d, 0}, false, true);
  app.touch(2, R + eng::Vec2{0, -d}, false, true);
  app.run_frames(1);
  EXPECT_EQ(操作::移动方向.xy().sq_length(), 0);
  EXPECT_NEAR(eng::wrap_angle(操作::旋转方向.z), 180, 1e-3f);
  // The finger still in the box is taken next.
  app.run_frames(1);
  EXPECT_NEAR(操作::移动方向.y, 1, 1e-5f);
}

TEST(摇杆, 消失的手指释放摇杆且一根手指只握一个摇杆) {
  摇杆 a, b;
  a.坐标 = {100, 100};
  b.坐标 = {150, 100};  // overlapping boxes
  a.大小 = b.大小 = 200;
  a.计算范围();
  b.计算范围();
  eng::Touch t;
  t.finger_id = 7;
  t.position = {120, 100};
  t.phase = eng::TouchPhase::Moved;
  std::vector<eng::Touch> 触摸{t};
  EXPECT_NEAR(a.读取(触摸, &b).x, 1, 1e-5f);
  EXPECT_EQ(b.读取(触摸, &a).xy().sq_length(), 0);
  EXPECT_FALSE(b.启动);
  // The finger is gone without an ended phase.
  EXPECT_EQ(a.读取({}, &b).xy().sq_length(), 0);
  EXPECT_FALSE(a.启动);
  EXPECT_EQ(a.触摸ID, -1);
}

TEST_F(摇杆测试, 没有触摸时鼠标左键当作手指) {
  const eng::Vec2 L = 安卓->左.坐标;
  app.mouse_move(L + eng::Vec2{0, -安卓->左.大小 * 0.3f});
  app.press(eng::Key::Mouse0);
  app.run_frames(2);
  EXPECT_NEAR(操作::移动方向.y, -1, 1e-5f);
  app.release(eng::Key::Mouse0);
  app.run_frames(1);
  EXPECT_EQ(操作::移动方向.xy().sq_length(), 0);
}

TEST_F(摇杆测试, 切换场景按操作模式布置摇杆) {
  struct 用例 {
    int 场景;
    操作模式 模式;
    bool 显示摇杆, 右摇杆;
  };
  const 用例 表[] = {{2, 操作模式::经典, true, true},
                     {2, 操作模式::虫王, true, false},
                     {3, 操作模式::飞碟, true, false},
                     {2, 操作模式::坦克, true, true},
                     {1, 操作模式::经典, false, true}};
  for (const 用例& c : 表) {
    操作::操作_模式 = c.模式;
    游戏设置::切换场景事件.raise(c.场景);
    EXPECT_EQ(安卓->虚拟摇杆->active_self(), c.显示摇杆);
    EXPECT_EQ(安卓->enabled(), c.显示摇杆);
    if (c.显示摇杆) { EXPECT_EQ(右底座->active_self(), c.右摇杆); }
  }
}

}  // namespace
