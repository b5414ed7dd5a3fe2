// The vehicle loader: rebuilding the player from the chosen vehicle's
// template, the control mode it sets, a vehicle without a template, and the
// player switched on only by run scenes.
#include "game/player/加载机型.h"

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/physics.h"
#include "game/core/字典.h"
#include "game/player/操作.h"
#include "../core/游戏测试夹具.h"

namespace {

struct 加载机型测试 : 游戏测试 {

  /// The player as the boot scene makes it: loader, a body, a box and a circle volume, and
  /// two children of an earlier vehicle.
  eng::Object& 玩家() {
    eng::Object& p = e.create("Player");
    p.set_tag("Player");
    p.set_position(eng::Vec3{4, -3, 0});
    p.set_angle(45);
    p.add<eng::Body>();
    p.add<eng::Volume>(eng::Volume::box({3, 3}));
    p.add<eng::Volume>(eng::Volume::circle(2, true));
    e.create("旧模型", &p);
    e.create("旧攻击模块", &p);
    p.add<加载机型>();
    return p;
  }

  /// A vehicle template with a body, one volume and the two named children.
  static void 定义模板(const std::string& name, eng::Volume v, bool kinematic, float drag) {
    eng::define_template("物体/机型/" + name, [v, kinematic, drag](eng::Builder& b) {
      eng::Object& r = b.root();
      eng::Body* body = r.add<eng::Body>();
      body->kinematic = kinematic;
      body->drag = drag;
      r.add<eng::Volume>(v);
      eng::Object& m = b.child(r, "模型");
      m.set_local_position({0, 0.25f, 0});
      eng::Object& a = b.child(r, "攻击模块");
      b.child(a, "槽1").set_local_position({0.5f, 0.5f, 0});
    });
  }

  static std::vector<eng::Volume*> 体积(const eng::Object& o) {
    std::vector<eng::Volume*> out;
    o.get_all<eng::Volume>(out);
    return out;
  }
  static std::vector<std::string> 子物体(const eng::Object& o) {
    std::vector<std::string> out;
    for (const auto& c : o.children())
      if (const eng::Object* x = c.get()) out.push_back(x->name);
    return out;
  }
};

TEST_F(加载机型测试, TheTemplateReplacesChildrenVolumesAndBodySettings) {
  eng::Volume 方 = eng::Volume::box({1.2f, 1.6f});
  方.center = {0.1f, -0.2f, 7};
  eng::Volume 胶囊 = eng::Volume::capsule(2.0f, 0.45f, true);
  胶囊.center = {0, 0.3f, 0};
  定义模板("方车", 方, false, 5);
  定义模板("胶囊车", 胶囊, true, 2);
  字典::配置机型(机型参数类(7001, "方车", 100, 0, 8, 2, 操作模式::坦克, 1000, 20, true));
  字典::配置机型(机型参数类(7101, "胶囊车", 100, 0, 8, 2, 操作模式::飞碟, 1000, 20, true));

  struct Case {
    int ID;
    操作模式 模式;
    eng::Volume 期望;
    bool kinematic;
    float drag;
  };
  eng::Volume 期望方 = eng::Volume::box({1.2f, 1.6f});
  期望方.size.z = 6;
  期望方.center = {0.1f, -0.2f, 2.5f};
  const Case cases[] = {{7001, 操作模式::坦克, 期望方, false, 5}, {7101, 操作模式::飞碟, 胶囊, true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ID);
    eng::Object& p = 玩家();
    加载机型::加载机型ID = c.ID;
    p.get<加载机型>()->加载();
    EXPECT_FALSE(p.active_self());
    EXPECT_EQ(p.position(), (eng::Vec3{0, 0, 0}));
    EXPECT_FLOAT_EQ(p.angle(), 0);
    EXPECT_EQ(操作::操作_模式, c.模式);
    e.frame();

    EXPECT_EQ(子物体(p), (std::vector<std::string>{"模型", "攻击模块"}));
    EXPECT_EQ(p.find_child("模型")->local_position(), (eng::Vec3{0, 0.25f, 0}));
    EXPECT_EQ(p.find_child("攻击模块/槽1")->parent()->parent(), &p);
    // The circle stays; the box of the earlier vehicle gives way to the template's volume.
    auto vs = 体积(p);
    ASSERT_EQ(vs.size(), 2u);
    EXPECT_EQ(vs[0]->shape, eng::Shape::Circle);
    const eng::Volume& v = *vs[1];
    EXPECT_EQ(v.shape, c.期望.shape);
    EXPECT_EQ(v.trigger, c.期望.trigger);
    EXPECT_EQ(v.center, c.期望.center);
    if (v.shape == eng::Shape::Box) { EXPECT_EQ(v.size, c.期望.size); }
    if (v.shape == eng::Shape::Capsule) {
      EXPECT_FLOAT_EQ(v.height, c.期望.height);
      EXPECT_FLOAT_EQ(v.radius, c.期望.radius);
    }
    const eng::Body* body = p.get<eng::Body>();
    EXPECT_EQ(body->kinematic, c.kinematic);
    EXPECT_FLOAT_EQ(body->drag, c.drag);
    // The emptied copy of the template is gone.
    for (const auto& r : e.roots())
      if (const eng::Object* o = r.get()) { EXPECT_TRUE(o->children().empty() || o == &p) << o->name; }
    eng::destroy(&p);
    e.frame();
  }
}

TEST_F(加载机型测试, AVehicleWithoutTemplateIsLoggedAndKeepsThePlayersVolumes) {
  // One row whose template does not exist, one ID that the table does not hold.
  字典::配置机型(机型参数类(7201, "不存在的车", 100, 0, 8, 2, 操作模式::猎手, 1000, 20, true));
  struct Case {
    int ID;
    操作模式 模式;
  };
  for (const Case& c : {Case{7201, 操作模式::猎手}, Case{9999, 操作模式::经典}}) {
    SCOPED_TRACE(c.ID);
    操作::操作_模式 = 操作模式::虫王;
    eng::Object& p = 玩家();
    加载机型::加载机型ID = c.ID;
    eng::LogCapture log;
    p.get<加载机型>()->加载();
    e.frame();
    EXPECT_EQ(log.count(eng::LogLevel::Error), 1u);
    EXPECT_EQ(操作::操作_模式, c.模式);
    EXPECT_TRUE(p.children().empty());
    EXPECT_EQ(体积(p).size(), 2u);
    EXPECT_FALSE(p.active_self());
    eng::destroy(&p);
    e.frame();
  }
}

TEST_F(加载机型测试, OnlyRunScenesSwitchThePlayerOnAndLoadsAreCounted) {
  eng::Object& p = 玩家();
  加载机型* l = p.get<加载机型>();
  EXPECT_EQ(加载机型::脚本.get(), l);
  l->加载();
  l->加载();
  EXPECT_EQ(l->加载次数, 2);
  struct Case {
    int index;
    bool active;
  };
  for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
    p.set_active(false);
    游戏设置::切换场景事件.raise(c.index);
    EXPECT_EQ(p.active_self(), c.active) << c.index;
  }
  eng::destroy(&p);
  e.frame();
  EXPECT_FALSE(加载机型::脚本);
}

}  // namespace
