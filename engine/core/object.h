// Scene objects: name, tag, layer, activation, parent and ordered children,
// a 2D transform (position keeps z), and components in attach order.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace eng {

class Object {
 public:
  // ---- identity ----
  std::string name;
  const std::string& tag() const { return tag_; }
  void set_tag(std::string_view t) { tag_ = t; }
  bool has_tag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void set_layer(int l) { layer_ = l < 0 ? 0 : (l > 31 ? 31 : l); }
  Handle handle() const { return handle_; }
  Ref<Object> ref() { return Ref<Object>(this); }

  // ---- activation ----
  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_h_; }
  /// Enable/disable callbacks of the subtree run at once; deactivation stops routines.
  void set_active(bool on);
  /// Survives scene loads (applies to the root of this object's tree).
  void keep_alive();
  bool kept_alive() const;
  bool prototype() const { return prototype_; }
  bool destroyed_pending() const { return doomed_; }

  // ---- hierarchy ----
  Object* parent() const { return parent_.get(); }
  const std::vector<Ref<Object>>& children() const { return children_; }
  size_t child_count() const { return children_.size(); }
  Object* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  /// First direct child with that name, or a "a/b/c" path below this object.
  Object* find_child(std::string_view name_or_path) const;
  Object* root();
  /// keep_world: stay in place in the world; otherwise keep the local transform.
  void set_parent(Object* p, bool keep_world = true);
  void set_sibling_index(size_t i);

  // ---- transform ----
  Vec3 local_position() const { return lpos_; }
  float local_angle() const { return langle_; }
  Vec3 local_scale() const { return lscale_; }
  void set_local_position(Vec3 p) { lpos_ = p; touch(); }
  void set_local_angle(float deg) { langle_ = wrap_angle(deg); touch(); }
  void set_local_scale(Vec3 s) { lscale_ = s; touch(); }
  // World reads come from a copy kept on the object, made again only after its
  // own or an ancestor's transform changed, so reading a still object costs no
  // walk up the tree and no trigonometry.
  Vec3 position() const { return fresh().wpos_; }
  Vec2 position2() const { return fresh().wpos_.xy(); }
  void set_position(Vec3 world);
  void set_position(Vec2 world) { set_position(Vec3{world, position().z}); }
  /// World z angle in [0, 360).
  float angle() const { return fresh().wangle_; }
  void set_angle(float world_deg);
  Vec3 world_scale() const { return fresh().wscale_; }
  Vec2 up() const {
    const Object& w = fresh_turned();
    return {-w.wsin_, w.wcos_};
  }
  Vec2 right() const {
    const Object& w = fresh_turned();
    return {w.wcos_, w.wsin_};
  }
  void translate(Vec3 d) { set_position(position() + d); }
  /// World point of a local point.
  Vec2 transform_point(Vec2 local) const;
  Vec2 inverse_transform_point(Vec2 world) const;
  /// Bumped whenever this object's or an ancestor's transform changes.
  uint64_t transform_version() const { return fresh().wver_; }

  // ---- components ----
  template <class T, class... A>
  T* add(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  /// First component of type T (or derived), in attach order.
  template <class T>
  T* get() const {
    const TypeInfo& t = T::static_type();
    for (Component* c : comps_)
      if (c && !c->doomed_ && c->type().is_a(t)) return static_cast<T*>(c);
    return nullptr;
  }
  template <class T>
  void get_all(std::vector<T*>& out) const {
    const TypeInfo& t = T::static_type();
    for (Component* c : comps_)
      if (c && !c->doomed_ && c->type().is_a(t)) out.push_back(static_cast<T*>(c));
  }
  /// Self first, then the subtree pre-order; inactive objects skipped unless asked.
  template <class T>
  T* get_in_children(bool include_inactive = false) const {
    if (T* c = get<T>(); c && (include_inactive || active_h_ || prototype_)) return c;
    for (const auto& ch : children_)
      if (Object* o = ch.get(); o && (include_inactive || o->active_h_ || o->prototype_))
        if (T* c = o->get_in_children<T>(include_inactive)) return c;
    return nullptr;
  }
  template <class T>
  void get_all_in_children(std::vector<T*>& out, bool include_inactive = false) const {
    if (!include_inactive && !active_h_ && !prototype_) return;
    get_all<T>(out);
    for (const auto& ch : children_)
      if (Object* o = ch.get()) o->get_all_in_children<T>(out, include_inactive);
  }
  template <class T>
  T* get_in_parent() const {
    for (const Object* o = this; o; o = o->parent())
      if (T* c = o->get<T>()) return c;
    return nullptr;
  }
  const std::vector<Component*>& components() const { return comps_; }

 private:
  friend class Engine;
  void attach(std::unique_ptr<Component> c);
  void touch();
  void update_active_h(bool parent_active);
  const Object& fresh() const {
    if (world_stale_) refresh_world();
    return *this;
  }
  const Object& fresh_turned() const {
    fresh();
    if (turn_stale_) refresh_turn();
    return *this;
  }
  void refresh_world() const;
  void refresh_turn() const;
  void stale_subtree();

  Handle handle_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_h_ = false;  // set by the engine when the object joins a scene
  bool keep_alive_ = false;
  bool prototype_ = false;
  bool doomed_ = false;
  bool sweep_children_ = false;  // some children were freed in the destroy flush under way
  // A stale object's descendants are all stale too, so marking a subtree stops
  // at the first object already marked.
  mutable bool world_stale_ = true;
  mutable bool turn_stale_ = true;  // wcos_/wsin_ do not belong to wangle_
  uint64_t seq_ = 0;
  uint64_t tver_ = 0;
  Vec3 lpos_;
  float langle_ = 0;
  Vec3 lscale_{1, 1, 1};
  Ref<Object> parent_;
  // The world transform while !world_stale_; wver_ is the newest tver_ on the way up.
  mutable Vec3 wpos_;
  mutable float wangle_ = 0;
  mutable Vec3 wscale_{1, 1, 1};
  mutable float wcos_ = 1, wsin_ = 0;
  mutable uint64_t wver_ = 0;
  std::vector<Ref<Object>> children_;
  std::vector<Component*> comps_;  // owned by the engine's component store
};

}  // namespace eng
