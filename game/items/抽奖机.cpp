/*
 * Trades one random passive item the player holds for the machine's fixed prize. Entering the
 * trigger volume claims the shared panel through the static 进入的物体; the key or the button then
 * calls 交换, which takes the stake and starts the coroutine 使用, and that spins the stake, drops the
 * prize and counts the use. 正在使用 is held from the taking of the stake until a second after the
 * drop, which keeps uses from overlapping and the panel from following the machine.
 */
#include "game/items/抽奖机.h"

#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/particles.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "engine/core/ui_controls.h"
#include "engine/core/ui_graphics.h"
#include "engine/core/ui_rect.h"
#include "game/core/字典.h"
#include "game/core/游戏设置.h"
#include "game/core/表现端口.h"
#include "game/items/宝箱.h"
#include "game/items/物品掉落.h"
#include "game/items/物品池.h"
#include "game/player/玩家状态.h"

namespace {

eng::Key 交互键() {
  const eng::Key* k = 字典::自定义按键组.find(自定义按键::交互);
  return k ? *k : eng::Key::F;
}

std::string 图标(int ID) {
  const 配件类* 行 = 字典::道具.find(ID);
  return 行 ? 行->图片 : std::string();
}

}  // namespace

bool 抽奖机::找到面板() {
  if (信息显示) return true;
  eng::Object* p = eng::find(信息显示路径);
  if (!p) return false;
  信息显示 = p->ref();
  按钮 = eng::Ref<eng::UiButton>(p->get_in_children<eng::UiButton>(true));
  auto 图 = [p](const char* 名) {
    eng::Object* o = p->find_child(名);
    return eng::Ref<eng::UiImage>(o ? o->get<eng::UiImage>() : nullptr);
  };
  需求Iamge = 图("需求");
  获得Image = 图("获得");
  if (eng::Object* d = p->find_child("描述"))
    if (auto* t = d->get<eng::UiText>()) t->text = 宝箱::按钮文字("交换");
  return true;
}

void 抽奖机::隐藏面板() {
  if (eng::Object* p = 信息显示.get()) p->set_local_position(关闭位置);
}

void 抽奖机::设置属性(物品池类型 新池) {
  池 = 新池;
  std::optional<int> id = 物品池::抽取(池);
  // An empty pool gives 0, the same value as not yet chosen, and 奖品有效 then refuses both the panel
  // and the trade.
  获得道具ID = id.value_or(0);
}

void 抽奖机::设置属性(int ID) { 获得道具ID = ID; }

bool 抽奖机::奖品有效() const { return 获得道具ID != 0 && 字典::道具.contains(获得道具ID); }

void 抽奖机::on_create() {
  if (auto* v = object().get<eng::Volume>()) v->set_enabled(false);
}

void 抽奖机::on_first_run() {
  // The upper bound is left out: the default 3 and 10 give 3 to 9 uses.
  使用次数 = eng::rng().range(使用次数区间.x, 使用次数区间.y);
  找到面板();
  if (获得道具ID == 0) 设置属性(池);
  if (eng::Object* r = 需求图片渲染器.get()) r->set_active(false);
  if (eng::SpriteRenderer* g = 获得图片渲染器.get(); g && 奖品有效()) g->set_image(图标(获得道具ID));
  if (eng::UiButton* b = 按钮.get()) b->on_click.add(this, this, [this] { 交换(); });
  after(1.0, [this] {
    if (auto* v = object().get<eng::Volume>()) v->set_enabled(true);
  });
}

void 抽奖机::跟随() {
  eng::Object* p = 信息显示.get();
  if (!p) return;
  if (auto* r = p->get<eng::UiRect>()) r->set_screen_position(eng::camera().world_to_screen(object().position2()));
}

void 抽奖机::on_frame() {
  if (!是否启用 || 正在使用 || 进入的物体.get() != &object()) return;
  跟随();
  if (表现::端口().面板已打开()) return;
  if (eng::input().pressed(交互键())) 交换();
}

void 抽奖机::交换() {
  if (正在使用 || 进入的物体.get() != &object() || !奖品有效()) return;
  std::vector<int> 持有;
  for (const auto& [id, n] : 玩家状态::玩家道具)
    if (n > 0) 持有.push_back(id);
  if (持有.empty()) return;
  正在使用 = true;
  隐藏面板();
  // Each kind held is one entry whatever its count: with five of one item and one of another,
  // either is taken half the time.
  需求道具ID = 持有[static_cast<size_t>(eng::rng().range(0, static_cast<int32_t>(持有.size())))];
  玩家状态::道具数量变化(需求道具ID, -1);
  start(使用());
}

eng::Routine 抽奖机::使用() {
  eng::Object* 图 = 需求图片渲染器.get();
  if (图) {
    图->set_active(true);
    if (auto* sr = 图->get<eng::SpriteRenderer>()) sr->set_image(图标(需求道具ID));
    图->set_local_position({0, 3, 0});
  }
  if (eng::ParticleEmitter* fx = 特效.get()) fx->play();
  float 速度 = 0;
  // The stake spins in around the machine, faster and closer, for three seconds.
  for (float i = 0; i < 旋转时间;) {
    co_await eng::next_frame();
    const float dt = eng::dt();
    // Closes part of the gap to 360: when dt times 标准帧率 is 1, that part is 5%, so the speed goes
    // 0, 18, 35.1.
    速度 = eng::lerp(速度, 360.0f, dt * 0.05f * 游戏设置::标准帧率);
    // Fetched again after every suspension, since the sprite object may be gone by then.
    if ((图 = 需求图片渲染器.get())) {
      const float 角 = 速度 * dt;
      eng::Vec3 p = 图->local_position();
      const eng::Vec2 q = eng::rotate(p.xy(), 角) * 0.99f;
      图->set_local_position({q.x, q.y, p.z * 0.99f});
      图->set_local_angle(图->local_angle() + 角);
    }
    // The extra 0.001 ends the loop even if dt stays 0, after about 3000 frames.
    i += dt + 0.001f;
  }
  if ((图 = 需求图片渲染器.get())) 图->set_active(false);
  物品掉落::掉落物品(获得道具ID, object().position(), 掉落推力);
  co_await eng::wait(1.0);
  --使用次数;
  if (使用次数 <= 0) {
    隐藏面板();
    eng::destroy(&object());
  }
  // With uses left, on_frame now brings the panel back if the player still stands at the machine.
  正在使用 = false;
}

void 抽奖机::on_trigger_enter(eng::Volume&, eng::Volume& other) {
  if (!other.object().has_tag("Player") || !奖品有效()) return;
  找到面板();
  进入的物体 = object().ref();
  是否启用 = true;
  if (eng::UiImage* g = 获得Image.get()) g->sprite = 图标(获得道具ID);
  if (eng::UiImage* r = 需求Iamge.get()) r->sprite = 默认需求道具图片;
  // Entered during a spin, the machine claims the panel but leaves it parked until the use ends.
  if (!正在使用) 跟随();
}

void 抽奖机::on_trigger_exit(eng::Volume&, eng::Volume& other) {
  if (!other.object().has_tag("Player")) return;
  是否启用 = false;
  if (进入的物体.get() == &object()) {
    进入的物体.reset();
    隐藏面板();
  }
}

void 抽奖机::on_destroy() {
  if (进入的物体.get() == &object()) {
    进入的物体.reset();
    隐藏面板();
  }
}
