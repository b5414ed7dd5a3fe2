// Physics pair search: crowds on several layers meet exactly the pairs their
// shapes, bodies and the layer matrix allow, whichever layer is the larger;
// queries by layer mask; a volume follows its owner when objects change parent
// and a resting volume meets by its new layer after a layer change.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/physics.h"
#include "engine/headless/headless_app.h"

using namespace eng;

namespace {

std::set<std::pair<uint32_t, uint32_t>> g_met;  // (lower id, higher id) of each enter
std::vector<std::string> g_heard;

class PairLog : public Comp<PairLog> {
 public:
  void on_trigger_enter(Volume& self, Volume& other) override {
    if (self.id() < other.id()) g_met.insert({self.id(), other.id()});
  }
};

class Ears : public Comp<Ears> {
 public:
  void on_trigger_enter(Volume&, Volume& other) override { note('+', other); }
  void on_trigger_exit(Volume&, Volume& other) override { note('-', other); }

 private:
  void note(char kind, Volume& other) { g_heard.push_back(object().name + kind + other.object().name); }
};

std::string heard(HeadlessApp& app) {
  g_heard.clear();
  app.run_frames(1);
  std::string s;
  for (const auto& h : g_heard) s += (s.empty() ? "" : " ") + h;
  return s;
}

struct Disc {
  Volume* vol;
  Vec2 at;
  float r;
  int layer;
  bool body;
};

// ---------------------------------------------------------------- crowds

struct CrowdCase {
  const char* name;
  int a, b, c;  // moving on layer 3 (ignores itself), moving on layer 4, resting on layer 5
};

class Crowd : public ::testing::TestWithParam<CrowdCase> {};

TEST_P(Crowd, MeetsExactlyTheAllowedOverlaps) {
  const CrowdCase& k = GetParam();
  HeadlessApp app(11);
  Engine& e = app.engine();
  PhysicsWorld& w = e.physics();
  w.set_layer_collision(3, 3, false);
  w.set_layer_collision(4, 5, false);
  Random& rng = e.random();
  std::vector<Disc> discs;
  auto add = [&](int n, int layer, bool body) {
    for (int i = 0; i < n; ++i) {
      Object& o = e.create("disc");
      o.set_layer(layer);
      Vec2 at{rng.range(-12.0f, 12.0f), rng.range(-12.0f, 12.0f)};
      o.set_position(Vec3{at, 0});
      if (body) o.add<Body>()->kinematic = true;
      float r = rng.range(0.1f, 2.5f);  // some span several cells
      Volume* v = o.add<Volume>(Volume::circle(r, true));
      o.add<PairLog>();
      discs.push_back({v, at, r, layer, body});
    }
  };
  add(k.a, 3, true);
  add(k.b, 4, true);
  add(k.c, 5, false);
  g_met.clear();
  app.run_frames(1);

  std::set<std::pair<uint32_t, uint32_t>> want;
  for (size_t i = 0; i < discs.size(); ++i)
    for (size_t j = i + 1; j < discs.size(); ++j) {
      const Disc &p = discs[i], &q = discs[j];
      if (!p.body && !q.body) continue;
      if (!w.layers_collide(p.layer, q.layer)) continue;
      if (distance(p.at, q.at) >= p.r + q.r) continue;
      want.insert({std::min(p.vol->id(), q.vol->id()), std::max(p.vol->id(), q.vol->id())});
    }
  EXPECT_FALSE(want.empty());
  EXPECT_EQ(g_met, want);
  EXPECT_EQ(w.pair_count(), want.size());

  // Circle queries by layer mask list every overlapping volume on those layers, ascending id.
  std::vector<Volume*> out;
  for (uint32_t mask : {kAllLayers, 1u << 3, (1u << 4) | (1u << 5), 1u << 6})
    for (Vec2 c : {Vec2{0, 0}, Vec2{-6, 5}, Vec2{7, -3}}) {
      std::vector<uint32_t> expect;
      for (const Disc& d : discs)
        if ((mask >> d.layer) & 1u && distance(d.at, c) < d.r + 3) expect.push_back(d.vol->id());
      std::sort(expect.begin(), expect.end());
      w.overlap_circle(c, 3, out, mask);
      std::vector<uint32_t> got;
      for (Volume* v : out) got.push_back(v->id());
      EXPECT_EQ(got, expect) << "mask " << mask;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Crowd,
                         ::testing::Values(CrowdCase{"SelfIgnoringLayerLarger", 300, 40, 30},
                                           CrowdCase{"SelfIgnoringLayerSmaller", 40, 300, 30},
                                           CrowdCase{"EqualLayers", 120, 120, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- owners and layers

struct PairSearch : ::testing::Test {
  HeadlessApp app;
  Engine& e = app.engine();
};

/// A chain of `depth` objects under `top`, the last one holding a trigger circle; returns the links.
std::vector<Object*> chain_under(Engine& e, Object& top, int depth, const char* name) {
  std::vector<Object*> links;
  Object* at = &top;
  for (int i = 0; i < depth; ++i) {
    at = &e.create(i + 1 == depth ? name : "link", at);
    links.push_back(at);
  }
  at->add<Volume>(Volume::circle(0.5f, true));
  at->add<Ears>();
  return links;
}

struct MoveCase {
  const char* name;
  int depth;  // objects from the owner down to the probe
  int moved;  // which of them changes parent (0: the first below the owner)
};

class OwnerChange : public PairSearch, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(OwnerChange, VolumeFollowsItsNewBody) {
  const MoveCase& c = GetParam();
  Object& a = e.create("a");
  a.add<Body>()->kinematic = true;
  Object& b = e.create("b");
  b.add<Body>()->kinematic = true;
  b.add<Volume>(Volume::circle(0.5f, true));
  b.add<Ears>();
  Object& bare = e.create("bare");  // no body anywhere above
  std::vector<Object*> links = chain_under(e, a, c.depth, "probe");
  Object& mover = *links[size_t(c.moved)];
  EXPECT_EQ(heard(app), "b+probe probe+b");
  app.run_frames(2);
  mover.set_parent(&b);
  EXPECT_EQ(heard(app), "b-probe probe-b") << "one body now: the contact ends";
  app.run_frames(2);
  mover.set_parent(&bare);
  EXPECT_EQ(heard(app), "b+probe probe+b") << "body-less, it meets b's body again";
  app.run_frames(2);
  bare.add<Body>()->kinematic = true;
  EXPECT_EQ(heard(app), "");
  bare.set_parent(&b);
  EXPECT_EQ(heard(app), "") << "bare's own body still holds it";
  bare.get<Body>()->set_enabled(false);
  EXPECT_EQ(heard(app), "b-probe probe-b") << "now b's body, through the chain above";
}

INSTANTIATE_TEST_SUITE_P(Cases, OwnerChange,
                         ::testing::Values(MoveCase{"ProbeItself", 1, 0}, MoveCase{"ItsParent", 2, 0},
                                           MoveCase{"AnAncestorHalfWay", 4, 1},
                                           MoveCase{"AnAncestorOfADeepChain", 7, 2},
                                           MoveCase{"TheParentOfADeepChain", 7, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PairSearch, RestingVolumeMeetsByItsNewLayer) {
  PhysicsWorld& w = e.physics();
  w.set_layer_collision(0, 5, false);
  Object& zone = e.create("zone");
  zone.set_layer(5);
  zone.add<Volume>(Volume::box({2, 2}, true));
  zone.add<Ears>();
  Object& probe = e.create("probe");
  probe.add<Body>()->kinematic = true;
  probe.add<Volume>(Volume::circle(0.5f, true));
  EXPECT_EQ(heard(app), "");
  zone.set_layer(0);
  EXPECT_EQ(heard(app), "zone+probe");
  std::vector<Volume*> out;
  EXPECT_EQ(w.overlap_circle({0, 0}, 1, out, 1u << 5), 0u);
  EXPECT_EQ(w.overlap_circle({0, 0}, 1, out, 1u << 0), 2u);
  zone.set_layer(5);
  EXPECT_EQ(heard(app), "zone-probe");
  EXPECT_EQ(w.overlap_circle({0, 0}, 1, out, 1u << 5), 1u);
}

}  // namespace
