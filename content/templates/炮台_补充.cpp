/*
 * Registers the turrets that do not fit the projectile table: lasers, repair beam and stations,
 * drone launchers and shields. 定义_炮台_补充 first registers the projectiles, buffs and drones the
 * recipes load by path, then runs one function per group. Each recipe draws a plain base, adds the
 * turret component and, on some levels, a vehicle skill beside it on the same root.
 */
#include "content/templates/炮台_补充.h"

#include <string>
#include <string_view>

#include "content/sounds/音效.h"
#include "content/templates/无人机.h"
#include "content/templates/炮台.h"
#include "content/templates/炮台_护盾.h"
#include "content/templates/子弹种类.h"
#include "content/templates/近战与buff.h"
#include "engine/core/engine.h"
#include "engine/core/line_renderer.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/combat/炮台_修复光线.h"
#include "game/combat/炮台_召唤无人机.h"
#include "game/combat/炮台_激光.h"
#include "game/combat/发射器音效.h"
#include "game/combat/炮台_维修站.h"
#include "game/combat/技能_召唤无人机.h"
#include "game/combat/技能_激光.h"
#include "game/combat/技能_维修站.h"
#include "game/combat/近战伤害_非子弹.h"
#include "game/ui/播放音效.h"

namespace content {

namespace {

struct 激光等级 {
  const char* 名;
  int 伤害;
  // Four floats in a row filled by position, so a swapped pair would compile unnoticed. From Lv1
  // to Lv4 半径 and 持续时间 grow while both 频率 values fall.
  float 半径, 伤害频率, 持续时间, 攻击频率;
  int 能量消耗;
};

struct 无人机行 {
  // The turret's own name, which may differ from its drone's: 维修无人机 summons 医疗无人机.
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
  // Starts hidden, so no stray line is drawn before the component that receives the pointer uses
  // it.
  l->hide();
  return l;
}

// Used both to register the beam and to load it for the top laser, so 定义技能光束 runs before 定义激光.
constexpr const char* k技能光束 = "物体/特效/技能光束";

/// The beam skill's beam: two lines (drawn by the skill), a damage strip along the nose.
void 定义技能光束() {
  eng::define_template(k技能光束, [](eng::Builder& b) {
    eng::Object& r = b.root();
    auto* v = r.add<eng::Volume>(eng::Volume::box({0.4f, 13.8f}, true));
    // Half of 13.8 is 6.9, so the strip runs from y 0.2 to 14.0: it begins just ahead of the
    // origin instead of reaching behind it. Changing the length means moving this centre too.
    v->center = eng::Vec3{0, 7.1f, 0};
    auto* d = r.add<近战伤害_非子弹>();
    d->伤害 = 30;
    d->类型 = 伤害参数类型::能量伤害;
    d->方式 = 近战伤害::触发方式::频闪;
    d->触发器动态开关频率 = 0.2f;
    for (const char* 名 : {"渲染线", "渲染线2"}) {
      eng::Object& o = b.child(r, 名);
      auto* l = o.add<eng::LineRenderer>();
      const bool 芯 = std::string_view(名) == "渲染线2";  // the bright core over the glow
      l->color = 芯 ? eng::Color{1, 0.85f, 0.9f, 0.9f} : eng::Color{1, 0.25f, 0.35f, 0.7f};
      l->width = 芯 ? 0.08f : 0.22f;
      l->sorting_order = 23;
    }
  });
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
      // The line is created here on the turret's root and handed over as a reference, so the
      // turret draws with exactly this one.
      k->MylineRenderer = eng::Ref<eng::LineRenderer>(线(b, {1, 0.3f, 0.3f, 0.9f}, 0.12f));
      // The beam hums on the turret's own sound player.
      b.root().add<播放音效>()->播放销毁 = false;
      k->蓄力音效 = k音效_激光_蓄力;
      k->射线音效 = k音效_激光_射线;
      // The top level also carries the beam skill.
      if (std::string_view(l.名) == "激光Lv4") b.root().add<技能_激光>()->技能效果_案例 = b.load(k技能光束);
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
      // Passed explicitly because the second station has two volumes on the same root, and a
      // search by type could not tell the healing range from the pulse ring.
      k->coll = eng::Ref<eng::Volume>(v);
      // The second station also carries the repair pulse: a wide ring, on for an instant.
      if (std::string_view(s.名) == "维修站Lv2") {
        auto* p = b.root().add<技能_维修站>();
        // Radius 12 against the station's own healing radius of 4, so the two volumes must stay
        // separate.
        p->检测范围 = eng::Ref<eng::Volume>(b.root().add<eng::Volume>(eng::Volume::circle(12, true)));
        p->buff = b.load(kBuff_维修站持续治疗);
        // Aims at the player's side, unlike the attacking turrets, which search for enemies and
        // buildings.
        p->寻敌标签 = {"Player", "友方"};
      }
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
      // The same template reference is repeated once per drone: MK2 with 数量 2 gets two entries, so
      // the list length is the flight size.
      k->召唤物.assign(static_cast<size_t>(r.数量), t);
      // On the player's vehicle its skill brings the whole flight at once.
      b.root().add<技能_召唤无人机>()->召唤目标.assign(static_cast<size_t>(r.数量), t);
      // Added separately because these recipes do not go through the 定义 in 炮台.cpp, which gives its
      // turrets the same two sound components.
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
  // The three calls from here register what the recipes below load: projectiles, the station's
  // buff and the drones. Keep them ahead of the turret groups.
  定义_子弹种类();
  定义_近战与buff();
  定义_无人机();
  定义技能光束();
  定义激光();
  定义修复();
  定义无人机();
  注册炮台模板_护盾();
}

}  // namespace content
