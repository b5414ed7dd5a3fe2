// Build indices 2–7: the six mode scenes, loaded by name. Each has the scene
// objects the game looks up ("敌人组", "掉落物", "Canvas") and shows which
// mode is running.
#include "content/content.h"
#include "content/scenes/开局道具.h"
#include "content/scenes/自动购物.h"
#include "content/scenes/scenes.h"
#include "content/scenes/操作与摄像机.h"
#include "content/scenes/HUD.h"
#include "content/scenes/面板.h"
#include "content/scenes/说明书与调试.h"
#include "game/ui/自适应分辨率.h"
#include "content/sounds/音效.h"
#include "game/core/物体跟随玩家.h"
#include "game/ui/播放音效.h"
#include "content/scenes/模式内容.h"
#include "content/scenes/练习目标.h"
#include "content/scenes/排行榜面板.h"
#include "content/scenes/调试射击.h"
#include "content/scenes/调试子弹种类.h"
#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "game/core/模式场景.h"
#include "engine/core/animator.h"
#include "game/core/游戏设置.h"
#include "game/ui/UI管理.h"
#include "game/ui/死亡菜单.h"
#include "game/ui/确认面板.h"
#include "game/ui/界面构建.h"

namespace content {
namespace {

struct 模式 {
  int 索引;
  const char* 场景;
  const char* 标题;
  eng::Color 地面;
};
// "测试模式" is build index 3: the debug panel shows there.
constexpr 模式 kScenes[] = {
    {2, "冒险模式", "冒险模式", {0.10f, 0.13f, 0.10f, 1}}, {3, "测试模式", "自定义模式", {0.12f, 0.12f, 0.14f, 1}},
    {4, "无尽模式", "无尽模式", {0.13f, 0.11f, 0.10f, 1}}, {5, "防御模式", "防御模式", {0.10f, 0.11f, 0.14f, 1}},
    {6, "无尽梦魇", "无尽梦魇", {0.14f, 0.08f, 0.10f, 1}}, {7, "多人模式_无尽", "多人模式 · 无尽", {0.09f, 0.12f, 0.13f, 1}},
};

void 放置地面(eng::Color 颜色) {
  // Wide enough for the defence circle (70 around the base) and a long drive.
  constexpr float k边 = 256;
  eng::Object& 地面 = eng::create("地面");
  地面.add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{k边, k边}, 颜色)->sorting_order = -20;
  // A grid so movement reads on the ground.
  for (int i = -16; i <= 16; ++i) {
    eng::Object& v = eng::create("网格", &地面);
    v.set_local_position({i * 8.0f, 0, 0});
    v.add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{0.06f, k边}, eng::Color{1, 1, 1, 0.05f})
        ->sorting_order = -19;
    eng::Object& h = eng::create("网格", &地面);
    h.set_local_position({0, i * 8.0f, 0});
    h.add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{k边, 0.06f}, eng::Color{1, 1, 1, 0.05f})
        ->sorting_order = -19;
  }
}

/// The battle music loops on an object riding with the player, so it never
/// fades with distance.
void 放置音乐() {
  eng::Object& o = eng::create("音乐");
  o.add<物体跟随玩家>();
  auto* m = o.add<播放音效>();
  m->播放类型 = 音效类型::音乐;
  m->音量 = 0.6f;
  m->音效组 = {k音乐_战斗};
  m->是否随机 = false;
  m->是否循环播放 = true;
  m->播放销毁 = false;
  m->更新音量();
  m->播放();
}

void 建造模式场景(const 模式& m) {
  eng::camera().position = {0, 0, -10};
  eng::camera().size = 10;
  eng::create("敌人组");
  eng::create("掉落物");
  if (run_settings().shop_bot) eng::create("自动购物").add<自动购物>();
  if (!run_settings().grant.empty()) eng::create("开局道具").add<开局道具>()->道具 = run_settings().grant;
  // The adventure draws its ground block by block; the arenas have one floor.
  if (m.索引 != 2) 放置地面(m.地面);
  放置模式内容(m.索引);
  放置音乐();

  eng::Object& 画布 = 界面::画布("Canvas");
  // The mode bar spans the screen on wide windows.
  画布.add<自适应分辨率>();
  界面::图片(画布, "模式栏", 界面::上, {0, -45}, {1920, 90}, eng::Color{0.04f, 0.05f, 0.06f, 0.8f})
      .object()
      .add<自适应分辨率>();
  界面::文字(画布, "模式名称", std::string("当前模式: ") + m.标题, 界面::上, {0, -45}, {1200, 80}, 48,
             界面::颜色::标题);
  // Leaving throws the run away: asked first.
  界面::按钮(画布, "返回主菜单", "返回主菜单", 界面::右上, {-170, -45}, {280, 70}, [] {
    确认面板::打开("返回主菜单", "放弃本局并返回主菜单吗?", 确认面板::面板类型::确认和取消, [] { 游戏设置::返回主菜单(); });
  }, 界面::颜色::按钮_次要, 30);
  界面::文字(画布, "提示", "Esc 暂停  Tab 管理", 界面::左上, {330, -45}, {300, 60}, 28, 界面::颜色::提示);
  // The status block under the mode bar, before the death panel so the panel draws on top.
  放置HUD(画布);
  // The management panel, the pause/settings menu and the shared message panels.
  放置面板(画布);

  // The death panel: closed (scale 0) until the run ends.
  eng::Object& 死亡 = 界面::矩形(画布, "死亡菜单", 界面::中心, {0, 0}, {1000, 640});
  死亡.set_active(false);
  // Opaque: the field behind must not show through the result.
  eng::Color 底色 = 界面::颜色::面板;
  底色.a = 1;
  死亡.add<eng::UiImage>()->color = 底色;
  auto& 标题 = 界面::文字(死亡, "标题", "战车已被击毁", 界面::上, {0, -80}, {800, 100}, 64, 界面::颜色::标题);
  // The run's result on the left, the record window with the submit button on the right.
  auto& 结果 = 界面::文字(死亡, "结果", "", 界面::左, {250, 20}, {420, 260}, 34, 界面::颜色::文字,
                          eng::TextAlign::Left);
  结果.rich_text = false;
  放置提交战绩(死亡);
  界面::按钮(死亡, "重新开始", "重新开始", 界面::下, {-200, 110}, {320, 100}, [] {
    UI管理::关闭UI界面();
    游戏设置::重新开始();
  });
  界面::按钮(死亡, "返回主菜单", "返回主菜单", 界面::下, {200, 110}, {320, 100}, [] {
    UI管理::关闭UI界面();
    游戏设置::返回主菜单();
  }, 界面::颜色::按钮_次要);
  auto* anim = 死亡.add<eng::Animator>();
  anim->update_mode = eng::Animator::UpdateMode::Unscaled;
  anim->set_controller<eng::PanelController>();
  auto* 死亡面板 = 死亡.add<死亡菜单>();
  死亡面板->结果文字 = eng::Ref<eng::UiText>(&结果);
  死亡面板->标题文字 = eng::Ref<eng::UiText>(&标题);
  死亡.set_active(true);

  eng::create("模式").add<模式场景>()->模式名称 = m.场景;
  // Driving, the camera rig, the touch sticks on Android and the frame rate.
  放置操作与摄像机();
  // The test scene has a practice target to hit from the debug keys.
  // the digit keys fire each attack pattern at it, F1–F12 each projectile kind.
  if (m.索引 == 3) {
    放置练习目标();
    放置调试射击();
    放置调试子弹种类();
    放置调试界面(画布);
  }
}

}  // namespace

void define_mode_scenes() {
  for (const 模式& m : kScenes) eng::define_scene(m.索引, m.场景, [m] { 建造模式场景(m); });
}

}  // namespace content
