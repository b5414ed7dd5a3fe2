#include "content/templates/炮台_补充.h"

#include <string>

#include "content/sounds/音效.h"
#include "content/templates/无人机.h"
#include "content/templates/炮台.h"
#include "content/templates/炮台_护盾.h"
#include "content/templates/子弹种类.h"
#include "engine/core/engine.h"
#include "engine/core/line_renderer.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/combat/炮台_修复光线.h"
#include "game/combat/炮台_召唤无人机.h"
#include "game/combat/炮台_激光.h"
#include "game/combat/发射器音效.h"
#include "game/combat/炮台_维修站.h"
#include "game/ui/播放音效.h"

namespace content {

namespace {

struct 激光等级 {
  const char* 名;
  int 伤害;
  float 半径, 伤害频率, 持续时间, 攻击频率;
  int 能量消耗;
};

struct 无人机行 {
  const char* 名;
  /// The drone it summons, under k无人机路径.
  const char* 无人机;
  int 数量;
  eng::Color 颜色;
  int 能量消耗;
};

void 底座(eng::Builder& b, eng::Color c) {
  auto* s = b.root().add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{0.5f, 0.5f}, c);
  s->sorting_order = 20;
}

eng::LineRenderer* 线(eng::Builder& b, eng::Color c, float w) {
  auto* l = b.root().add<eng::LineRenderer>();
  l->color = c;
  l->width = w;
  l->sorting_order = 22;
  l->hide();
  return l;
}

void 定义激光() {
  static const 激光等级 表[] = {
      {"激光Lv1", 6, 6, 0.2f, 3, 3, 3},
      {"激光Lv2", 11, 6.5f, 0.2f, 3.5f, 2.8f, 4},
      {"激光Lv3", 20, 7, 0.18f, 4, 2.6f, 5},
      {"激光Lv4", 36, 7.5f, 0.16f, 4.5f, 2.4f, 6},
  };
  for (const 激光等级& l : 表)
    eng::define_template(std::string(k炮台路径) + l.名, [l](eng::Builder& b) {
      底座(b, {0.9f, 0.25f, 0.3f, 1});
      auto* k = b.root().add<炮台_激光>();
      k->伤害 = l.伤害;
      k->类型 = 伤害参数类型::能量伤害;
      k->能量消耗 = l.能量消耗;
      k->攻击半径 = l.半径;
      k->伤害频率 = l.伤害频率;
      k->持续时间 = l.持续时间;
      k->攻击频率 = l.攻击频率;
      k->寻敌标签组 = {寻敌标签::敌人, 寻敌标签::建筑};
      k->MylineRenderer = eng::Ref<eng::LineRenderer>(线(b, {1, 0.3f, 0.3f, 0.9f}, 0.12f));
      // The beam hums on the turret's own sound player.
      b.root().add<播放音效>()->播放销毁 = false;
      k->蓄力音效 = k音效_激光_蓄力;
      k->射线音效 = k音效_激光_射线;
    });
}

void 定义修复() {
  eng::define_template(std::string(k炮台路径) + "修复光线Lv1", [](eng::Builder& b) {
    底座(b, {0.3f, 0.9f, 0.4f, 1});
    auto* k = b.root().add<炮台_修复光线>();
    k->半径 = 10;
    k->治疗值 = 10;
    k->治疗间隔 = 1;
    k->线条 = eng::Ref<eng::LineRenderer>(线(b, {0.3f, 1, 0.5f, 0.8f}, 0.08f));
  });
  struct 站 {
    const char* 名;
    int 治疗值;
    float 治疗间隔, 半径;
  };
  static const 站 表[] = {{"维修站Lv1", 10, 1, 3}, {"维修站Lv2", 25, 0.8f, 4}};
  for (const 站& s : 表)
    eng::define_template(std::string(k炮台路径) + s.名, [s](eng::Builder& b) {
      底座(b, {0.35f, 0.8f, 0.9f, 1});
      auto* v = b.root().add<eng::Volume>(eng::Volume::circle(s.半径, true));
      auto* k = b.root().add<炮台_维修站>();
      k->治疗值 = s.治疗值;
      k->治疗间隔 = s.治疗间隔;
      k->coll = eng::Ref<eng::Volume>(v);
    });
}

void 定义无人机() {
  static const 无人机行 表[] = {
      {"战斗无人机MK1", "战斗无人机MK1", 1, {0.7f, 0.75f, 0.8f, 1}, 3},
      {"战斗无人机MK2", "战斗无人机MK2", 2, {0.8f, 0.85f, 0.95f, 1}, 4},
      {"维修无人机", "医疗无人机", 1, {0.4f, 0.9f, 0.5f, 1}, 3},
      {"死神无人机", "死神无人机", 1, {0.45f, 0.2f, 0.5f, 1}, 5},
      {"冰蛋无人机", "冰蛋无人机", 1, {0.6f, 0.85f, 1.0f, 1}, 4},
  };
  for (const 无人机行& r : 表)
    eng::define_template(std::string(k炮台路径) + r.名, [r](eng::Builder& b) {
      底座(b, r.颜色);
      auto* k = b.root().add<炮台_召唤无人机>();
      k->能量消耗 = r.能量消耗;
      const eng::Ref<eng::Object> t = b.load(std::string(k无人机路径) + r.无人机);
      k->召唤物.assign(static_cast<size_t>(r.数量), t);
      b.root().add<播放音效>()->播放销毁 = false;
      b.root().add<发射器音效>(k音效_射击_中);
    });
}

}  // namespace

void 定义_炮台_补充() {
  定义_炮台();  // every call: it installs the catalogue's upkeep lookup
  static bool done = false;
  if (done) return;
  done = true;
  定义_子弹种类();
  定义_无人机();
  定义激光();
  定义修复();
  定义无人机();
  注册炮台模板_护盾();
}

}  // namespace content
