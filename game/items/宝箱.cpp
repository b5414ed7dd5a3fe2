/*
 * Sells a chest's contents: entering its trigger volume claims the one shared panel, and the key
 * or the panel's button then pays and spills the items. The static handle 进入的物体 decides which
 * chest owns the panel, so the frame, unlock, exit and destroy steps compare it with their own
 * object first. 设置属性 has to run before on_first_run, which otherwise looks up picture, pools and
 * price in the dictionary.
 */
#include "game/items/宝箱.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "engine/core/ui_controls.h"
#include "engine/core/ui_graphics.h"
#include "engine/core/ui_rect.h"
#include "game/core/字典.h"
#include "game/core/游戏设置.h"
#include "game/core/表现端口.h"
#include "game/items/物品掉落.h"
#include "game/player/玩家状态.h"

namespace {

eng::Key 交互键() {
  const eng::Key* k = 字典::自定义按键组.find(自定义按键::交互);
  return k ? *k : eng::Key::F;
}

}  // namespace

std::string 宝箱::按钮文字(const std::string& 动作) {
  if (游戏设置::平台 == ::发布平台::安卓) return 动作;
  return 动作 + "(" + 字典::按键显示名称(交互键()) + ")";
}

bool 宝箱::找到面板() {
  if (信息显示) return true;
  eng::Object* p = eng::find(信息显示路径);
  if (!p) return false;
  信息显示 = p->ref();
  按钮 = eng::Ref<eng::UiButton>(p->get_in_children<eng::UiButton>(true));
  eng::Object* 花费文字 = p->find_child("花费");
  // A missing child leaves an empty handle, which on_trigger_enter tests before writing the price.
  花费信息 = eng::Ref<eng::UiText>(花费文字 ? 花费文字->get<eng::UiText>() : nullptr);
  if (eng::Object* d = p->find_child("描述"))
    if (auto* t = d->get<eng::UiText>()) t->text = 按钮文字("解锁");
  return true;
}

void 宝箱::隐藏面板() {
  if (eng::Object* p = 信息显示.get()) p->set_local_position(关闭位置);
}

void 宝箱::设置属性(std::string 图片, std::vector<物品池类型> 池, int 价格) {
  宝箱图片 = std::move(图片);
  物品池 = std::move(池);
  花费 = 价格;
  已配置 = true;
}

void 宝箱::on_create() {
  // The chest cannot be entered in its first second: it may appear under the player.
  if (auto* v = object().get<eng::Volume>()) v->set_enabled(false);
}

void 宝箱::on_first_run() {
  找到面板();
  if (!已配置) {
    if (const 宝箱参数类* 行 = 字典::宝箱.find(类型)) {
      宝箱图片 = 行->图片地址;
      物品池 = 行->物品池组;
      // The integer draw leaves out its upper end: a row price of 1000 gives m = 100 and a price
      // from 900 to 1099.
      const int m = eng::to_int(行->花费材料 * 0.1);
      花费 = 行->花费材料 + eng::rng().range(-m, m);
    }
  }
  if (auto* sr = object().get<eng::SpriteRenderer>(); sr && !宝箱图片.empty()) sr->set_image(宝箱图片);
  // Chests share this button, so a click reaches each listener; the owner check in 解锁 lets only
  // the entered one react.
  if (eng::UiButton* b = 按钮.get()) b->on_click.add(this, this, [this] { 解锁(); });
  after(1.0, [this] {
    if (auto* v = object().get<eng::Volume>()) v->set_enabled(true);
  });
}

void 宝箱::跟随() {
  eng::Object* p = 信息显示.get();
  if (!p) return;
  if (auto* r = p->get<eng::UiRect>()) r->set_screen_position(eng::camera().world_to_screen(object().position2()));
}

void 宝箱::on_frame() {
  if (!是否启用 || 进入的物体.get() != &object()) return;
  跟随();
  // Management mode and the menus keep the key to themselves.
  if (表现::端口().面板已打开()) return;
  if (eng::input().pressed(交互键())) 解锁();
}

void 宝箱::解锁() {
  if (已打开_ || 进入的物体.get() != &object()) return;
  // A refused payment leaves the chest closed and still entered, so the player can try again.
  if (!玩家状态::材料变化(-花费)) return;
  // Blocks a second payment during the 0.1 s before the object goes.
  已打开_ = true;
  是否启用 = false;
  进入的物体.reset();
  隐藏面板();
  const eng::Vec3 点 = object().position();
  for (物品池类型 池 : 物品池) 物品掉落::掉落物品(池, 点, 掉落推力);
  eng::destroy(&object(), 0.1);
}

void 宝箱::on_trigger_enter(eng::Volume&, eng::Volume& other) {
  if (已打开_ || !other.object().has_tag("Player")) return;
  找到面板();
  进入的物体 = object().ref();
  是否启用 = true;
  if (eng::UiText* t = 花费信息.get()) t->text = std::to_string(花费);
  跟随();
}

void 宝箱::on_trigger_exit(eng::Volume&, eng::Volume& other) {
  if (!other.object().has_tag("Player")) return;
  是否启用 = false;
  // If the player has already entered another chest, the panel belongs to that one and stays.
  if (进入的物体.get() == &object()) {
    进入的物体.reset();
    隐藏面板();
  }
}

void 宝箱::on_destroy() {
  if (进入的物体.get() == &object()) {
    进入的物体.reset();
    隐藏面板();
  }
}
