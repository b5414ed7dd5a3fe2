/*
 * Keeps objects and components in slot tables, reaches them through handles and advances them one
 * frame at a time. A handle is a slot index plus a generation; freeing a slot changes its
 * generation, so old handles resolve to null. Destruction has two halves: destroy marks and
 * queues, flush_destroys later runs the callbacks and frees the memory, so pointers hold until the
 * next flush. Scenes and templates are process-wide definitions from which the current engine,
 * g_current, builds its content. Engine::frame fixes the order in which input, scene loads,
 * callbacks, physics, timers, routines and the flush follow each other.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/log.h"
#include "engine/core/physics.h"
#include "engine/core/presentation.h"

namespace eng {

// ---------------------------------------------------------------- registries

namespace {
struct SceneDef {
  int index;
  std::string name;
  SceneBuilder builder;
};
// Function-local statics are built on first use, so definitions made while other files initialise
// their globals find the table ready.
std::vector<SceneDef>& scene_defs() {
  static std::vector<SceneDef> d;
  return d;
}
std::map<std::string, TemplateBuilder, std::less<>>& template_defs() {
  static std::map<std::string, TemplateBuilder, std::less<>> d;
  return d;
}
Engine* g_current = nullptr;
// Generations are drawn from one process-wide counter, so a handle kept from
// an earlier engine (a test's static live instance) never matches a new slot.
uint32_t g_next_gen = 1;
uint32_t next_gen() {
  // The first generation handed out is 2, and 0 is skipped when the counter wraps.
  if (++g_next_gen == 0) g_next_gen = 1;
  return g_next_gen;
}

// Maps handle keys of a source subtree to the handles of its copies. It is in force only while
// instantiate allocates and copies; outside that g_clone_map is null and the remap functions
// return their argument.
struct CloneMap {
  std::unordered_map<uint64_t, Handle> objects, components;
};
CloneMap* g_clone_map = nullptr;
}  // namespace

// Index and name both identify a scene: the first entry that matches either one is replaced in
// place, otherwise the scene is appended.
void define_scene(int build_index, std::string name, SceneBuilder builder) {
  auto& d = scene_defs();
  for (auto& s : d)
    if (s.index == build_index || s.name == name) {
      s = {build_index, std::move(name), std::move(builder)};
      return;
    }
  d.push_back({build_index, std::move(name), std::move(builder)});
}

void define_template(std::string path, TemplateBuilder builder) { template_defs()[std::move(path)] = std::move(builder); }
bool template_defined(std::string_view path) { return template_defs().count(path) != 0; }
// Removes the definition only. A prototype the engine has already built stays in templates_, and
// load goes on returning it.
void undefine_template(std::string_view path) {
  auto& defs = template_defs();
  if (auto it = defs.find(path); it != defs.end()) defs.erase(it);
}
std::vector<std::string> template_paths() {
  std::vector<std::string> out;
  for (auto& [k, v] : template_defs()) out.push_back(k);
  return out;
}

namespace detail {
bool g_cloning = false;
Object* object_at(Handle h) { return g_current ? g_current->object_at(h) : nullptr; }
Component* component_at(Handle h) { return g_current ? g_current->component_at(h) : nullptr; }
Handle remap_object(Handle h) {
  if (!g_clone_map) return h;
  auto it = g_clone_map->objects.find(h.key());
  // A reference to something outside the copied subtree has no entry and keeps pointing at the
  // original.
  return it == g_clone_map->objects.end() ? h : it->second;
}
Handle remap_component(Handle h) {
  if (!g_clone_map) return h;
  auto it = g_clone_map->components.find(h.key());
  return it == g_clone_map->components.end() ? h : it->second;
}
Handle handle_of(const Object* o) { return o ? o->handle() : Handle{}; }
Handle handle_of(const Component* c) { return c ? c->handle() : Handle{}; }
}  // namespace detail

// Needs a live engine, as the pointer is not checked; code that may run without one asks
// Engine::current().
Engine& engine() { return *g_current; }
Engine* Engine::current() { return g_current; }

Object& Builder::child(Object& parent, std::string name) { return Engine::current()->create(std::move(name), &parent); }
Ref<Object> Builder::load(std::string_view path) { return Ref<Object>(Engine::current()->load(path)); }

int send_dynamic(Object* o, std::string_view name) {
  return engine().send_id(o, msg_id(name), nullptr, nullptr, name);
}

// ---------------------------------------------------------------- dispatch lists

void Engine::Dispatch::add(Component* c, uint32_t rank) {
  const TypeInfo* t = &c->type();
  Bucket*& b = by_type[t];
  if (!b) {
    auto nb = std::make_unique<Bucket>();
    nb->type = t;
    nb->rank = rank;
    b = nb.get();
    // Buckets stay sorted by rank, the order in which types were first attached in this engine.
    // Dispatch order therefore does not depend on the addresses that key by_type.
    auto it = std::lower_bound(buckets.begin(), buckets.end(), rank,
                               [](const std::unique_ptr<Bucket>& x, uint32_t r) { return x->rank < r; });
    buckets.insert(it, std::move(nb));
  }
  // The component remembers its position, which lets remove find it without a search.
  c->list_index_[k] = static_cast<int32_t>(b->items.size());
  b->items.push_back(c);
}

void Engine::Dispatch::remove(Component* c) {
  int32_t i = c->list_index_[k];
  if (i < 0) return;
  Bucket* b = by_type[&c->type()];
  // Leaves a hole instead of erasing, because run_callbacks may be walking this very list; compact
  // closes the holes later.
  b->items[static_cast<size_t>(i)] = nullptr;
  b->holes = true;
  c->list_index_[k] = -1;
}

// Closes holes while keeping the order, and rewrites the stored positions to match: items A, null,
// C become A, C, and C's index goes from 2 to 1. It must not run during a dispatch, whose loop
// index would then skip entries.
void Engine::Dispatch::compact() {
  for (auto& b : buckets) {
    if (!b->holes) continue;
    b->holes = false;
    size_t w = 0;
    for (Component* c : b->items)
      if (c) {
        c->list_index_[k] = static_cast<int32_t>(w);
        b->items[w++] = c;
      }
    b->items.resize(w);
  }
}

// ---------------------------------------------------------------- engine

Engine::Engine(Platform& platform, uint64_t seed) : platform_(platform), random_(seed) {
  if (g_current) log_warning("a second engine replaces the current one");
  g_current = this;
  objects_.resize(1);  // slot 0 is "none"
  comps_.resize(1);
  physics_ = std::make_unique<PhysicsWorld>();
  presentation_ = std::make_unique<Presentation>(*this);
  camera_.screen_w = platform_.width();
  camera_.screen_h = platform_.height();
}

Engine::~Engine() {
  // Callbacks and handle lookups below go through g_current, which a later engine may have taken
  // over.
  g_current = this;
  // Everything in the scenes goes with its destroy callbacks, kept-alive objects too.
  for (auto& r : roots_)
    if (Object* o = r.get()) {
      o->keep_alive_ = false;
      destroy(o);
    }
  flush_destroys();
  // Template prototypes never ran callbacks: free them quietly.
  for (auto& [path, ref] : templates_)
    if (Object* o = ref.get()) free_object(*o);
  templates_.clear();
  for (auto& [id, rec] : routines_)
    if (rec.h) rec.h.destroy();
  routines_.clear();
  timers_.clear();
  // Per-engine slots go after the flush, so destroy callbacks can still use them.
  slots_.clear();
  presentation_.reset();
  physics_.reset();
  // Clears what is left, such as the children of template prototypes: free_object above released
  // just the object it was given, not its subtree. g_current is reset last so that lookups still
  // work during this teardown.
  for (auto& s : comps_) s.comp.reset();
  for (auto& s : objects_) s.obj.reset();
  g_current = nullptr;
}

// A handle counts only while its generation equals the slot's. If slot 5 was freed and its
// generation went from 12 to 20, a kept handle {5, 12} yields null even when a new object lives
// there.
Object* Engine::object_at(Handle h) const {
  if (h.index == 0 || h.index >= objects_.size()) return nullptr;
  const ObjSlot& s = objects_[h.index];
  return s.gen == h.gen ? s.obj.get() : nullptr;
}

Component* Engine::component_at(Handle h) const {
  if (h.index == 0 || h.index >= comps_.size()) return nullptr;
  const CompSlot& s = comps_[h.index];
  return s.gen == h.gen ? s.comp.get() : nullptr;
}

// Reuses the most recently freed slot first. Such a slot received its new generation when it was
// freed, so only a brand-new slot needs one here.
Handle Engine::alloc_object() {
  uint32_t i;
  if (!free_objects_.empty()) {
    i = free_objects_.back();
    free_objects_.pop_back();
  } else {
    i = static_cast<uint32_t>(objects_.size());
    objects_.emplace_back();
    objects_[i].gen = next_gen();
  }
  objects_[i].obj = std::make_unique<Object>();
  ++live_objects_;
  return {i, objects_[i].gen};
}

// Reserves the slot and handle but leaves the component empty until put_component fills it.
// instantiate depends on this to know the handles of all copies before it clones the first one.
Handle Engine::alloc_component() {
  uint32_t i;
  if (!free_comps_.empty()) {
    i = free_comps_.back();
    free_comps_.pop_back();
  } else {
    i = static_cast<uint32_t>(comps_.size());
    comps_.emplace_back();
    comps_[i].gen = next_gen();
  }
  ++live_components_;
  return {i, comps_[i].gen};
}

// The reference stays valid when objects_ grows, since the slot holds the object by pointer. An
// object made while a template is being built, or under a prototype parent, is a prototype itself:
// it is inactive and does not enter roots_, so find and scene changes pass it by.
Object& Engine::create(std::string name, Object* parent) {
  Handle h = alloc_object();
  Object& o = *objects_[h.index].obj;
  o.handle_ = h;
  o.name = std::move(name);
  o.seq_ = next_seq_++;
  o.prototype_ = building_prototype_ || (parent && parent->prototype_);
  if (parent) {
    o.parent_ = Ref<Object>(parent);
    parent->children_.push_back(Ref<Object>(&o));
  } else if (!o.prototype_) {
    roots_.push_back(Ref<Object>(&o));
  }
  o.active_h_ = !o.prototype_ && o.active_self_ && (!parent || parent->active_h_);
  return o;
}

void Engine::put_component(Handle h, std::unique_ptr<Component> c, Object& o) {
  c->owner_ = Ref<Object>(&o);
  c->handle_ = h;
  c->seq_ = next_seq_++;
  const uint32_t id = c->type().id;
  // The first component of a type to be attached fixes the type's rank, 0 meaning not ranked yet.
  // Components on prototypes count too, so building a template can settle the dispatch order of
  // its types.
  if (id >= type_rank_.size()) type_rank_.resize(id + 1, 0);
  if (type_rank_[id] == 0) type_rank_[id] = ++ranked_types_;
  // The object's list holds plain pointers; the slot table owns the component.
  o.comps_.push_back(c.get());
  comps_[h.index].comp = std::move(c);
}

// The component is stored before its callbacks run, so they can already reach it by handle. On an
// inactive object nothing is called now; on_activation_changed catches up when the object becomes
// active.
void Engine::attach_component(Object& o, std::unique_ptr<Component> c) {
  Handle h = alloc_component();
  Component* raw = c.get();
  put_component(h, std::move(c), o);
  if (!o.prototype_ && o.active_h_ && !o.doomed_) {
    create_component(*raw);
    // on_create may have disabled or destroyed the component, hence the fresh check.
    if (raw->enabled_ && !raw->doomed_) enable_component(*raw);
  }
}

// Runs once in a component's life, at the first moment its object is active. Disabled components
// join the dispatch lists as well; callable filters them out at each call.
void Engine::create_component(Component& c) {
  if (c.created_) return;
  c.created_ = true;
  uint32_t mask = c.type().callbacks;
  const uint32_t rank = type_rank_[c.type().id];
  if (mask & kCbFrame) frame_list_.add(&c, rank);
  if (mask & kCbStep) step_list_.add(&c, rank);
  if (mask & kCbLateFrame) late_list_.add(&c, rank);
  // Until run_first_runs has worked off this entry, run_callbacks skips the component. One created
  // in the middle of a frame thus gets its first run before its first update.
  pending_first_.push_back(c.handle_);
  c.on_create();
}

// enable_called_ pairs the callbacks: on_enable is not repeated without an on_disable in between.
// The flag is set before the call, so a callback that triggers enabling again does not recurse.
void Engine::enable_component(Component& c) {
  if (c.enable_called_) return;
  c.enable_called_ = true;
  c.on_enable();
}

void Engine::disable_component(Component& c) {
  if (!c.enable_called_) return;
  c.enable_called_ = false;
  c.on_disable();
}

// Brings the components of this one object in line with its new state; children are left to the
// caller. Deactivation also ends the routines, whereas timers keep running.
void Engine::on_activation_changed(Object& o, bool now_active) {
  if (o.prototype_) return;
  // The count is taken up front: a component added by a callback gets its own callbacks from
  // attach_component.
  size_t n = o.comps_.size();
  for (size_t i = 0; i < n && i < o.comps_.size(); ++i) {
    Component* c = o.comps_[i];
    if (!c || c->doomed_) continue;
    if (now_active) {
      if (!o.active_h_) return;  // a callback deactivated it again
      create_component(*c);
      if (c->enabled_ && o.active_h_) enable_component(*c);
    } else {
      disable_component(*c);
      // A copy, because stop_routine removes ids from c->routines_ during the loop.
      auto ids = c->routines_;
      for (RoutineId id : ids) stop_routine(id);
    }
  }
}

// Disabling a single component leaves its routines running, unlike deactivating the whole object.
void Engine::on_component_enabled_changed(Component& c) {
  Object* o = c.owner_.get();
  if (!o || o->prototype_ || !o->active_h_ || c.doomed_) return;
  if (c.enabled_) {
    create_component(c);
    enable_component(c);
  } else {
    disable_component(c);
  }
}

// The common gate for first runs and for the step, frame and late callbacks: component created,
// enabled and not doomed, on an object that is active and not doomed.
bool Engine::callable(const Component& c) const {
  if (c.doomed_ || !c.enabled_ || !c.created_) return false;
  const Object* o = c.owner_.get();
  return o && o->active_h_ && !o->doomed_;
}

// ---------------------------------------------------------------- cloning

Object* Engine::instantiate(const Object& source, Object* parent) {
  return instantiate(source, source.position(), source.angle(), parent);
}

// Copies a subtree in three passes, so that references between its members lead to the copies
// whatever order they are copied in. Callbacks run only after the whole copy is in place. A source
// already marked for destruction gives null, and doomed children or components are left out.
Object* Engine::instantiate(const Object& source, Vec3 position, float angle, Object* parent) {
  if (source.doomed_) return nullptr;
  CloneMap map;
  CloneMap* saved = g_clone_map;
  g_clone_map = &map;
  // 1. Object slots for the whole subtree, pre-order, and handles for every component.
  std::vector<std::pair<const Object*, Object*>> pairs;
  // stack and parents move in step: the entry popped from parents is the copy under which the
  // popped source belongs.
  std::vector<const Object*> stack{&source};
  std::vector<Object*> parents{nullptr};
  while (!stack.empty()) {
    const Object* s = stack.back();
    stack.pop_back();
    Object* p = parents.back();
    parents.pop_back();
    Handle h = alloc_object();
    Object& o = *objects_[h.index].obj;
    o.handle_ = h;
    o.seq_ = next_seq_++;
    map.objects[s->handle_.key()] = h;
    pairs.emplace_back(s, &o);
    if (p) {
      o.parent_ = Ref<Object>::from_handle(p->handle_);
      p->children_.push_back(Ref<Object>::from_handle(h));
    }
    // Pushed last to first, so the first child is popped first and siblings keep their order.
    for (size_t i = s->children_.size(); i-- > 0;)
      if (const Object* c = s->children_[i].get(); c && !c->doomed_) {
        stack.push_back(c);
        parents.push_back(&o);
      }
  }
  std::vector<std::vector<Handle>> comp_handles(pairs.size());
  for (size_t i = 0; i < pairs.size(); ++i)
    for (Component* c : pairs[i].first->comps_)
      if (c && !c->doomed_) {
        Handle ch = alloc_component();
        map.components[c->handle_.key()] = ch;
        comp_handles[i].push_back(ch);
      }
  // 2. Copy content with references remapped onto the copies.
  detail::g_cloning = true;
  for (size_t i = 0; i < pairs.size(); ++i) {
    const Object& s = *pairs[i].first;
    Object& o = *pairs[i].second;
    o.name = s.name;
    o.tag_ = s.tag_;
    o.layer_ = s.layer_;
    o.active_self_ = s.active_self_;
    o.lpos_ = s.lpos_;
    o.langle_ = s.langle_;
    o.lscale_ = s.lscale_;
    // k goes through the handles in the order they were reserved, so this loop must skip exactly
    // the components that the reserving loop skipped.
    size_t k = 0;
    for (Component* c : s.comps_)
      if (c && !c->doomed_) put_component(comp_handles[i][k++], c->clone(), o);
  }
  detail::g_cloning = false;
  // Restored before any callback runs; otherwise references made in callbacks would be remapped
  // too.
  g_clone_map = saved;
  // 3. Place the root, then run creation for what is active.
  Object& root = *pairs[0].second;
  if (parent) {
    root.parent_ = Ref<Object>(parent);
    parent->children_.push_back(Ref<Object>(&root));
  } else {
    roots_.push_back(Ref<Object>(&root));
  }
  root.set_position(position);
  root.set_angle(angle);
  // pairs is in pre-order, so a parent's flag is settled before its children read it.
  for (auto& [s, o] : pairs) {
    Object* p = o->parent();
    o->active_h_ = o->active_self_ && (p ? p->active_h_ : true);
  }
  for (auto& [s, o] : pairs)
    if (o->active_h_) {
      o->active_h_ = false;  // let the normal transition run the callbacks
      // Parent and own state are read again because callbacks of an earlier object in the copy may
      // have changed them.
      Object* p = o->parent();
      bool pa = p ? p->active_h_ : true;
      if (pa && o->active_self_) {
        o->active_h_ = true;
        on_activation_changed(*o, true);
      }
    }
  return &root;
}

// ---------------------------------------------------------------- destruction

void Engine::destroy(Object* o) {
  // A second destroy of the same object has no effect, and neither has one on null. The object and
  // its subtree are marked at once but keep their memory and their place in the tree until
  // flush_destroys.
  if (!o || o->doomed_) return;
  if (o->prototype_) {
    log_warning("a template cannot be destroyed: " + o->name);
    return;
  }
  // Marking a subtree needs no list of it: a projectile's destroy allocates nothing.
  auto mark = [](auto& self, Object& x) -> void {
    x.doomed_ = true;
    for (const auto& ch : x.children_)
      if (Object* c = ch.get()) self(self, *c);
  };
  mark(mark, *o);
  // Only the top of the subtree is queued; the flush collects the rest from it.
  destroy_queue_.push_back(Ref<Object>(o));
}

void Engine::destroy(Object* o, double delay) {
  if (!o) return;
  if (delay <= 0) {
    destroy(o);
    return;
  }
  Ref<Object> r(o);
  // The timer captures a Ref, not the pointer: if the object has gone by then, get() gives null
  // and destroy ignores it. The timer has no owner, so nothing but the engine's end stops it
  // early.
  add_timer(nullptr, delay, 0, false, [r] { Engine::current()->destroy(r.get()); });
}

void Engine::destroy(Component* c) {
  if (!c || c->doomed_) return;
  c->doomed_ = true;
  destroy_comp_queue_.push_back(c->handle_);
}

namespace {
// The subtree of the root being freed, kept from one flush to the next (one engine
// runs on one thread; nothing inside the flush frees another subtree meanwhile).
thread_local std::vector<Object*> t_flush_subtree;
}  // namespace

void Engine::collect_preorder(Object& o, std::vector<Object*>& out) {
  out.push_back(&o);
  for (const auto& ch : o.children_)
    if (Object* c = ch.get()) collect_preorder(*c, out);
}

void Engine::release_component(Component& c) {
  // The entries in timer_heap_ stay behind; run_timers drops them when it no longer finds the id.
  for (TimerId t : c.timers_) timers_.erase(t);
  c.timers_.clear();
  for (RoutineId r : c.routines_) {
    auto it = routines_.find(r);
    if (it != routines_.end()) {
      // Destroying the coroutine runs the destructors of its locals, so it has to happen while the
      // component still exists.
      if (it->second.h) it->second.h.destroy();
      routines_.erase(it);
    }
  }
  c.routines_.clear();
  frame_list_.remove(&c);
  step_list_.remove(&c);
  late_list_.remove(&c);
  // Copied out first, since c is gone after the reset below.
  Handle h = c.handle_;
  comps_[h.index].comp.reset();
  comps_[h.index].gen = next_gen();
  free_comps_.push_back(h.index);
  --live_components_;
}

// Frees the one object and its components, without callbacks and without touching children, parent
// or roots_. Callers see to those.
void Engine::free_object(Object& o) {
  auto comps = std::move(o.comps_);
  o.comps_.clear();
  for (Component* c : comps)
    if (c) release_component(*c);
  Handle h = o.handle_;
  objects_[h.index].obj.reset();
  objects_[h.index].gen = next_gen();
  free_objects_.push_back(h.index);
  --live_objects_;
}

void Engine::flush_destroys() {
  // Callbacks may destroy further things, so the queues are drained until both stay empty. Each
  // round takes its batch out first, and new entries go to the next round.
  while (!destroy_queue_.empty() || !destroy_comp_queue_.empty()) {
    auto comps = std::move(destroy_comp_queue_);
    destroy_comp_queue_.clear();
    for (Handle h : comps) {
      // The queue holds handles because a component may have been freed since, for instance
      // together with its object in an earlier round.
      Component* c = component_at(h);
      if (!c) continue;
      Object& o = c->object();
      disable_component(*c);
      if (c->created_) c->on_destroy();
      auto& v = o.comps_;
      v.erase(std::remove(v.begin(), v.end(), c), v.end());
      release_component(*c);
    }
    auto objs = std::move(destroy_queue_);
    destroy_queue_.clear();
    for (auto& r : objs) {
      Object* root = r.get();
      // A queued child whose parent was queued ahead of it has already been freed with the parent.
      if (!root) continue;
      std::vector<Object*>& sub = t_flush_subtree;
      sub.clear();
      collect_preorder(*root, sub);
      // 1 disable, 2 destroy callbacks, pre-order; 3 free.
      for (Object* o : sub)
        for (size_t i = 0; i < o->comps_.size(); ++i)
          if (Component* c = o->comps_[i]) disable_component(*c);
      for (Object* o : sub)
        for (size_t i = 0; i < o->comps_.size(); ++i)
          if (Component* c = o->comps_[i]; c && c->created_) {
            // Cleared before the call, so on_destroy runs once and the component is no longer
            // callable.
            c->created_ = false;
            c->on_destroy();
          }
      // Callbacks may have added children: collect again before freeing.
      sub.clear();
      collect_preorder(*root, sub);
      // The parent lets go of it once the whole batch is freed: a canvas of thousands of
      // damage numbers, a hundred of which end in a frame, is swept once, not once per number.
      if (Object* p = root->parent()) {
        if (!p->sweep_children_) {
          p->sweep_children_ = true;
          swept_parents_.push_back(Ref<Object>(p));
        }
      }
      // Reverse pre-order frees children before their parents.
      for (auto it = sub.rbegin(); it != sub.rend(); ++it) free_object(**it);
    }
    for (const Ref<Object>& pr : swept_parents_)
      if (Object* p = pr.get()) {
        p->sweep_children_ = false;
        // The freed children's handles no longer resolve, so they test as empty here.
        std::erase_if(p->children_, [](const Ref<Object>& c) { return !c; });
      }
    swept_parents_.clear();
  }
  roots_.erase(std::remove_if(roots_.begin(), roots_.end(), [](const Ref<Object>& r) { return !r; }), roots_.end());
}

// ---------------------------------------------------------------- lookup and templates

Object* Engine::find(std::string_view path) {
  // For "Canvas/HUD/Score" the roots are searched for "Canvas" and the rest, "HUD/Score", goes to
  // find_child. If several roots share the name, they are tried in turn until one has the child.
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (const auto& r : roots_)
    if (Object* o = r.get(); o && !o->doomed_ && o->name == first) {
      if (slash == std::string_view::npos) return o;
      if (Object* c = o->find_child(path.substr(slash + 1))) return c;
    }
  return nullptr;
}

// Builds the prototype on first request and returns the same one afterwards. A path without a
// definition gives null and is not remembered, so it can be defined later and then loaded.
Object* Engine::load(std::string_view path) {
  auto it = templates_.find(std::string(path));
  if (it != templates_.end()) return it->second.get();
  return build_template(std::string(path));
}

Object* Engine::build_template(const std::string& path) {
  auto& defs = template_defs();
  auto def = defs.find(path);
  if (def == defs.end()) return nullptr;
  // A template enters templates_ only once finished, so building_ is what catches a cycle: if A
  // loads B and B loads A, the inner A returns null instead of recursing without end.
  if (std::find(building_.begin(), building_.end(), path) != building_.end()) {
    log_error("a template refers to itself while being built: " + path);
    return nullptr;
  }
  building_.push_back(path);
  // Saved and not simply reset to false, because a builder can load another template and must go
  // on making prototypes afterwards.
  bool saved = building_prototype_;
  building_prototype_ = true;
  size_t slash = path.rfind('/');
  // The root is named after the last path part: "UI/Popup/Damage" becomes "Damage".
  Object& root = create(slash == std::string::npos ? path : path.substr(slash + 1));
  Builder b;
  b.root_ = &root;
  def->second(b);
  building_prototype_ = saved;
  building_.pop_back();
  templates_[path] = Ref<Object>(&root);
  return &root;
}

// ---------------------------------------------------------------- scenes

bool Engine::load_scene(std::string_view name) {
  // Only notes the request; the change happens at the scene step of a frame. If several requests
  // come before that, the last one counts.
  for (auto& s : scene_defs())
    if (s.name == name) {
      pending_scene_ = s.index;
      return true;
    }
  log_error("no scene named " + std::string(name));
  return false;
}

bool Engine::load_scene(int build_index) {
  for (auto& s : scene_defs())
    if (s.index == build_index) {
      pending_scene_ = s.index;
      return true;
    }
  log_error("no scene with build index " + std::to_string(build_index));
  return false;
}

void Engine::apply_scene_load() {
  if (pending_scene_ < 0) return;
  int idx = pending_scene_;
  // Cleared before anything runs, so a destroy callback or the builder can ask for another scene,
  // which then loads at the next frame.
  pending_scene_ = -1;
  const SceneDef* def = nullptr;
  for (auto& s : scene_defs())
    if (s.index == idx) def = &s;
  if (!def) return;
  auto roots = roots_;
  for (auto& r : roots)
    if (Object* o = r.get(); o && !o->keep_alive_) destroy(o);
  // The old scene is gone, callbacks included, before the builder creates the new one. Only
  // kept-alive roots carry over.
  flush_destroys();
  scene_index_ = def->index;
  scene_name_ = def->name;
  SceneBuilder builder = def->builder;  // the builder may define scenes
  if (builder) builder();
  scene_loaded.raise(scene_index_);
}

// ---------------------------------------------------------------- messages

int Engine::send_id(Object* o, MsgId id, ArgId arg_type, const void* arg, std::string_view name) {
  if (!o || id == 0) return 0;
  int count = 0;
  // A handler may add components; the count taken here keeps them from receiving the message that
  // created them. Enabled and active state play no part in who receives it.
  size_t n = o->comps_.size();
  for (size_t i = 0; i < n && i < o->comps_.size(); ++i) {
    Component* c = o->comps_[i];
    if (!c) continue;
    const MessageEntry* e = c->type().messages.find(id, arg_type);
    // Names are compared too: another name that happens to hash to the same id is another message.
    if (e && e->name == name) {
      e->thunk(c, arg);
      ++count;
    }
  }
  return count;
}

void Engine::dispatch_trigger(Object& o, TriggerKind kind, Volume& self, Volume& other) {
  if (o.doomed_ || !o.active_h_ || o.prototype_) return;
  // Decide the receivers before calling anyone: a handler that destroys the
  // object does not take this contact away from the other components.
  Component* receivers[16];
  std::vector<Component*> more;
  size_t n = 0;
  for (Component* c : o.comps_) {
    if (!c || c->doomed_ || !c->enabled_ || !c->created_) continue;
    if (kind == TriggerKind::Stay && !(c->type().callbacks & kCbTriggerStay)) continue;
    if (n < 16) receivers[n++] = c;
    else more.push_back(c);
  }
  Handle other_h = other.handle();
  Handle self_h = self.handle();
  auto call = [&](Component* c) {
    // Both volumes are passed by reference, so a call is made only while their handles still
    // resolve.
    if (!component_at(self_h) || !component_at(other_h)) return;
    switch (kind) {
      case TriggerKind::Enter: c->on_trigger_enter(self, other); break;
      case TriggerKind::Stay: c->on_trigger_stay(self, other); break;
      case TriggerKind::Exit: c->on_trigger_exit(self, other); break;
    }
  };
  for (size_t i = 0; i < n; ++i) call(receivers[i]);
  for (Component* c : more) call(c);
}

// ---------------------------------------------------------------- timers and routines

TimerId Engine::add_timer(Component* owner, double first, double period, bool repeat, std::function<void()> fn) {
  TimerId id = next_id_++;
  Timer t;
  t.owned = owner != nullptr;
  if (owner) t.owner = owner->handle_;
  t.repeat = repeat;
  t.start_us = time_.now_us;
  // A negative first delay counts as 0.
  t.first_us = std::max<int64_t>(0, detail::seconds_to_us(first));
  t.period_us = detail::seconds_to_us(period);
  if (repeat && t.period_us <= 0) t.period_us = Time::kStepUs;  // a zero period would never let the frame end
  t.fn = std::move(fn);
  timer_heap_.push({t.start_us + t.first_us, id, id});
  timers_.emplace(id, std::move(t));
  if (owner) owner->timers_.push_back(id);
  return id;
}

// The heap entry stays where it is; run_timers finds no record for its id and skips it. Unknown or
// finished ids are ignored.
void Engine::cancel_timer(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  if (it->second.owned)
    if (Component* c = component_at(it->second.owner)) {
      auto& v = c->timers_;
      v.erase(std::remove(v.begin(), v.end(), id), v.end());
    }
  timers_.erase(it);
}

void Engine::run_timers() {
  // Goes on until nothing is due, so a 10 ms timer fires three times in a 33 ms frame. A
  // zero-delay timer started by a callback still runs in this same pass.
  while (!timer_heap_.empty() && timer_heap_.top().due <= time_.now_us) {
    HeapEntry e = timer_heap_.top();
    timer_heap_.pop();
    auto it = timers_.find(e.id);
    if (it == timers_.end()) continue;
    Timer& t = it->second;
    Component* owner = t.owned ? component_at(t.owner) : nullptr;
    if (t.owned && !owner) {
      timers_.erase(it);
      continue;
    }
    if (owner && owner->destroyed_pending()) continue;  // ends with its component at the flush
    // The function is moved out before the call: a callback that cancels its own timer erases the
    // record and would otherwise destroy the function while it runs.
    std::function<void()> fn = std::move(t.fn);
    fn();
    auto again = timers_.find(e.id);  // the callback may have cancelled it
    if (again == timers_.end()) continue;
    if (!again->second.repeat) {
      if (Component* c = again->second.owned ? component_at(again->second.owner) : nullptr) {
        auto& v = c->timers_;
        v.erase(std::remove(v.begin(), v.end(), e.id), v.end());
      }
      timers_.erase(again);
      continue;
    }
    Timer& r = again->second;
    r.fn = std::move(fn);
    ++r.k;
    // The due time is counted from the start, not from the last call, so lateness does not add up.
    // With first 0.5 s and period 0.1 s the calls fall due at 0.5, 0.6 and 0.7 s.
    timer_heap_.push({r.start_us + r.first_us + int64_t(r.k) * r.period_us, e.id, e.id});
  }
}

RoutineId Engine::start_routine(Component* owner, Routine r) {
  // From here on the engine owns the coroutine and each path has to destroy it or record it.
  Routine::handle_type h = r.release();
  if (!h) return 0;
  if (!owner || owner->destroyed_pending() || !owner->object().active_in_hierarchy()) {
    // A routine cannot run on an inactive or dying object.
    h.destroy();
    return 0;
  }
  RoutineId id = next_id_++;
  h.promise().id = id;
  routines_.emplace(id, RoutineRec{h, owner->handle_, false});
  // Registered before the first resume, so the first segment can already be stopped by id. A
  // routine that finishes in that segment has been removed again by the time its id is returned.
  owner->routines_.push_back(id);
  resume_routine(id);
  return id;
}

void Engine::stop_routine(RoutineId id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  // A coroutine may be destroyed only while suspended. running_ is a stack because a running
  // routine can start another one.
  if (std::find(running_.begin(), running_.end(), id) != running_.end()) {
    it->second.cancel_pending = true;  // it is on the stack; end it when it suspends
    return;
  }
  if (Component* c = component_at(it->second.owner)) {
    auto& v = c->routines_;
    v.erase(std::remove(v.begin(), v.end(), id), v.end());
  }
  if (it->second.h) it->second.h.destroy();
  routines_.erase(it);
}

void Engine::resume_routine(RoutineId id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  if (it->second.cancel_pending) return;
  Routine::handle_type h = it->second.h;
  running_.push_back(id);
  h.resume();
  running_.pop_back();
  // Looked up again, since the resumed code may have started or stopped routines and changed the
  // table.
  it = routines_.find(id);
  if (it == routines_.end()) return;
  if (h.done() || it->second.cancel_pending) {
    it->second.cancel_pending = false;
    stop_routine(id);
  }
}

void Engine::schedule_wait(RoutineId id, int64_t us, bool unscaled) {
  MinHeap& heap = unscaled ? unscaled_wait_heap_ : wait_heap_;
  // An unscaled wait follows real time and still ends when time_scale is 0.
  int64_t now = unscaled ? time_.unscaled_now_us : time_.now_us;
  uint64_t seq = next_id_++;
  heap.push({now + us, seq, id});
}

void Engine::schedule_next_frame(RoutineId id) { next_frame_.push_back(id); }

void Engine::run_routines() {
  next_frame_swap_.clear();
  // The list is swapped out first: a routine that waits for the next frame again lands in the new
  // list and is not resumed twice in this pass.
  std::swap(next_frame_, next_frame_swap_);
  auto ready = [&](RoutineId id) {
    auto it = routines_.find(id);
    // Ids of routines stopped in the meantime are still in the lists and heaps, and are dropped
    // here.
    if (it == routines_.end()) return false;
    Component* c = component_at(it->second.owner);
    if (c && c->destroyed_pending()) {
      next_frame_.push_back(id);  // keep it parked until the flush ends it
      return false;
    }
    return true;
  };
  for (RoutineId id : next_frame_swap_)
    if (ready(id)) resume_routine(id);
  auto drain = [&](MinHeap& heap, int64_t now) {
    while (!heap.empty() && heap.top().due <= now) {
      HeapEntry e = heap.top();
      heap.pop();
      if (ready(e.id)) resume_routine(e.id);
    }
  };
  drain(wait_heap_, time_.now_us);
  drain(unscaled_wait_heap_, time_.unscaled_now_us);
}

// ---------------------------------------------------------------- frame

uint64_t Engine::state_hash() const {
  uint64_t h = 1469598103934665603ULL;
  // Each byte is XORed in before the multiplication, so the order of the data matters as well as
  // its content.
  auto mix = [&](const void* p, size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ULL;
  };
  mix(&time_.now_us, sizeof time_.now_us);
  mix(&time_.frame, sizeof time_.frame);
  // Objects are hashed in slot order, so two runs match only if they filled and freed slots alike.
  // Of the components only their number enters, not their content.
  for (const ObjSlot& s : objects_) {
    const Object* o = s.obj.get();
    if (!o || o->prototype_) continue;
    mix(o->name.data(), o->name.size());
    // Bit 0 is active, bit 1 doomed: an active object awaiting the flush gives 3.
    uint8_t flags = uint8_t(o->active_self_) | uint8_t(o->doomed_) << 1;
    mix(&flags, 1);
    Vec3 p = o->position();
    float a = o->angle();
    mix(&p, sizeof p);
    mix(&a, sizeof a);
    size_t nc = o->comps_.size();
    mix(&nc, sizeof nc);
  }
  return h;
}

void Engine::run_first_runs() {
  std::vector<Handle> list;
  // Taken out as a batch, so components created by these callbacks collect in pending_first_ and
  // wait for the next frame.
  list.swap(pending_first_);
  std::vector<Handle> keep;
  for (Handle h : list) {
    Component* c = component_at(h);
    if (!c || c->first_run_done_) continue;
    if (callable(*c)) {
      c->first_run_done_ = true;
      c->on_first_run();
    } else if (!c->doomed_) {
      // Inactive or disabled components keep waiting, ahead of the new arrivals; doomed ones drop
      // out.
      keep.push_back(h);
    }
  }
  keep.insert(keep.end(), pending_first_.begin(), pending_first_.end());
  pending_first_.swap(keep);
}

void Engine::run_callbacks(Dispatch& d, void (Component::*cb)()) {
  // A callback can attach a type not seen before, which inserts into d.buckets and would upset a
  // direct walk. The buckets themselves do not move, so their pointers stay good.
  std::vector<Bucket*> buckets;
  buckets.reserve(d.buckets.size());
  for (auto& b : d.buckets) buckets.push_back(b.get());
  for (Bucket* b : buckets)
    for (size_t i = 0; i < b->items.size(); ++i) {
      // Null marks a component removed since the last compact. The list may also grow during the
      // walk, but newcomers have had no first run and are skipped.
      Component* c = b->items[i];
      if (c && c->first_run_done_ && callable(*c)) (c->*cb)();
    }
}

// Runs one whole frame and returns false once quitting was asked for; that frame is still
// completed.
bool Engine::frame() {
  // 1. Clock.
  int64_t real_us = std::clamp<int64_t>(platform_.real_dt_us(), 0, 333333);
  time_.unscaled_now_us += real_us;
  // At time_scale 0.5 a real frame of 16667 microseconds advances the game clock by 8334.
  int64_t scaled_us = std::llround(double(real_us) * double(time_.time_scale));
  time_.now_us += scaled_us;
  time_.dt = float(scaled_us * 1e-6);
  time_.unscaled_dt = float(real_us * 1e-6);
  ++time_.frame;
  // 2. Input.
  raw_input_.clear();
  if (!platform_.poll(raw_input_)) quit_ = true;
  input_.apply(raw_input_);
  if (raw_input_.quit) quit_ = true;
  camera_.screen_w = platform_.width();
  camera_.screen_h = platform_.height();
  // 3. Scene load.
  apply_scene_load();
  // 4. First runs.
  run_first_runs();
  // 5. UI pointer events.
  presentation_->ui_events();
  // 6. Physics steps, with the frame time reading as the step time.
  accumulator_us_ += scaled_us;
  int steps = 0;
  float frame_dt = time_.dt;
  // Takes as many fixed steps as the saved-up time covers, eight at most; a remainder shorter than
  // a step carries over to the next frame.
  while (accumulator_us_ >= Time::kStepUs && steps < 8) {
    time_.dt = Time::kStep;
    run_callbacks(step_list_, &Component::on_physics_step);
    physics_->step(Time::kStep);
    physics_->dispatch_events();
    accumulator_us_ -= Time::kStepUs;
    ++steps;
  }
  if (steps == 8 && accumulator_us_ >= Time::kStepUs) accumulator_us_ = 0;  // do not spiral behind
  time_.dt = frame_dt;
  // 7. Frame updates.
  run_callbacks(frame_list_, &Component::on_frame);
  // 8. Timers. 9. Routines.
  run_timers();
  run_routines();
  // 10. Late updates.
  run_callbacks(late_list_, &Component::on_late_frame);
  // 11. Destroy flush.
  flush_destroys();
  // Done here because no dispatch loop is walking the lists any more.
  frame_list_.compact();
  step_list_.compact();
  late_list_.compact();
  // 12. Presentation.
  platform_.audio().update(time_.unscaled_dt);
  presentation_->update();
  if (!platform_.headless()) {
    draw_.clear();
    presentation_->build(draw_);
    platform_.present(draw_);
  }
  return !quit_;
}

}  // namespace eng
