#include "content/templates/攻击模式.h"

#include <memory>

#include "engine/core/audio.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/core/伤害参数类.h"
#include "game/combat/子弹属性.h"
#include "game/core/消息.h"
#include "game/player/玩家状态.h"

namespace content {
namespace {

constexpr float k速度 = 14;
constexpr double k寿命 = 3;
constexpr int k召唤伤害 = 10;

/// Flies straight along its heading and delivers its record to the first valid victim it
/// touches, then goes. A summoned one ("初始化" with a camp) builds its own record.
class 调试子弹 : public eng::Comp<调试子弹, 子弹属性> {
 public:
  static void messages(eng::MessageTable& t) { t.on<&调试子弹::初始化>(消息::初始化_阵营); }

  void 初始化(::阵营 阵营) {
    if (伤害参数) return;
    设置子弹伤害(std::make_shared<伤害参数类>(k召唤伤害, 伤害参数类型::物理伤害, object().ref(), 玩家状态::Player,
                                              nullptr, 阵营));
  }

  void on_first_run() override { eng::destroy(&object(), k寿命); }

  void on_frame() override { object().translate(eng::Vec3{object().up() * (k速度 * eng::dt())}); }

  void on_trigger_enter(eng::Volume&, eng::Volume& other) override {
    if (object().destroyed_pending()) return;
    eng::Object& 目标 = other.object();
    if (判断攻击(&目标, 目标.position(), 0)) eng::destroy(&object());
  }
};

}  // namespace

void 定义_攻击模式() {
  static bool done = false;
  if (done) return;
  done = true;

  // A short, bright click: rapid fire restarts it on the launcher.
  eng::audio::register_clip(k发射音效, eng::audio::make_tone(880, 0.06f, 0.25f, eng::audio::Waveform::Square,
                                                             0.002f, 0.03f));

  eng::define_template(k调试子弹, [](eng::Builder& b) {
    eng::Object& o = b.root();
    auto* sprite = o.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{0.3f, 0.3f},
                                              eng::Color{1.0f, 0.88f, 0.2f, 1});
    sprite->sorting_order = 10;
    o.add<eng::Body>()->kinematic = true;
    o.add<eng::Volume>(eng::Volume::circle(0.15f, true));
    o.add<调试子弹>();
  });
}

}  // namespace content
