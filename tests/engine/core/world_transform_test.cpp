// World transforms kept on objects: after every kind of change a read equals the
// transform composed afresh from the root, bit for bit, and the transform version
// moves exactly when the world transform may have moved.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/headless/headless_app.h"

using namespace eng;

namespace {

// The expected world transform of one object, worked out by composed() and held against the
// object's own getters.
struct World {
  Vec3 pos;
  float angle = 0;
  Vec3 scale;
};

// The composition down from the root, as the engine computed it before it kept copies.
World composed(const Object& o) {
  // The recursion ends at a root, whose local values are its world values. They are returned
  // without wrapping, so for a root the range check in expect_composed also requires local_angle()
  // to lie in [0, 360).
  const Object* p = o.parent();
  if (!p) return {o.local_position(), o.local_angle(), o.local_scale()};
  const World w = composed(*p);
  const Vec3 lp = o.local_position(), ls = o.local_scale();
  // The offset is scaled by the parent's world scale first, then turned by its world angle, then
  // added to its position. Results are compared by bits, so the order of these float operations
  // has to stay as it is. Depth is only scaled and added, since the rotation is in the plane.
  const Vec2 off = rotate(Vec2{lp.x * w.scale.x, lp.y * w.scale.y}, w.angle);
  return {{w.pos.x + off.x, w.pos.y + off.y, w.pos.z + lp.z * w.scale.z},
          wrap_angle(w.angle + o.local_angle()),
          {w.scale.x * ls.x, w.scale.y * ls.y, w.scale.z * ls.z}};
}

uint32_t bits(float f) { return std::bit_cast<uint32_t>(f); }

// Bit-identical, so that -0 against +0 or a last-place difference shows.
::testing::AssertionResult same(Vec2 got, Vec2 want) {
  if (bits(got.x) == bits(want.x) && bits(got.y) == bits(want.y)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ") instead of (" << want.x << ", "
                                       << want.y << ")";
}
::testing::AssertionResult same(Vec3 got, Vec3 want) {
  if (bits(got.x) == bits(want.x) && bits(got.y) == bits(want.y) && bits(got.z) == bits(want.z))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ", " << got.z << ") instead of ("
                                       << want.x << ", " << want.y << ", " << want.z << ")";
}

// Checks the world getters of one object against a single composition built from local values
// alone. The trace names the object and the change, since the same checks run for many objects
// after many changes.
void expect_composed(const Object& o, const std::string& when) {
  SCOPED_TRACE(o.name + " after " + when);
  const World w = composed(o);
  EXPECT_TRUE(same(o.position(), w.pos));
  EXPECT_TRUE(same(o.position2(), w.pos.xy()));
  EXPECT_EQ(bits(o.angle()), bits(w.angle));
  EXPECT_GE(o.angle(), 0.0f);
  EXPECT_LT(o.angle(), 360.0f);
  EXPECT_TRUE(same(o.world_scale(), w.scale));
  EXPECT_TRUE(same(o.up(), up_of(w.angle)));
  EXPECT_TRUE(same(o.right(), right_of(w.angle)));
  // Two different sizes with opposite signs, so that swapped axes or a lost sign change the
  // result.
  const Vec2 local{0.75f, -1.25f};
  EXPECT_TRUE(same(o.transform_point(local),
                   w.pos.xy() + rotate(Vec2{local.x * w.scale.x, local.y * w.scale.y}, w.angle)));
}

// A ship carrying a turret carrying a barrel with a muzzle, beside an escort:
// four levels under the ship's group.
struct WorldTransforms : ::testing::Test {
  // The order of declaration matters: members are initialised top to bottom, so the app must exist
  // before the engine reference, and each parent before the children created under it.
  HeadlessApp app;
  Engine& e = app.engine();
  Object& group = e.create("编队");
  Object& ship = e.create("舰", &group);
  Object& turret = e.create("炮塔", &ship);
  Object& barrel = e.create("炮管", &turret);
  Object& muzzle = e.create("炮口", &barrel);
  Object& escort = e.create("护卫", &group);
  Object& wing = e.create("僚机", &escort);
  // Parents stand before their children. The version test relies on the positions too: index 6 is
  // the wing.
  std::vector<Object*> all{&group, &ship, &turret, &barrel, &muzzle, &escort, &wing};

  // Uneven scales and crooked angles make rounding differences likely to show. The turret's world
  // angle also has to wrap: 33 + 290 = 323 for the ship, then 323 + 71 = 394, which reads as 34.
  WorldTransforms() {
    group.set_local_position({5, -3, 0.5f});
    group.set_local_angle(33);
    group.set_local_scale({1.5f, 0.75f, 2});
    ship.set_local_position({1.1f, 2.3f, 0});
    ship.set_local_angle(290);
    turret.set_local_position({0.3f, -0.7f, 0.1f});
    turret.set_local_angle(71);
    turret.set_local_scale({0.9f, 1.3f, 1});
    barrel.set_local_position({0, 0.6f, 0});
    muzzle.set_local_position({0.05f, 0.4f, 0});
    escort.set_local_position({-4, 1, 0});
    escort.set_local_angle(180);
    wing.set_local_position({0.5f, 0.5f, 0});
  }
  void expect_all(const std::string& when) {
    for (const Object* o : all) expect_composed(*o, when);
  }
};

}  // namespace

TEST_F(WorldTransforms, EveryReadAfterEveryChangeEqualsTheFreshComposition) {
  struct Change {
    const char* what;
    std::function<void(WorldTransforms&)> apply;
  };
  // The changes pile up on one tree, so each starts from what the previous ones left. The group
  // stands at 123.4 degrees when 300 is added, which gives 423.4 and wraps to 63.4; -45 then has
  // to read as 315. The zero scale goes on the muzzle, which has no children, so no later world
  // placement has to be converted through a parent scale of zero.
  const std::vector<Change> changes = {
      {"the group moves", [](WorldTransforms& t) { t.group.set_local_position({-7.5f, 2.25f, 0}); }},
      {"the group turns", [](WorldTransforms& t) { t.group.set_local_angle(123.4f); }},
      {"the group scales", [](WorldTransforms& t) { t.group.set_local_scale({0.5f, 3, 1}); }},
      {"the group turns past a full circle", [](WorldTransforms& t) { t.group.set_angle(t.group.angle() + 300); }},
      {"the group turns backwards", [](WorldTransforms& t) { t.group.set_local_angle(-45); }},
      {"the ship is placed in the world", [](WorldTransforms& t) { t.ship.set_position(Vec3{10, 10, 1}); }},
      {"the ship is turned in the world", [](WorldTransforms& t) { t.ship.set_angle(359.9f); }},
      {"the turret is moved by a world offset", [](WorldTransforms& t) { t.turret.translate({0.25f, -0.5f, 0}); }},
      {"the barrel takes a 2D world place", [](WorldTransforms& t) { t.barrel.set_position(Vec2{3, 4}); }},
      {"the muzzle scales by zero", [](WorldTransforms& t) { t.muzzle.set_local_scale({0, 0, 0}); }},
      {"the escort turns", [](WorldTransforms& t) { t.escort.set_local_angle(0); }},
      // Several changes before any read: the later ones find the subtree already marked.
      {"the turret, then the group, then the ship change",
       [](WorldTransforms& t) {
         t.turret.set_local_angle(12);
         t.group.set_local_position({1, 1, 0});
         t.ship.set_local_scale({2, 2, 2});
       }},
      // Only the deepest object is read in between: the chain above it refreshes on the way.
      {"the group moves and only the muzzle was read",
       [](WorldTransforms& t) {
         t.group.set_local_angle(200);
         (void)t.muzzle.position();
         t.ship.set_local_angle(17);
       }},
  };
  // Reading everything first fills the kept copies, so the first change already has something
  // stale to replace.
  expect_all("building");
  for (const Change& c : changes) {
    c.apply(*this);
    expect_all(c.what);
    // The first pass may recompute; this one reads again with no change in between and must give
    // the same bits.
    expect_all(std::string(c.what) + ", read again");
  }
}

TEST_F(WorldTransforms, VersionMovesWithTheObjectOrAnAncestorOnly) {
  // Takes the versions in the order of `all`, so the same index means the same object in two
  // snapshots.
  auto versions = [&] {
    std::vector<uint64_t> v;
    for (const Object* o : all) v.push_back(o->transform_version());
    return v;
  };
  const std::vector<uint64_t> before = versions();
  EXPECT_EQ(versions(), before) << "reading changes nothing";
  turret.set_local_angle(5);
  const std::vector<uint64_t> after = versions();
  for (size_t i = 0; i < all.size(); ++i) {
    // The turret and what hangs below it must change. Its ancestors, the ship and the group, and
    // the escort's branch must keep their numbers.
    const bool below = all[i] == &turret || all[i] == &barrel || all[i] == &muzzle;
    EXPECT_EQ(after[i] != before[i], below) << all[i]->name;
  }
  // The group is the root of all seven objects, so each version has to differ from the last
  // snapshot.
  group.set_local_position({0, 0, 0});
  const std::vector<uint64_t> moved = versions();
  for (size_t i = 0; i < all.size(); ++i) EXPECT_NE(moved[i], after[i]) << all[i]->name;
  // A version is the newest change on the way up, as the physics layer compares it.
  EXPECT_EQ(muzzle.transform_version(), group.transform_version());
  // With false the local transform is kept, so the escort and the wing below it land somewhere
  // else in the world. moved[6] is the wing's earlier version.
  escort.set_parent(&barrel, false);
  EXPECT_NE(wing.transform_version(), moved[6]) << "a new parent moves the subtree";
}

TEST_F(WorldTransforms, ReparentingCarriesTheSubtreeAndLeavesTheOldParentBehind) {
  expect_all("building");
  const Vec3 barrel_was = barrel.position();
  barrel.set_parent(&escort, true);
  expect_all("the barrel moves to the escort, keeping its place");
  // Keeping the world place means converting it to the new parent's space and back, which rounds,
  // hence a tolerance here. The check against composed() stays bit-exact, because it starts from
  // the stored local values.
  EXPECT_NEAR(barrel.position().x, barrel_was.x, 1e-4);
  EXPECT_NEAR(barrel.position().y, barrel_was.y, 1e-4);
  const Vec3 muzzle_was = muzzle.position();
  // Taken after the move, muzzle_was must survive this bit for bit: the muzzle now hangs from the
  // barrel, the escort and the group, and none of them changes.
  turret.set_local_position({9, 9, 0});
  expect_all("the old parent moves");
  EXPECT_TRUE(same(muzzle.position(), muzzle_was)) << "the old parent no longer carries it";
  escort.set_local_angle(90);
  expect_all("the new parent turns");
  // The wing is itself below the escort, so the chain is now five deep: group, escort, wing,
  // barrel, muzzle.
  barrel.set_parent(&wing, false);
  expect_all("the barrel moves to the wing, keeping its local transform");
  barrel.set_parent(nullptr, true);
  expect_all("the barrel becomes a root");
  // Two changes without a read in between: the barrel gets a new parent, then that parent's own
  // ancestor scales.
  barrel.set_parent(&ship, false);
  group.set_local_scale({2, 2, 2});
  expect_all("the barrel is back under the ship and the group scales");
}

TEST_F(WorldTransforms, ActivationDestroyAndCopiesKeepReadsRight) {
  expect_all("building");
  // The group turns while the ship's branch is switched off. Inactive objects must still read
  // correctly, both before and after they are switched on again.
  ship.set_active(false);
  group.set_local_angle(250);
  expect_all("the group turns while the ship is inactive");
  ship.set_active(true);
  expect_all("the ship is active again");
  // The muzzle leaves before its barrel goes; the barrel's slot may then be reused.
  muzzle.set_parent(&escort, true);
  destroy(&barrel);
  // A frame runs after the destroy, and `all` is rebuilt before the next check, because it still
  // holds the barrel's address. The reference `barrel` must not be used from here on.
  app.run_frames(1);
  all = {&group, &ship, &turret, &muzzle, &escort, &wing};
  Object& flare = e.create("照明弹", &turret);
  flare.set_local_position({1, 1, 0});
  all.push_back(&flare);
  expect_all("the barrel is gone");
  escort.set_local_position({3, 3, 0});
  expect_all("the muzzle's new parent moves");
  Object* copy = instantiate(ship, Vec3{20, -20, 0}, 45, &escort);
  ASSERT_NE(copy, nullptr);
  Object* copied_turret = copy->child(0);
  ASSERT_NE(copied_turret, nullptr);
  all.push_back(copy);
  all.push_back(copied_turret);
  expect_all("the ship is copied under the escort");
  // The earlier check could pass on values set while copying. Moving the group shows that later
  // changes above also reach the copy and its turret.
  group.set_local_position({-1, -2, 0});
  expect_all("the group carries the copy");
}
