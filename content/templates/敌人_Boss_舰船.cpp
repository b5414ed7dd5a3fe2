// The bosses with many weapons on one hull: the reaper ship with its ring,
// the crawler with its five emitter groups, and the carrier with its missile
// deck, its big planes and its gear drones.
#include <cmath>
#include <string>
#include <vector>

#include "content/templates/敌人_Boss.h"
#include "content/templates/敌人_Boss_部件.h"
#include "content/templates/敌人_射击类.h"
#include "content/templates/阵营配色.h"
#include "content/templates/无人机.h"
#include "content/templates/子弹种类.h"
#include "engine/core/animator.h"
#include "engine/core/physics.h"
#include "game/enemies/敌人AI_Boss_死神飞船.h"
#include "game/enemies/敌人AI_Boss_爬行者.h"
#include "game/enemies/敌人AI_Boss_航母.h"
#include "game/enemies/敌人刷新.h"
#include "game/enemies/敌人属性.h"

namespace content {
namespace {

using namespace 首领部件;

// ---- the reaper ship ----

/// The ring's size: "放大" and "缩小" ease it between full and 60 %; "结束 " shrinks it away.
class 防护圈动画 : public eng::ControllerBase<防护圈动画> {
 public:
  float 目标 = 1;
  void update(eng::Animator& a, float dt) override {
    if (a.consume_trigger("放大")) 目标 = 1;
    if (a.consume_trigger("缩小")) 目标 = 0.6f;
    if (a.consume_trigger("结束 ")) 目标 = 0.05f;
    eng::Object& o = a.object();
    const float s = eng::lerp(o.local_scale().x, 目标, eng::clamp01(dt * 4));
    o.set_local_scale({s, s, 1});
  }
};

void 定义死神飞船() {
  const eng::Color 色{0.55f, 0.1f, 0.25f, 1}, 刃{0.9f, 0.3f, 0.45f, 1};
  eng::define_template(std::string(k首领_死神飞船_防护圈), [刃](eng::Builder& b) {
    eng::Object& o = b.root();
    auto& 环 = 画(o, eng::SpriteShape::Circle, {7, 7}, eng::Color{0.6f, 0.15f, 0.35f, 0.12f}, 5);
    环.outline_width = 0.06f;
    // Eight blades on the rim: they cut whoever the ring closes round.
    for (int i = 0; i < 8; ++i) {
      const float a = static_cast<float>(i) * 45 * eng::kDeg2Rad;
      eng::Object& 片 = 部件(b, o, "刃", {3.5f * std::cos(a), 3.5f * std::sin(a)}, static_cast<float>(i) * 45);
      多边形(片, {{0, 0.5f}, {0.25f, -0.3f}, {-0.25f, -0.3f}}, 刃, 16);
      接触伤害(b, 片, 0.35f, 8, 2, 0.5f);
    }
    o.add<eng::Animator>()->set_controller<防护圈动画>();
  });
  eng::define_template(std::string(k首领_死神飞船), [色, 刃](eng::Builder& b) {
    eng::Object& o = b.root();
    本体(b, o, {.生命 = 3600, .防御 = 4, .基础移速 = 2, .结构 = 敌人种类_结构::能量体, .半径 = 1.4f, .图标 = "死神飞船"});
    多边形(o, {{0, 2.0f}, {0.6f, 0.6f}, {1.9f, 0.2f}, {1.2f, -0.5f}, {1.6f, -1.6f}, {0, -1.0f},
               {-1.6f, -1.6f}, {-1.2f, -0.5f}, {-1.9f, 0.2f}, {-0.6f, 0.6f}},
           色);
    画(部件(b, o, "核心", {0, 0.3f}), eng::SpriteShape::Circle, {0.8f, 0.8f}, 刃, 14);
    auto* ai = o.add<敌人AI_Boss_死神飞船>();
    ai->防护圈参照 = b.load(k首领_死神飞船_防护圈);
    ai->过远自动销毁 = 0;
    // The rotating salvo goes round eight slots pointing outward.
    for (int i = 0; i < 8; ++i) {
      const float deg = static_cast<float>(i) * -45;
      const float a = (deg + 90) * eng::kDeg2Rad;
      auto& s = 发射器(b, o, "旋转发射槽", {1.2f * std::cos(a), 1.2f * std::sin(a)}, deg,
                       {.伤害 = 6, .弹幕数 = 4, .射击间隔 = 0.06f, .散布 = 10, .显示 = false}, 暗色(色, 0.5f));
      ai->旋转发射槽.push_back(s.object().ref());
    }
    // The small-plane bay opens 10 s in and sends out three planes every 15 s.
    eng::Object& 舱 = 部件(b, o, "小飞机发射器", {0, -1.2f});
    auto* 刷 = 舱.add<敌人刷新>();
    刷->敌人 = b.load(k敌人_飞机);
    刷->刷新方式 = 敌人刷新方式::固定位置;
    刷->刷新频率 = 15;
    刷->每波数量 = 3;
    舱.set_active(false);
    ai->小飞机发射器 = 舱.ref();
    死亡特效(b, o, 3.5f, 色);
  });
}

// ---- the crawler ----

eng::Object& 发射器组(eng::Builder& b, eng::Object& o, const char* 名) { return 部件(b, o, 名, {0, 0}); }

void 定义爬行者() {
  eng::define_template(std::string(k首领_爬行者), [](eng::Builder& b) {
    eng::Object& o = b.root();
    const eng::Color 色{0.82f, 0.33f, 0.1f, 1}, 暗{0.4f, 0.14f, 0.05f, 1};
    本体(b, o, {.生命 = 3800, .防御 = 6, .基础移速 = 1, .结构 = 敌人种类_结构::肉体, .半径 = 1.6f, .触发 = false, .图标 = "爬行者"});
    画(o, eng::SpriteShape::Capsule, {2.6f, 3.8f}, 色);
    for (int i = 0; i < 4; ++i)
      for (int side : {-1, 1}) {
        const float y = 1.1f - 0.75f * static_cast<float>(i);
        eng::Object& 腿 = 部件(b, o, "腿", {side * 1.6f, y}, side * (10.0f - 8 * i));
        画(腿, eng::SpriteShape::Box, {1.4f, 0.22f}, 暗, 10);
      }
    画(部件(b, o, "头", {0, 1.7f}), eng::SpriteShape::Circle, {1.2f, 1.2f}, eng::Color{0.95f, 0.55f, 0.2f, 1}, 14);
    // Group 1: the spinner; 2: a forward fan; 3: all round; 4: a ripple down the back; 5: the jaws.
    eng::Object& g1 = 发射器组(b, o, "发射器组1");
    发射器(b, g1, "旋转", {0, 0}, 0, {.伤害 = 5, .弹幕数 = 1, .显示 = false}, 暗);
    eng::Object& g2 = 发射器组(b, o, "发射器组2");
    for (int i = 0; i < 5; ++i)
      发射器(b, g2, "扇", {-0.8f + 0.4f * static_cast<float>(i), 1.5f}, 30.0f - 15 * i,
             {.伤害 = 7, .弹幕数 = 3, .射击间隔 = 0.1f}, 暗);
    eng::Object& g3 = 发射器组(b, o, "发射器组3");
    for (int i = 0; i < 12; ++i) {
      const float deg = static_cast<float>(i) * 30;
      const float a = (deg + 90) * eng::kDeg2Rad;
      发射器(b, g3, "环", {1.2f * std::cos(a), 1.2f * std::sin(a)}, deg, {.伤害 = 8, .弹幕数 = 2, .射击间隔 = 0.15f, .显示 = false}, 暗);
    }
    eng::Object& g4 = 发射器组(b, o, "发射器组4");
    for (int i = 0; i < 6; ++i)
      发射器(b, g4, "波", {(i % 2 ? 0.7f : -0.7f), 1.2f - 0.5f * static_cast<float>(i)}, (i % 2 ? -25.0f : 25.0f),
             {.伤害 = 6, .弹幕数 = 2, .射击间隔 = 0.08f, .显示 = false}, 暗);
    eng::Object& g5 = 发射器组(b, o, "发射器组5");
    for (float x : {-0.4f, 0.4f}) 发射器(b, g5, "颚", {x, 2.0f}, 0, {.伤害 = 10, .弹幕数 = 5, .散布 = 20}, 暗);
    接触伤害(b, o, 1.8f, 20, 5, 0.8f);
    auto* ai = o.add<敌人AI_Boss_爬行者>();
    ai->发射器组1_父物体 = g1.ref();
    ai->发射器组2_父物体 = g2.ref();
    ai->发射器组3_父物体 = g3.ref();
    ai->发射器组4_父物体 = g4.ref();
    ai->发射器组5_父物体 = g5.ref();
    // A slow crawl: about a quarter of the way per second.
    ai->移动插值 = 0.004f;
    ai->最小距离 = 6;
    ai->过远自动销毁 = 0;
    死亡特效(b, o, 3.5f, 色);
  });
}

// ---- the carrier ----

void 定义航母() {
  eng::define_template(std::string(k首领_航母), [](eng::Builder& b) {
    eng::Object& o = b.root();
    const eng::Color 色{0.52f, 0.2f, 0.22f, 1}, 甲板{0.36f, 0.14f, 0.16f, 1};
    本体(b, o, {.生命 = 6000, .防御 = 10, .基础移速 = 0.05f, .半径 = 2.2f, .图标 = "航母"});
    多边形(o, {{0, 4.2f}, {1.6f, 2.6f}, {1.8f, -3.4f}, {1.2f, -4.0f}, {-1.2f, -4.0f}, {-1.8f, -3.4f}, {-1.6f, 2.6f}},
           色);
    画(部件(b, o, "甲板", {-0.3f, -0.2f}), eng::SpriteShape::Box, {1.6f, 6.4f}, 甲板, 13);
    画(部件(b, o, "舰桥", {1.1f, 0.4f}), eng::SpriteShape::Box, {0.7f, 1.6f}, eng::Color{0.7f, 0.3f, 0.25f, 1}, 14);
    auto* ai = o.add<敌人AI_Boss_航母>();
    ai->过远自动销毁 = 0;
    ai->导弹 = b.load(k空对地导弹);
    // Two launch points: six missiles an attack, each landing near the player.
    for (int i = 0; i < 2; ++i) {
      eng::Object& 点 = 部件(b, o, "导弹发射器", {-1.2f, 2.0f - 3.2f * static_cast<float>(i)});
      画(点, eng::SpriteShape::Circle, {0.45f, 0.45f}, eng::Color{0.85f, 0.4f, 0.2f, 1}, 15);
      ai->导弹发射器.push_back(点.ref());
    }
    ai->召唤大飞机参数.敌人 = b.load(k敌人_飞机_02);
    ai->召唤大飞机参数.波次 = 1;
    ai->召唤大飞机参数.每波数量 = 3;
    ai->无人机控制器样式 = b.load(std::string(k无人机路径) + k敌方齿轮控制器);
    死亡特效(b, o, 4.5f, 色);
  });
}

}  // namespace

void detail::定义首领_舰船() {
  定义_无人机();
  定义死神飞船();
  定义爬行者();
  定义航母();
}

}  // namespace content
