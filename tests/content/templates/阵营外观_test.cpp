// Friend and foe differ at a glance: every enemy's body is in the enemies'
// colour family and every vehicle's in the player's, and no shown part of
// either wears the other side's colours; each enemy flashes when hit, and
// its death throws out a burst of sparks where it ends.
#include <memory>
#include <string>
#include <vector>

#include "content/templates/子弹种类.h"
#include "content/templates/敌人_射击类.h"
#include "content/templates/敌人_特殊类.h"
#include "content/templates/敌人_Boss.h"
#include "content/templates/机型.h"
#include "content/templates/阵营配色.h"
#include "engine/core/particles.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/combat/受击闪光.h"
#include "game/core/消息.h"
#include "game/enemies/敌人属性.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

// These paths go to eng::load as they stand, while the vehicle names below get content::k机型路径 put
// in front. A new enemy is checked only once its path is added here.
const char* const k敌人[] = {"敌人/飞机",      "敌人/飞机_02",    "敌人/坦克",      "敌人/投射手",
                             "敌人/跟踪球",    "敌人/自爆虫",     "敌人/冰球",      "敌人/冰球_小",
                             "敌人/吞噬者",    "敌人/Boss/紫蛋",  "敌人/Boss/冰蛋", "敌人/Boss/坦克",
                             "敌人/Boss/死神飞船", "敌人/Boss/爬行者", "敌人/Boss/航母", "敌人/Boss/猎杀者"};
const char* const k机型[] = {"战车", "战车-移动堡垒", "战机", "战机_风暴雨燕", "A1",
                             "A1-冠军的荣耀", "猎手", "坦克", "虫王", "飞碟"};

/// The sprites of o and its shown descendants.
void 收集(const eng::Object& o, std::vector<const eng::SpriteRenderer*>& out) {
  // get_all wants a vector of non-const pointers, so the sprites pass through a local one. out is
  // only appended to, which lets the recursion gather a whole tree into one list.
  std::vector<eng::SpriteRenderer*> 图;
  o.get_all(图);
  out.insert(out.end(), 图.begin(), 图.end());
  // An inactive child is skipped together with everything beneath it. o itself is taken whether it
  // is active or not, so a caller can start from a template's root.
  for (const auto& r : o.children())
    if (const eng::Object* c = r.get(); c && c->active_self()) 收集(*c, out);
}

std::string 色名(eng::Color c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// The templates must be registered before a test body runs, because the tests find them by path
// through eng::load.
struct 阵营外观测试 : 游戏测试 {
  void SetUp() override {
    content::注册敌人模板_射击类();
    content::注册敌人模板_特殊类();
    content::注册敌人模板_Boss();
    content::定义_子弹种类();
    content::定义_机型();
  }
};

TEST(色系, HuesFallIntoTheirSidesFamilies) {
  struct Case {
    eng::Color c;
    content::色系 want;
  };
  // Both families reach their edges here: dark rust at 0.66, 0.30, 0.18 still counts as an enemy
  // colour, while olive, where green leads, must fall to neither side.
  const Case cases[] = {
      {{0.30f, 0.50f, 0.70f, 1}, content::色系::我方},  // steel blue
      {{0.20f, 0.62f, 0.62f, 1}, content::色系::我方},  // teal
      {{0.88f, 0.26f, 0.22f, 1}, content::色系::敌方},  // red
      {{0.66f, 0.30f, 0.18f, 1}, content::色系::敌方},  // rust
      {{0.62f, 0.32f, 0.85f, 1}, content::色系::敌方},  // purple
      {{0.80f, 0.25f, 0.60f, 1}, content::色系::敌方},  // magenta
      {{0.45f, 0.55f, 0.30f, 1}, content::色系::其他},  // olive belongs to neither
      {{0.50f, 0.50f, 0.52f, 1}, content::色系::其他},  // grey
  };
  for (const Case& c : cases) EXPECT_EQ(content::色系之(c.c), c.want) << 色名(c.c);
}

TEST_F(阵营外观测试, EnemyBodiesAreInTheEnemyFamilyAndNoPartInThePlayers) {
  for (const char* path : k敌人) {
    SCOPED_TRACE(path);
    const eng::Object* t = eng::load(path);
    ASSERT_NE(t, nullptr);
    // The devourer's body is its segments, each drawn by its child "sprite".
    std::vector<const eng::SpriteRenderer*> 身体;
    if (const auto* s = t->get<eng::SpriteRenderer>()) 身体.push_back(s);
    // A segment is recognised by its 敌人属性 and must have a child "sprite" that holds the renderer.
    // Other children are no body and are judged only in the wider check further down.
    for (const auto& r : t->children())
      if (const eng::Object* c = r.get(); c && c->get<敌人属性>())
        身体.push_back(c->find_child("sprite")->get<eng::SpriteRenderer>());
    // Without this, an enemy with no body sprite would pass, since the loop after it would have
    // nothing to check.
    ASSERT_FALSE(身体.empty());
    for (const auto* s : 身体) EXPECT_EQ(content::色系之(s->color), content::色系::敌方) << 色名(s->color);
    std::vector<const eng::SpriteRenderer*> 全部;
    收集(*t, 全部);
    EXPECT_GE(全部.size(), 身体.size());
    // Bodies must be in the enemy family, but the other parts need only stay out of the player's,
    // so a grey or olive part is allowed.
    for (const auto* s : 全部) EXPECT_NE(content::色系之(s->color), content::色系::我方) << 色名(s->color);
    // The flash may sit on the root or on its first child; the size check comes first so that the
    // index is never used on an empty list.
    const bool 会闪 = t->get<受击闪光>() || (t->children().size() > 0 && t->children()[0]->get<受击闪光>());
    EXPECT_TRUE(会闪);
  }
}

TEST_F(阵营外观测试, VehicleHullsAreInThePlayersFamilyAndDrawnFromSeveralParts) {
  for (const char* name : k机型) {
    SCOPED_TRACE(name);
    const eng::Object* t = eng::load(std::string(content::k机型路径) + name);
    ASSERT_NE(t, nullptr);
    const eng::Object* 模型 = t->find_child("模型");
    ASSERT_NE(模型, nullptr);
    const auto* 车身 = 模型->get<eng::SpriteRenderer>();
    ASSERT_NE(车身, nullptr);
    EXPECT_EQ(content::色系之(车身->color), content::色系::我方) << 色名(车身->color);
    std::vector<const eng::SpriteRenderer*> 全部;
    // Gathering starts at 模型, so sprites elsewhere in the vehicle are not judged. The hull itself
    // is counted, which leaves at least two more shown sprites to reach three.
    收集(*模型, 全部);
    EXPECT_GE(全部.size(), 3u) << "a silhouette, not one shape";
    for (const auto* s : 全部) EXPECT_NE(content::色系之(s->color), content::色系::敌方) << 色名(s->color);
    ASSERT_NE(模型->get<受击闪光>(), nullptr);
    EXPECT_TRUE(模型->get<受击闪光>()->看玩家);
  }
}

TEST_F(阵营外观测试, AnEnemysDeathThrowsOutABurstOfSparksWhereItEnds) {
  e.create("游戏系统").add<生物列表>();
  e.roots().back()->add<触发事件>();
  创建玩家({30, 0, 0});
  for (const char* path : {"敌人/飞机", "敌人/坦克", "敌人/自爆虫", "敌人/冰球"}) {
    SCOPED_TRACE(path);
    eng::Object* o = e.instantiate(*eng::load(path), eng::Vec3{2, 3, 0}, 0, nullptr);
    ASSERT_NE(o, nullptr);
    app.run_frames(2);
    const eng::Object* fx0 = o->find_child("死亡特效");
    ASSERT_NE(fx0, nullptr);
    ASSERT_NE(fx0->get<eng::ParticleEmitter>(), nullptr);
    EXPECT_EQ(fx0->get<eng::ParticleEmitter>()->count(), 0u) << "nothing before the death";
    // The death is caused by a damage message rather than a direct call; 999999 is meant to exceed
    // the health of each enemy listed, so one hit is enough.
    eng::send(o, 消息::生命变化,
              std::make_shared<伤害参数类>(999999, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::Player));
    app.run_frames(1);
    eng::Object* fx = nullptr;
    // Before the death the effect was found as a child of the enemy. Now it is looked for among
    // the roots, so it must have been detached to outlive its parent; one already waiting to be
    // destroyed does not count.
    for (const auto& r : e.roots())
      if (eng::Object* c = r.get(); c && c->name == "死亡特效" && !c->destroyed_pending()) fx = c;
    ASSERT_NE(fx, nullptr);
    const auto* p = fx->get<eng::ParticleEmitter>();
    ASSERT_NE(p, nullptr);
    EXPECT_GE(p->count(), 10u);
    // One frame after the hit the sparks must still be within 2 units of (2, 3), where the enemy
    // was placed.
    for (const eng::Particle& q : p->particles()) EXPECT_LT(eng::distance(q.pos, eng::Vec2{2, 3}), 2.0f);
    app.run_seconds(1);
    for (const auto& r : e.roots()) {
      if (const eng::Object* c = r.get()) {
        EXPECT_NE(c->name, "死亡特效") << "the effect goes with its sparks";
      }
    }
  }
}

}  // namespace
