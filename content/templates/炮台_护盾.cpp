#include "content/templates/炮台_护盾.h"

#include <string>

#include "content/templates/炮台.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/allies/护盾基础.h"
#include "game/combat/炮台基础.h"

namespace content {
namespace {

/// One shield level: capacity, points per second, bubble radius and upkeep.
struct 护盾等级 {
  const char* 名;
  int 最大护盾;
  int 护盾回复;
  float 半径;
  int 能量消耗;
  eng::Color 颜色;
};

void 定义(const 护盾等级& l) {
  eng::define_template(std::string(k炮台路径) + l.名, [l](eng::Builder& b) {
    eng::Object& root = b.root();
    auto* 底座 = root.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{0.45f, 0.45f},
                                              eng::Color{l.颜色.r, l.颜色.g, l.颜色.b, 1});
    底座->sorting_order = 20;
    auto* k = root.add<炮台基础>();
    k->能量消耗 = l.能量消耗;
    k->伤害 = 0;  // it never attacks

    // The shield sits on a child so that hiding its bubble never stops it.
    eng::Object& 盾 = b.child(root, "护盾");
    auto* v = 盾.add<eng::Volume>(eng::Volume::circle(l.半径, true));
    eng::Object& 外观 = b.child(盾, "外观");
    auto* s = 外观.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{l.半径 * 2, l.半径 * 2}, l.颜色);
    s->sorting_order = 40;
    auto* p = 盾.add<护盾基础>();
    p->护盾 = 外观.ref();
    p->阵营 = 阵营::Player;
    p->结构 = 敌人种类_结构::护盾;
    p->最大护盾 = l.最大护盾;
    p->护盾回复 = l.护盾回复;
    p->coll = eng::Ref<eng::Volume>(v);
  });
}

}  // namespace

void 注册炮台模板_护盾() {
  static bool done = false;
  if (done) return;
  done = true;
  static const 护盾等级 表[] = {
      {"能量护盾Lv1", 1000, 10, 1.8f, 4, {0.35f, 0.7f, 1.0f, 0.28f}},
      {"能量护盾Lv2", 3000, 30, 2.4f, 6, {0.55f, 0.5f, 1.0f, 0.32f}},
  };
  for (const 护盾等级& l : 表) 定义(l);
}

}  // namespace content
