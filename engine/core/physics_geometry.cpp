// World shapes of volumes and the tests between them. Every narrowphase
// answer comes from Box2D's collision module: distances between cores
// (b2Distance), contact manifolds for deep overlaps, and shape ray casts;
// only the overlap of two discs is the plain centre distance b2Distance gives.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/physics_internal.h"

namespace eng::phys {
namespace {

constexpr float kMinHalf = 1e-4f;    // boxes thinner than this would be degenerate polygons
constexpr float kThin = 1e-3f;       // half width of a capsule's core as a polygon
constexpr float kCoreGap = 1e-4f;    // cores closer than this count as intersecting
constexpr float kTouch = 1e-6f;      // radius-less shapes this close overlap

b2Vec2 b2(Vec2 v) { return {v.x, v.y}; }
Vec2 vec(b2Vec2 v) { return {v.x, v.y}; }

b2Transform identity() {
  b2Transform xf;
  xf.SetIdentity();
  return xf;
}

// Takes cos and sin straight from the Geo, so no angle is recovered. The ray test uses it for a
// box built around the origin; the shapes from make_shape are already placed in the world and go
// with identity() instead.
b2Transform frame(const Geo& g, Vec2 off) {
  b2Transform xf;
  xf.p = b2(g.c + off);
  xf.q.c = g.rot.x;
  xf.q.s = g.rot.y;
  return xf;
}

// The proxy keeps a pointer to buf rather than copying the points, so buf must outlive every use
// of p. Four entries suffice because a core has at most the four corners of a box.
void make_proxy(const Geo& g, Vec2 off, b2Vec2 buf[4], b2DistanceProxy& p) {
  for (int i = 0; i < g.count; ++i) buf[i] = b2(g.v[i] + off);
  p.Set(buf, g.count, g.r);
}

/// Distance between the cores of two shapes, with the closest points.
b2DistanceOutput core_distance(const Geo& a, Vec2 off_a, const Geo& b, Vec2 off_b) {
  b2Vec2 va[4], vb[4];
  b2DistanceInput in;
  make_proxy(a, off_a, va, in.proxyA);
  make_proxy(b, off_b, vb, in.proxyB);
  in.transformA = identity();
  in.transformB = identity();
  // With the radii left out, the result is the plain gap between cores; callers compare it with
  // a.r + b.r themselves. It is 0 once the cores intersect, however deep they are.
  in.useRadii = false;
  b2SimplexCache cache;
  // A zero count makes b2Distance start from scratch; the cache's other fields are uninitialised
  // at this point.
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  return out;
}

bool apart_overlap(float d, float radii) { return radii > 0 ? d < radii : d < kTouch; }

/// A shape as a Box2D shape placed in the world: a circle, or a (rounded) polygon.
struct B2Shape {
  b2CircleShape circle;
  b2PolygonShape poly;
  bool is_poly = false;
  float radius() const { return is_poly ? poly.m_radius : circle.m_radius; }
};

void make_shape(const Geo& g, Vec2 off, B2Shape& s) {
  if (g.shape == Shape::Circle || (g.shape == Shape::Capsule && g.count == 1)) {
    s.is_poly = false;
    s.circle.m_p = b2(g.c + off);
    s.circle.m_radius = g.r;
    return;
  }
  s.is_poly = true;
  // SetAsBox wants an angle, so it is recovered from the stored cosine and sine.
  float angle = std::atan2(g.rot.y, g.rot.x);
  if (g.shape == Shape::Box) {
    s.poly.SetAsBox(g.hx, g.hy, b2(g.c + off), angle);
    // A Box2D polygon starts with a small skin radius. Clearing it makes separations measure from
    // the real faces, in line with g.r being 0 for boxes.
    s.poly.m_radius = 0;
  } else {
    // A polygon needs some area, so the capsule's segment becomes a sliver and its roundness is
    // carried by the polygon radius. Capsules whose core shrank to a point took the circle path
    // above.
    s.poly.SetAsBox(kThin, g.hy, b2(g.c + off), angle);
    s.poly.m_radius = g.r;
  }
}

/// Extent of a shape along a direction: (min, max) of its projection.
std::pair<float, float> project(const Geo& g, Vec2 off, Vec2 n) {
  float lo = dot(g.v[0] + off, n), hi = lo;
  for (int i = 1; i < g.count; ++i) {
    float d = dot(g.v[i] + off, n);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
  return {lo - g.r, hi + g.r};
}

}  // namespace

Vec2 rotation(float angle_deg) {
  float rad = angle_deg * kDeg2Rad;
  return {std::cos(rad), std::sin(rad)};
}

bool build_geo(Geo& g, Aabb& box, const Volume& v, Vec3 pos, Vec2 rot, Vec3 scale) {
  float cs = rot.x, sn = rot.y;
  g.shape = v.shape;
  g.rot = {cs, sn};
  Vec2 lc{v.center.x * scale.x, v.center.y * scale.y};
  g.c = pos.xy() + Vec2{lc.x * cs - lc.y * sn, lc.x * sn + lc.y * cs};
  float cz = pos.z + v.center.z * scale.z;
  float ax = std::fabs(scale.x), ay = std::fabs(scale.y), az = std::fabs(scale.z);
  Vec2 ux{cs, sn}, uy{-sn, cs};
  switch (v.shape) {
    case Shape::Circle: {
      g.r = std::fabs(v.radius) * std::max({ax, ay, az});
      g.hx = g.hy = 0;
      g.count = 1;
      g.v[0] = g.c;
      g.zmin = cz - g.r;
      box = {g.c - Vec2{g.r, g.r}, g.c + Vec2{g.r, g.r}};
      break;
    }
    case Shape::Box: {
      g.r = 0;
      g.hx = std::max(std::fabs(v.size.x) * ax * 0.5f, kMinHalf);
      g.hy = std::max(std::fabs(v.size.y) * ay * 0.5f, kMinHalf);
      g.count = 4;
      Vec2 ex = ux * g.hx, ey = uy * g.hy;
      g.v[0] = g.c - ex - ey;
      g.v[1] = g.c + ex - ey;
      g.v[2] = g.c + ex + ey;
      g.v[3] = g.c - ex + ey;
      g.zmin = cz - std::fabs(v.size.z) * az * 0.5f;
      Vec2 e{std::fabs(cs) * g.hx + std::fabs(sn) * g.hy, std::fabs(sn) * g.hx + std::fabs(cs) * g.hy};
      box = {g.c - e, g.c + e};
      break;
    }
    case Shape::Capsule: {
      g.r = std::fabs(v.radius) * std::max(ax, az);
      float half = std::max(std::fabs(v.height) * ay * 0.5f, g.r);
      g.hx = 0;
      g.hy = half - g.r;
      if (g.hy < kMinHalf) {
        g.hy = 0;
        g.count = 1;
        g.v[0] = g.c;
      } else {
        g.count = 2;
        g.v[0] = g.c - uy * g.hy;
        g.v[1] = g.c + uy * g.hy;
      }
      g.zmin = cz - g.r;
      Vec2 e{std::fabs(sn) * g.hy + g.r, std::fabs(cs) * g.hy + g.r};
      box = {g.c - e, g.c + e};
      break;
    }
  }
  return std::isfinite(box.lo.x) && std::isfinite(box.lo.y) && std::isfinite(box.hi.x) &&
         std::isfinite(box.hi.y) && std::isfinite(g.zmin);
}

// Moves every world-space copy of the position together; rotation, extents and zmin do not depend
// on an x/y shift. separate() uses this instead of a full rebuild.
void translate(Geo& g, Aabb& box, Vec2 d) {
  g.c += d;
  for (int i = 0; i < g.count; ++i) g.v[i] += d;
  box.lo += d;
  box.hi += d;
}

bool overlap(const Geo& a, Vec2 off_a, const Geo& b, Vec2 off_b) {
  if (a.count == 1 && b.count == 1) {
    // Two discs, the trigger test of every projectile: the distance of the centres,
    // computed as b2Distance computes it for two single points.
    Vec2 d = (a.v[0] + off_a) - (b.v[0] + off_b);
    return apart_overlap(std::sqrt(d.x * d.x + d.y * d.y), a.r + b.r);
  }
  return apart_overlap(core_distance(a, off_a, b, off_b).distance, a.r + b.r);
}

bool contact(const Geo& a, Vec2 off_a, const Geo& b, Vec2 off_b, Vec2& normal, float& depth) {
  b2DistanceOutput d = core_distance(a, off_a, b, off_b);
  float radii = a.r + b.r;
  if (d.distance > kCoreGap) {
    // Cores apart: the closest points give the normal, the radii the depth.
    if (d.distance >= radii) return false;
    // The gap is above kCoreGap here, so the division is well conditioned. Circles of radius 1
    // with centres 1.5 apart give a depth of 0.5.
    normal = (vec(d.pointB) - vec(d.pointA)) / d.distance;
    depth = radii - d.distance;
    return true;
  }
  // Cores intersect: take the deepest point of Box2D's contact manifold.
  B2Shape sa, sb;
  make_shape(a, off_a, sa);
  make_shape(b, off_b, sb);
  b2Manifold m;
  m.pointCount = 0;
  b2Transform xf = identity();
  bool flip = false;
  if (sa.is_poly && sb.is_poly) {
    b2CollidePolygons(&m, &sa.poly, xf, &sb.poly, xf);
  } else if (sa.is_poly) {
    b2CollidePolygonAndCircle(&m, &sa.poly, xf, &sb.circle, xf);
  } else if (sb.is_poly) {
    b2CollidePolygonAndCircle(&m, &sb.poly, xf, &sa.circle, xf);
    // Box2D takes the polygon first, so here its normal points from b to a and must be negated to
    // keep the a-to-b promise.
    flip = true;
  } else {
    b2CollideCircles(&m, &sa.circle, xf, &sb.circle, xf);
  }
  if (m.pointCount > 0) {
    b2WorldManifold wm;
    const B2Shape& first = flip ? sb : sa;
    const B2Shape& second = flip ? sa : sb;
    // Both shapes already hold world coordinates, hence the identity transforms. The radii must be
    // passed in the same order as the shapes were collided.
    wm.Initialize(&m, xf, first.radius(), xf, second.radius());
    float sep = wm.separations[0];
    for (int i = 1; i < m.pointCount; ++i) sep = std::min(sep, wm.separations[i]);
    if (sep >= 0) return false;  // cores only touch
    Vec2 n = vec(wm.normal);
    if (flip) n = -n;
    if (n.sq_length() > 0.5f) {
      normal = n;
      depth = -sep;
      return true;
    }
  }
  // No usable manifold (e.g. coincident centres): push along the centre line.
  Vec2 n = ((b.c + off_b) - (a.c + off_a)).normalized();
  // Coincident centres give no direction at all, so a fixed axis is used to keep the result
  // repeatable.
  if (n.sq_length() == 0) n = {1, 0};
  normal = n;
  // Depth is how far a's far end passes b's near end along n: a ending at 1 and b starting at 0.4
  // give 0.6. The floor keeps the depth positive, as contact() promises.
  depth = std::max(project(a, off_a, n).second - project(b, off_b, n).first, kCoreGap);
  return true;
}

bool ray(const Geo& g, Vec2 p1, Vec2 p2, float& fraction) {
  b2RayCastInput in;
  in.p1 = b2(p1);
  in.p2 = b2(p2);
  in.maxFraction = 1;
  b2RayCastOutput out;
  bool hit = false;
  fraction = 1;
  // Both helpers keep the smallest fraction so far, so the parts of a capsule can be tried in any
  // order. A miss on all parts leaves fraction at 1 and returns false.
  auto circle_at = [&](Vec2 c, float r) {
    b2CircleShape s;
    s.m_p = b2(c);
    s.m_radius = r;
    if (s.RayCast(&out, in, identity(), 0) && (!hit || out.fraction < fraction)) {
      fraction = out.fraction;
      hit = true;
    }
  };
  auto box_at = [&](float hx, float hy) {
    b2PolygonShape s;
    s.SetAsBox(hx, hy);
    if (s.RayCast(&out, in, frame(g, {}), 0) && (!hit || out.fraction < fraction)) {
      fraction = out.fraction;
      hit = true;
    }
  };
  switch (g.shape) {
    case Shape::Circle: circle_at(g.c, g.r); break;
    case Shape::Box: box_at(g.hx, g.hy); break;
    case Shape::Capsule:
      if (g.count == 1) {
        circle_at(g.c, g.r);
      } else {
        // A stadium is its two end circles and the box between them.
        circle_at(g.v[0], g.r);
        circle_at(g.v[1], g.r);
        // g.hx is 0 for a capsule, so the radius serves as the half width. The box's short edges
        // run through the end circles' centres and so lie inside the outline.
        box_at(g.r, g.hy);
      }
      break;
  }
  return hit;
}

bool contains(const Geo& g, Vec2 p) {
  Geo point;
  point.count = 1;
  point.c = p;
  point.v[0] = p;
  point.r = 0;
  // The point is a core of one vertex with no radius. Inside a box the core distance is 0, and the
  // tolerance lets points right on an outline count.
  return core_distance(g, {}, point, {}).distance <= g.r + kTouch;
}

bool overlap_circle(const Geo& g, Vec2 c, float r) {
  Geo q;
  q.count = 1;
  // Only count, v and r matter to the distance test, so the default shape and rotation of q are
  // left alone.
  q.c = c;
  q.v[0] = c;
  q.r = std::fabs(r);
  return overlap(g, {}, q, {});
}

}  // namespace eng::phys
