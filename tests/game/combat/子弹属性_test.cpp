// The damage base: the camp's tag on receiving a record, the hit filter and
// the hit routing by camp and touched tag (with or without a push), the
// copies receivers get, and the push itself.
#include "game/combat/子弹属性.h"

#include <memory>
#include <string>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "engine/core/physics.h"
#include "game/combat/可交互物体标签.h"
#include "game/combat/寻敌标签.h"
#include "game/core/消息.h"

namespace {

/// A stand-in receiver: records every hit that arrives as "生命变化".
struct 受击记录 : eng::Comp<受击记录> {
  // Keeps the very pointers that arrive, so a test can tell a copy from the shared record and can
  // alter a received one.
  std::vector<std::shared_ptr<伤害参数类>> 收到;
  static void messages(eng::MessageTable& t) { t.on<&受击记录::生命变化>(消息::生命变化); }
  void 生命变化(std::shared_ptr<伤害参数类> r) { 收到.push_back(std::move(r)); }
};

/// A damaging kind that extends the record hand-over.
struct 测试弹 : eng::Comp<测试弹, 子弹属性> {
  int 收到次数 = 0;
  // The base runs first, so record and tag are in place before the count rises. This type
  // registers no message of its own: the count shows that the inherited handler reaches the
  // override.
  void 设置子弹伤害(std::shared_ptr<伤害参数类> p) override {
    子弹属性::设置子弹伤害(std::move(p));
    ++收到次数;
  }
};

// A physical-damage record with its three pointer arguments null. The default damage of 10 is the
// number the tests compare with after a hit.
std::shared_ptr<伤害参数类> 记录(阵营 c, int 伤害 = 10) {
  return std::make_shared<伤害参数类>(伤害, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, c);
}

struct 子弹属性测试 : 游戏测试 {
  // Builds a damaging object and hands it a record by message, as a launcher would. The object
  // starts as "Untagged", so any other tag afterwards comes from the hand-over.
  子弹属性& 子弹(阵营 c, 子弹属性::物体类型 kind = 子弹属性::物体类型::子弹, eng::Vec3 pos = {}) {
    eng::Object& o = 创建("子弹", "Untagged", pos);
    auto* b = o.add<子弹属性>();
    // Must be set before the message below, since the tag chosen on receipt depends on the kind as
    // well as the camp.
    b->_物体类型 = kind;
    eng::send(&o, 消息::设置子弹伤害, 记录(c));
    return *b;
  }
};

}  // namespace

// The array index is the enum value, so reordering either enum breaks this test. The two enums
// number the same tag differently: "敌人" is 1 in the first and 2 in the second, so their values
// can't be exchanged.
TEST_F(子弹属性测试, TagNamesAreTheTagStrings) {
  const char* names[] = {"Player", "敌人", "友方", "建筑", "敌人子弹", "友方子弹", "敌人护盾", "友方护盾", "道具箱", "武器槽"};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(标签名(static_cast<可交互物体标签>(i)), names[i]);
    EXPECT_EQ(解析可交互物体标签(names[i]), static_cast<可交互物体标签>(i));
  }
  const char* search[] = {"Player", "友方", "敌人", "建筑"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(标签名(static_cast<寻敌标签>(i)), search[i]);
    EXPECT_EQ(解析寻敌标签(search[i]), static_cast<寻敌标签>(i));
  }
  EXPECT_FALSE(解析可交互物体标签("Untagged"));
  // A valid tag of the other enum is still refused here; each parser knows only its own names.
  EXPECT_FALSE(解析寻敌标签("敌人子弹"));
}

TEST_F(子弹属性测试, TakesTheCampsTagWhenItReceivesItsRecord) {
  using K = 子弹属性::物体类型;
  struct Case {
    阵营 camp;
    K kind;
    const char* tag;
  };
  // Camp 友方 has no tag of its own: its rows keep the "Untagged" the object was created with, for
  // both kinds.
  const Case cases[] = {
      {阵营::Player, K::子弹, "友方子弹"}, {阵营::Player, K::生物, "友方"},     {阵营::敌人, K::子弹, "敌人子弹"},
      {阵营::敌人, K::生物, "敌人"},       {阵营::友方, K::子弹, "Untagged"}, {阵营::友方, K::生物, "Untagged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    子弹属性& b = 子弹(c.camp, c.kind);
    EXPECT_EQ(b.object().tag(), c.tag);
    ASSERT_TRUE(b.伤害参数);
    EXPECT_EQ(b.伤害参数->阵营, c.camp);
  }

  // One message hands the same record to every damaging component of the object.
  eng::Object& o = 创建("双弹", "Untagged");
  auto* a = o.add<测试弹>();
  auto* b = o.add<子弹属性>();
  auto r = 记录(阵营::敌人);
  // The return value counts the components that took the message. Both must hold the same pointer
  // r, so the hand-over itself makes no copy; copies are made only when a hit is delivered.
  EXPECT_EQ(eng::send(&o, 消息::设置子弹伤害, r), 2);
  EXPECT_EQ(a->收到次数, 1) << "a kind's own hand-over runs";
  EXPECT_EQ(a->伤害参数, r);
  EXPECT_EQ(b->伤害参数, r);
  EXPECT_EQ(o.tag(), "敌人子弹");
}

TEST_F(子弹属性测试, RoutesByCampAndTouchedTag) {
  // The three outcomes of a contact: nothing, a 生命变化 message to the target, or a direct loss of
  // the player's life without that message.
  enum class 到 { 无, 消息, 玩家 };
  struct Case {
    阵营 camp;
    const char* tag;
    到 delivery;
    bool push;
  };
  // Buildings and shields take damage without a push; only creatures and the player are pushed.
  // Camp 友方 can hit buildings and nothing else in this table.
  const Case cases[] = {
      {阵营::Player, "建筑", 到::消息, false},     {阵营::Player, "敌人", 到::消息, true},
      {阵营::Player, "敌人护盾", 到::消息, false}, {阵营::Player, "Player", 到::无, false},
      {阵营::Player, "友方", 到::无, false},       {阵营::Player, "友方护盾", 到::无, false},
      {阵营::Player, "敌人子弹", 到::无, false},   {阵营::Player, "道具箱", 到::无, false},
      {阵营::敌人, "建筑", 到::消息, false},       {阵营::敌人, "Player", 到::玩家, true},
      {阵营::敌人, "友方", 到::消息, true},        {阵营::敌人, "友方护盾", 到::消息, false},
      {阵营::敌人, "敌人", 到::无, false},         {阵营::敌人, "敌人护盾", 到::无, false},
      {阵营::敌人, "友方子弹", 到::无, false},     {阵营::敌人, "武器槽", 到::无, false},
      {阵营::友方, "建筑", 到::消息, false},       {阵营::友方, "敌人", 到::无, false},
      {阵营::友方, "Player", 到::无, false},       {阵营::友方, "友方", 到::无, false},
      {阵营::友方, "敌人护盾", 到::无, false},     {阵营::友方, "Untagged", 到::无, false},
  };
  // One player serves all the "Player" rows, so its stub and velocity are reset for each of them,
  // while other rows get a new target. Every target stands at x = 1 with the bullet at the origin,
  // which makes the push direction (1, 0).
  eng::Object& player = 创建玩家({1, 0, 0});
  auto* player_stub = player.add<受击记录>();
  auto* player_body = player.add<eng::Body>();

  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.camp)) + " → " + c.tag);
    子弹属性& b = 子弹(c.camp);
    // Held to check after the hit that the bullet's own record kept its damage and its zero 判断点.
    const std::shared_ptr<伤害参数类> shared = b.伤害参数;
    eng::Object* target = nullptr;
    受击记录* stub = nullptr;
    eng::Body* body = nullptr;
    if (std::string(c.tag) == "Player") {
      target = &player;
      stub = player_stub;
      body = player_body;
      stub->收到.clear();
      body->velocity = {};
    } else {
      target = &创建("目标", c.tag, {1, 0, 0});
      stub = target->add<受击记录>();
      body = target->add<eng::Body>();
    }
    // Life is static and carries over from earlier rows, so the loss is measured against the value
    // just before this hit.
    const int life_before = 玩家状态::生命;

    // This overload only filters. The single message expected below, after both calls, proves that
    // it delivers nothing itself.
    EXPECT_EQ(b.判断攻击(target), c.delivery == 到::无 ? nullptr : target) << "the filter agrees with the routing";
    EXPECT_EQ(b.判断攻击(target, {0.5f, 0.25f, 0}, 4), c.delivery != 到::无);

    if (c.delivery == 到::消息) {
      ASSERT_EQ(stub->收到.size(), 1u);
      const auto& got = stub->收到[0];
      EXPECT_NE(got, shared) << "the receiver gets a copy";
      EXPECT_EQ(got->伤害, 10);
      EXPECT_EQ(got->阵营, c.camp);
      EXPECT_EQ(got->判断点, (eng::Vec3{0.5f, 0.25f, 0}));
    } else {
      EXPECT_TRUE(stub->收到.empty()) << "no message";
    }
    if (c.delivery == 到::玩家)
      EXPECT_LT(玩家状态::生命, life_before) << "the player's own intake took the hit";
    else
      EXPECT_EQ(玩家状态::生命, life_before);
    // Unit direction times force: (1, 0) * 4 = (4, 0).
    EXPECT_EQ(body->velocity, (c.push ? eng::Vec2{4, 0} : eng::Vec2{})) << "pushed away from the bullet";
    EXPECT_EQ(shared->判断点, eng::Vec3{}) << "the shared record is untouched";
    EXPECT_EQ(shared->伤害, 10);
  }

  // Without a record nothing is a victim and nothing is delivered.
  eng::Object& empty = 创建("空弹", "Untagged");
  auto* none = empty.add<子弹属性>();
  eng::Object& enemy = 创建("敌人", "敌人");
  auto* enemy_stub = enemy.add<受击记录>();
  EXPECT_EQ(none->判断攻击(&enemy), nullptr);
  EXPECT_FALSE(none->判断攻击(&enemy, {}, 4));
  EXPECT_TRUE(enemy_stub->收到.empty());
  // A null target is refused even when the bullet has a record.
  EXPECT_FALSE(子弹(阵营::Player).判断攻击(nullptr, {}, 4));
}

TEST_F(子弹属性测试, EachReceiverGetsItsOwnCopyAndCopiedObjectsTheirOwnRecord) {
  子弹属性& b = 子弹(阵营::Player);
  eng::Object& e1 = 创建("敌人1", "敌人", {2, 0, 0});
  eng::Object& e2 = 创建("敌人2", "敌人", {0, 2, 0});
  auto* s1 = e1.add<受击记录>();
  auto* s2 = e2.add<受击记录>();
  // A force of 0 keeps pushes out of this test; only the records matter.
  ASSERT_TRUE(b.判断攻击(&e1, {1, 0, 0}, 0));
  ASSERT_TRUE(b.判断攻击(&e2, {0, 1, 0}, 0));
  ASSERT_EQ(s1->收到.size(), 1u);
  ASSERT_EQ(s2->收到.size(), 1u);
  s1->收到[0]->伤害 = 99;  // a receiver changing its copy
  EXPECT_EQ(s1->收到[0]->判断点, (eng::Vec3{1, 0, 0}));
  EXPECT_EQ(s2->收到[0]->判断点, (eng::Vec3{0, 1, 0}));
  EXPECT_EQ(s2->收到[0]->伤害, 10);
  EXPECT_EQ(b.伤害参数->伤害, 10);

  // A copied projectile holds its own record: changing it in place stays with it.
  eng::Object* copy = e.instantiate(b.object(), {}, 0);
  ASSERT_TRUE(copy);
  auto* cb = copy->get<子弹属性>();
  ASSERT_TRUE(cb && cb->伤害参数);
  // Instantiating must clone the record, not share the pointer, or changing the copy's camp below
  // would change the original's camp too.
  EXPECT_NE(cb->伤害参数, b.伤害参数);
  cb->伤害参数->阵营 = 阵营::敌人;
  EXPECT_EQ(b.伤害参数->阵营, 阵营::Player);
  EXPECT_EQ(cb->伤害参数->伤害, 10);
}

TEST_F(子弹属性测试, PushesOnlyDynamicBodiesAwayFromTheDamagingObject) {
  enum class 体 { 动态, 运动学, 无 };
  struct Case {
    const char* name;
    eng::Vec3 target_pos;
    体 body;
    float 推力;
    eng::Vec2 expected;
  };
  // Expected velocity is the normalised offset times the force: (-3, -4) has length 5, so force 5
  // gives (-3, -4) again. At the same position there is no direction, and the result must be zero
  // rather than a division by zero.
  const Case cases[] = {
      {"right", {3, 0, 0}, 体::动态, 2, {2, 0}},
      {"below-left", {-3, -4, 0}, 体::动态, 5, {-3, -4}},
      {"zero force", {3, 0, 0}, 体::动态, 0, {0, 0}},
      {"same position", {0, 0, 0}, 体::动态, 5, {0, 0}},
      {"kinematic", {3, 0, 0}, 体::运动学, 5, {0, 0}},
      {"no body", {3, 0, 0}, 体::无, 5, {0, 0}},
  };
  子弹属性& b = 子弹(阵营::Player);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Object& t = 创建("目标", "敌人", c.target_pos);
    eng::Body* body = nullptr;
    if (c.body != 体::无) {
      body = t.add<eng::Body>();
      body->kinematic = c.body == 体::运动学;
      body->velocity = {};
    }
    b.推力计算(&t, c.推力);
    if (body) {
      EXPECT_NEAR(body->velocity.x, c.expected.x, 1e-5f);
      EXPECT_NEAR(body->velocity.y, c.expected.y, 1e-5f);
      EXPECT_FALSE(std::isnan(body->velocity.x) || std::isnan(body->velocity.y));
    }
  }
  // A push adds to the velocity the body already has.
  eng::Object& t = 创建("目标", "敌人", {0, 2, 0});
  auto* body = t.add<eng::Body>();
  body->velocity = {1, 1};
  // The target is straight above the bullet, so the push is (0, 3) and (1, 1) becomes (1, 4).
  b.推力计算(&t, 3);
  EXPECT_NEAR(body->velocity.x, 1, 1e-5f);
  EXPECT_NEAR(body->velocity.y, 4, 1e-5f);
}
