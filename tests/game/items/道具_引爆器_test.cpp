// The detonator: a tinder at its trigger is cleared and blown up at the enemy,
// the blast larger with every unit.
#include "game/items/道具_引爆器.h"

#include "game/combat/Buff基础.h"
#include "道具测试夹具.h"

namespace {
constexpr int k引爆器 = 10215;
struct 爆炸记号 : eng::Comp<爆炸记号> {};

// Searches the root objects, as the blast is expected to stand on its own and not under the enemy.
// Blasts already waiting for destruction are left out, so the one from the first round is not
// counted again.
std::vector<爆炸记号*> 爆炸们(eng::Engine& e) {
  std::vector<爆炸记号*> v;
  for (const auto& r : e.roots())
    if (eng::Object* o = r.get(); o && !o->destroyed_pending())
      if (auto* c = o->get<爆炸记号>()) v.push_back(c);
  return v;
}
}  // namespace

TEST_F(道具测试, TheDetonatorClearsTheTinderAndBlowsItUpAtTheEnemy) {
  eng::define_template("测试/爆炸", [](eng::Builder& b) { b.root().add<爆炸记号>(); });
  for (int n : {1, 3}) {
    SCOPED_TRACE(n);
    模板<道具_引爆器>(k引爆器, [](eng::Builder& b, 道具_引爆器& c) { c.特效 = b.load("测试/爆炸"); });
    给(k引爆器, n);
    eng::Object& 敌 = 创建("敌", "敌人", {5, 6, 0});
    eng::Object& buff对象 = e.create("火种", &敌);
    auto* buff = buff对象.add<Buff基础>();
    // The base values are 1 layer and 3 seconds, the running ones 5 and 0.5. They differ so that a
    // reset to the base values is visible in both fields.
    buff->层数 = 1;
    buff->持续时间 = 3;
    buff->当前层数 = 5;
    buff->当前持续时间 = 0.5f;
    eng::Object& 空 = e.create("空", &敌);
    总线->执行_buff_火种事件(事件_buff_火种(&敌, &空));
    EXPECT_TRUE(爆炸们(e).empty()) << "an object without a buff sets nothing off";

    总线->执行_buff_火种事件(事件_buff_火种(&敌, &buff对象));
    EXPECT_EQ(buff->当前层数, 1);
    EXPECT_FLOAT_EQ(buff->当前持续时间, 3);
    const auto 爆炸 = 爆炸们(e);
    ASSERT_EQ(爆炸.size(), 1u);
    eng::Object& o = 爆炸[0]->object();
    EXPECT_EQ(o.position(), (eng::Vec3{5, 6, 0}));
    // A fifth larger per unit: 1.2 with one, 1.6 with three.
    EXPECT_FLOAT_EQ(o.local_scale().x, 1 + 0.2f * n);
    EXPECT_TRUE(o.active_self());
    eng::destroy(&o);
    eng::destroy(&敌);
    给(k引爆器, -n);
  }
}
