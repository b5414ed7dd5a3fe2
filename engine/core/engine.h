// The engine: owns every object and component, the clock, the scheduler,
// scenes, templates and the subsystems, and runs the frame loop. One engine
// is current at a time (eng::engine()); game code uses the free functions
// at the bottom of this file.
//
// Frame order:
//   1 clock  2 input  3 pending scene load  4 first runs  5 UI pointer events
//   6 physics steps (step callbacks, integrate, trigger enters/stays/exits)
//   7 on_frame  8 timers due  9 routines due  10 on_late_frame
//   11 destroy flush  12 presentation (animators, particles, audio, UI, draw)
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/input.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"

namespace eng {

class PhysicsWorld;
class Presentation;
class Builder;

/// Scaled and unscaled time. Scaled time stops at time scale 0.
struct Time {
  int64_t now_us = 0;           // scaled game time
  int64_t unscaled_now_us = 0;  // real time since start
  float dt = 0;                 // scaled frame time, s
  float unscaled_dt = 0;        // real frame time, s
  float time_scale = 1;
  uint64_t frame = 0;
  static constexpr int64_t kStepUs = 20000;  // physics step, 0.02 s
  static constexpr float kStep = 0.02f;
  double now() const { return now_us * 1e-6; }
  double unscaled_now() const { return unscaled_now_us * 1e-6; }
};

using SceneBuilder = std::function<void()>;
using TemplateBuilder = std::function<void(Builder&)>;

/// Scenes and templates are registered once per process (by content code)
/// and built per engine on demand.
void define_scene(int build_index, std::string name, SceneBuilder builder);
void define_template(std::string path, TemplateBuilder builder);
bool template_defined(std::string_view path);
/// Forgets a definition (tests that stand in a template of their own for one case);
/// engines built it already keep their copy.
void undefine_template(std::string_view path);
std::vector<std::string> template_paths();

/// Hands a template builder its prototype tree.
class Builder {
 public:
  /// The prototype's root object (already created, named after the last path segment).
  Object& root() { return *root_; }
  Object& child(Object& parent, std::string name);
  /// Another template, built on demand (none when not defined).
  Ref<Object> load(std::string_view path);

 private:
  friend class Engine;
  Object* root_ = nullptr;
};

class Engine {
 public:
  explicit Engine(Platform& platform, uint64_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- frame loop ----
  /// Runs one frame. Returns false once quit was requested.
  bool frame();
  void request_quit() { quit_ = true; }
  bool quitting() const { return quit_; }

  Time& time() { return time_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  Camera& camera() { return camera_; }
  Platform& platform() { return platform_; }
  PhysicsWorld& physics() { return *physics_; }
  Presentation& presentation() { return *presentation_; }
  void set_time_scale(float s) { time_.time_scale = s < 0 ? 0 : s; }

  // ---- objects ----
  /// A new empty active object (a root of the active scene unless a parent is given).
  Object& create(std::string name, Object* parent = nullptr);
  /// Copies a template or a live object's subtree; references inside it follow the copy.
  /// The transform is set before the copy's creation callbacks run.
  Object* instantiate(const Object& source, Vec3 position, float angle, Object* parent = nullptr);
  Object* instantiate(const Object& source, Object* parent = nullptr);
  /// Marks an object (and its subtree) for destruction at the end of the frame.
  void destroy(Object* o);
  /// Destroys after `delay` s of scaled time.
  void destroy(Object* o, double delay);
  void destroy(Component* c);
  /// A root object by name, or a "a/b/c" path from a root. Inactive objects are found too.
  Object* find(std::string_view path);
  const std::vector<Ref<Object>>& roots() const { return roots_; }
  std::vector<Ref<Object>>& roots_mut() { return roots_; }
  size_t object_count() const { return live_objects_; }
  /// A hash of every scene object's name, activity and transform, and of the clock:
  /// equal seeds and inputs give equal hashes.
  uint64_t state_hash() const;
  size_t component_count() const { return live_components_; }

  // ---- templates ----
  /// The template under a resource path, built on first use; none when undefined.
  Object* load(std::string_view path);

  // ---- scenes ----
  /// Applied at the start of the next frame; a newer request replaces an older one.
  bool load_scene(std::string_view name);
  bool load_scene(int build_index);
  int scene_index() const { return scene_index_; }
  const std::string& scene_name() const { return scene_name_; }
  /// Raised after a new scene's objects were created and enabled, before their first run.
  Event<int> scene_loaded;

  // ---- messages ----
  /// Calls the handler of (id, arg_type) on every component of o, in attach order, when
  /// its registered name is `name`; returns the number of receivers.
  int send_id(Object* o, MsgId id, ArgId arg_type, const void* arg, std::string_view name);

  // ---- internals used by components, routines and subsystems ----
  TimerId add_timer(Component* owner, double first, double period, bool repeat, std::function<void()> fn);
  void cancel_timer(TimerId id);
  RoutineId start_routine(Component* owner, Routine r);
  void stop_routine(RoutineId id);
  bool routine_alive(RoutineId id) const { return routines_.count(id) != 0; }
  void schedule_wait(RoutineId id, int64_t us, bool unscaled);
  void schedule_next_frame(RoutineId id);
  Object* object_at(Handle h) const;
  Component* component_at(Handle h) const;
  void on_activation_changed(Object& o, bool now_active);
  void on_component_enabled_changed(Component& c);
  void attach_component(Object& o, std::unique_ptr<Component> c);
  /// Calls the trigger callback on every enabled component of o (skipped if o is marked).
  enum class TriggerKind { Enter, Stay, Exit };
  void dispatch_trigger(Object& o, TriggerKind kind, Volume& self, Volume& other);

  static Engine* current();

  /// Per-engine state of a subsystem (UI, renderers), made on first use and
  /// destroyed with the engine, after every object's destroy callbacks.
  template <class T>
  T& slot() {
    static const char key = 0;
    auto it = slots_.find(&key);
    if (it == slots_.end()) it = slots_.emplace(&key, std::static_pointer_cast<void>(std::make_shared<T>())).first;
    return *static_cast<T*>(it->second.get());
  }

 private:
  struct ObjSlot {
    std::unique_ptr<Object> obj;
    uint32_t gen = 1;
  };
  struct CompSlot {
    std::unique_ptr<Component> comp;
    uint32_t gen = 1;
  };
  struct Timer {
    Handle owner;
    bool owned = false;
    bool repeat = false;
    int64_t start_us = 0, first_us = 0, period_us = 0;
    uint64_t k = 0;
    std::function<void()> fn;
  };
  struct HeapEntry {
    int64_t due;
    uint64_t seq;
    uint64_t id;
    bool operator>(const HeapEntry& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };
  using MinHeap = std::priority_queue<HeapEntry, std::vector<HeapEntry>, std::greater<HeapEntry>>;
  struct RoutineRec {
    Routine::handle_type h;
    Handle owner;
    bool cancel_pending = false;
  };
  struct Bucket {
    const TypeInfo* type;
    uint32_t rank;                  // the type's place in this engine (type_rank_)
    std::vector<Component*> items;  // creation order; nullptr = removed
    bool holes = false;
  };
  struct Dispatch {
    explicit Dispatch(int which) : k(which) {}
    int k;  // which of the component's list positions this list uses
    std::vector<std::unique_ptr<Bucket>> buckets;  // sorted by rank
    std::unordered_map<const TypeInfo*, Bucket*> by_type;
    void add(Component* c, uint32_t rank);
    void remove(Component* c);
    void compact();
  };

  Handle alloc_object();
  Handle alloc_component();
  void put_component(Handle h, std::unique_ptr<Component> c, Object& o);
  void run_creation(Object& o);       // on_create/on_enable for the subtree as it becomes active
  void create_component(Component& c);
  void enable_component(Component& c);
  void disable_component(Component& c);
  void cancel_routines_in(Object& o);
  void apply_scene_load();
  void run_first_runs();
  void run_callbacks(Dispatch& d, void (Component::*cb)());
  void run_timers();
  void run_routines();
  void resume_routine(RoutineId id);
  void flush_destroys();
  void free_object(Object& o);
  void release_component(Component& c);
  void collect_preorder(Object& o, std::vector<Object*>& out);
  bool callable(const Component& c) const;
  Object* build_template(const std::string& path);

  Platform& platform_;
  Time time_;
  Input input_;
  InputFrame raw_input_;
  Random random_;
  Camera camera_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<Presentation> presentation_;
  bool quit_ = false;

  std::vector<ObjSlot> objects_;
  std::vector<uint32_t> free_objects_;
  std::vector<CompSlot> comps_;
  std::vector<uint32_t> free_comps_;
  size_t live_objects_ = 0, live_components_ = 0;
  uint64_t next_seq_ = 1;
  std::vector<Ref<Object>> roots_;

  Dispatch frame_list_{0}, step_list_{1}, late_list_{2};
  // The update priority of each type, by type id: 1 + the order in which this
  // engine first attached a component of it (prototypes included), 0 while it
  // has none. Kept per engine, so an engine's frame order never depends on what
  // earlier engines of the process did.
  std::vector<uint32_t> type_rank_;
  uint32_t ranked_types_ = 0;
  DrawList draw_;
  std::vector<Handle> pending_first_;  // components waiting for their first run

  std::unordered_map<TimerId, Timer> timers_;
  MinHeap timer_heap_;
  std::unordered_map<RoutineId, RoutineRec> routines_;
  MinHeap wait_heap_, unscaled_wait_heap_;
  std::vector<RoutineId> next_frame_, next_frame_swap_;
  std::vector<RoutineId> running_;
  uint64_t next_id_ = 1;

  std::vector<Ref<Object>> destroy_queue_;
  std::vector<Handle> destroy_comp_queue_;
  std::vector<Ref<Object>> swept_parents_;  // parents of the roots freed in a flush batch

  std::unordered_map<std::string, Ref<Object>> templates_;
  std::vector<std::string> building_;  // template paths being built (cycle guard)
  bool building_prototype_ = false;

  int pending_scene_ = -1;
  int scene_index_ = -1;
  std::string scene_name_;
  int64_t accumulator_us_ = 0;
  std::unordered_map<const void*, std::shared_ptr<void>> slots_;
};

// ---- the current engine, for game code ----
Engine& engine();
inline Time& time() { return engine().time(); }
inline float dt() { return engine().time().dt; }
inline Input& input() { return engine().input(); }
inline Random& rng() { return engine().random(); }  // not random(): that is POSIX
inline Camera& camera() { return engine().camera(); }
inline Object* find(std::string_view path) { return engine().find(path); }
inline Object* load(std::string_view path) { return engine().load(path); }
inline Object* instantiate(const Object& src, Vec3 pos, float angle, Object* parent = nullptr) {
  return engine().instantiate(src, pos, angle, parent);
}
inline Object& create(std::string name, Object* parent = nullptr) { return engine().create(std::move(name), parent); }
inline void destroy(Object* o) { engine().destroy(o); }
inline void destroy(Object* o, double delay) { engine().destroy(o, delay); }
inline void destroy(Component* c) { engine().destroy(c); }

/// Sends a declared message without argument; returns the number of receivers.
inline int send(Object* o, const Message<>& m) { return engine().send_id(o, m.id, nullptr, nullptr, m.name); }
/// Sends a declared message with its argument, which must convert to the declared type
/// (the handlers receive that type).
template <class A, class T>
  requires message_argument<T, A>
int send(Object* o, const Message<A>& m, T&& arg) {
  const A& a = std::forward<T>(arg);  // no copy when T already is A
  return engine().send_id(o, m.id, arg_id<A>(), &a, m.name);
}
/// A message without argument whose name is only known at run time (content data); it
/// reaches the handlers of the declared message of that name. Unknown names reach nobody.
int send_dynamic(Object* o, std::string_view name);

}  // namespace eng
