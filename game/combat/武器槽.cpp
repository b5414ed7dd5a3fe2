/*
 * Runs a weapon slot from its side check to its removal. The first run joins the static list of
 * its side, creates the label and starts a repeating cycle. Between two ticks, chips add their
 * parameters and enter a collecting list; the tick settles the sum, updates the target search and
 * turns the collected chips into the current list. Turrets and chips are created through the item
 * catalogue, and attack events go to the current chips.
 */
#include "game/combat/武器槽.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "engine/core/ui_widgets.h"
#include "game/combat/自动寻敌.h"
#include "game/core/字典.h"
#include "game/core/消息.h"
#include "game/core/游戏设置.h"
#include "game/core/表现端口.h"

namespace {

/// The catalogue ID in an object's name, or nothing when the name is not a decimal number.
std::optional<int> 名称ID(const eng::Object& o) {
  const std::string& n = o.name;
  int v = 0;
  auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
  // A name such as "12a" parses as 12 but stops before the end, so it is refused, as is a number
  // too large for int.
  if (ec != std::errc() || p != n.data() + n.size() || n.empty()) return std::nullopt;
  return v;
}

void 移除(std::vector<eng::Ref<eng::Object>>& 列表, const eng::Object* 物体) {
  // Dead references are dropped along with the given object.
  std::erase_if(列表, [&](const eng::Ref<eng::Object>& r) { return !r || r.get() == 物体; });
}

}  // namespace

// Members not listed here take their defaults, so a copy has no turret, chips or registration and
// joins a list in its own first run.
武器槽::武器槽(const 武器槽& o)
    : eng::Comp<武器槽>(o),
      芯片周期(o.基础参数),
      类型(o.类型),
      名称显示样式(o.名称显示样式),
      初始炮台ID(o.初始炮台ID),
      部位(o.部位) {}

void 武器槽::清空武器槽列表() {
  主武器槽.clear();
  僚机武器槽.clear();
}

// The handle of a slot waiting for destruction can still resolve, so its pending flag is checked
// too.
std::vector<武器槽*> 武器槽::存活武器槽(const std::vector<eng::Ref<武器槽>>& 列表) {
  std::vector<武器槽*> out;
  for (const auto& r : 列表)
    if (武器槽* s = r.get(); s && !s->destroyed_pending()) out.push_back(s);
  return out;
}

void 武器槽::on_first_run() {
  eng::Object& self = object();
  // The side check comes first: a slot joins the run's list only once it is known to
  // belong to a vehicle of its side.
  eng::Object* 父 = self.parent();
  eng::Object* 祖 = 父 ? 父->parent() : nullptr;
  if (类型 == 武器槽类型::主武器) {
    if (!祖 || !祖->has_tag("Player")) {
      // Leaving here keeps 已登记_ false, so the later destruction does not touch the lists.
      eng::destroy(&self);
      return;
    }
    自身载具 = 祖->ref();
  } else {
    if (!祖 || !祖->has_tag("友方")) {
      eng::destroy(&self);
      return;
    }
    自身载具 = 祖->ref();
    eng::Component* c = nullptr;
    auto* 宿主 = 查找接口<僚机武器槽宿主接口>(祖, &c);
    if (!宿主) {
      eng::destroy(&self);
      return;
    }
    // Kept as a plain component reference; the wingman queries below cast it back to the host
    // interface.
    属性 = eng::Ref<eng::Component>(c);
    宿主->宿主_登记武器槽(eng::Ref<武器槽>(this));
  }
  (类型 == 武器槽类型::主武器 ? 主武器槽 : 僚机武器槽).push_back(eng::Ref<武器槽>(this));
  已登记_ = true;

  // The slot button on the interface panel (none in scenes without that panel).
  if (eng::Object* b = 表现::端口().创建武器槽标记(self)) 武器槽UI = b->ref();

  sR = eng::Ref<eng::SpriteRenderer>(self.get<eng::SpriteRenderer>());

  if (eng::Object* 样式 = 名称显示样式.get()) {
    eng::Object* 列表 = eng::find("Canvas/UI/界面/已装载炮台名称");
    if (eng::Object* l = eng::instantiate(*样式, 样式->position(), 0, 列表)) {
      l->set_local_scale({1, 1, 1});
      名称显示 = l->ref();
    }
  }

  自动寻敌* s = self.get<自动寻敌>();
  寻敌 = eng::Ref<自动寻敌>(s);
  // The search component's own enabled state becomes the base value, because each period writes
  // the settled value back to that component.
  基础参数.自动寻敌 = s && s->enabled();
  // Copies into the shared record instead of replacing it, so holders of the pointer from
  // set芯片强化参数 see the new values.
  芯片强化参数::克隆(*修改后参数, 基础参数);
  芯片强化参数::克隆(修改中参数, 基础参数);

  周期计时_ = every(0, 游戏设置::属性刷新频率, [this] { 初始化芯片参数(); });

  if (初始炮台ID != 0 && 字典::道具.contains(初始炮台ID)) 安装炮台(初始炮台ID);
  刷新显示();
}

void 武器槽::初始化芯片参数() {
  // Settled first, so the search below receives the values of the period that just ended.
  结算();
  if (自动寻敌* s = 寻敌.get()) {
    s->set_enabled(修改后参数->自动寻敌);
    s->半径 = 修改后参数->自动寻敌半径;
  }
  // A chip that did not register during the period drops out of the current list here.
  芯片组.clear();
  for (const auto& r : 芯片组_收集)
    if (eng::Object* c = r.get(); c && !c->destroyed_pending()) 芯片组.push_back(r);
  芯片组_收集.clear();
}

void 武器槽::芯片注册(eng::Object& 芯片, const 芯片强化参数& 参数) {
  if (芯片.destroyed_pending()) return;
  // Parameters are passed on at every call, while the chip itself is listed only once.
  注册(参数);
  const bool 已在 = std::any_of(芯片组_收集.begin(), 芯片组_收集.end(),
                                [&](const eng::Ref<eng::Object>& r) { return r.get() == &芯片; });
  if (!已在) 芯片组_收集.push_back(芯片.ref());
}

void 武器槽::事件(const 炮台攻击事件& e) {
  // Loops over a copy, since a handler that installs a chip would change the list during the loop.
  const auto 快照 = 芯片组;
  for (const auto& r : 快照)
    if (eng::Object* c = r.get(); c && !c->destroyed_pending()) eng::send(c, 消息::事件, e);
}

属性加成* 武器槽::槽_僚机加成() {
  auto* 宿主 = dynamic_cast<僚机武器槽宿主接口*>(属性.get());
  // A main weapon slot gets null here, as its first run leaves 属性 unset.
  return 宿主 ? 宿主->宿主_属性加成() : nullptr;
}

float 武器槽::槽_僚机攻击速度() const {
  auto* 宿主 = dynamic_cast<const 僚机武器槽宿主接口*>(属性.get());
  return 宿主 ? 宿主->宿主_攻击速度() : 1.0f;
}

eng::Object* 武器槽::当前芯片() const {
  for (const auto& r : 芯片组)
    if (eng::Object* c = r.get(); c && !c->destroyed_pending()) return c;
  return nullptr;
}

bool 武器槽::可安装(int ID) const {
  const 配件类* row = 字典::道具.find(ID);
  if (!row) return false;
  if (row->道具种类 == 道具种类::芯片) return true;
  return row->道具种类 == 道具种类::炮台 && row->部位 == 部位;
}

eng::Object* 武器槽::创建配件(int ID) {
  const 配件类* row = 字典::道具.find(ID);
  if (!row) return nullptr;
  eng::Object* 模板 = eng::load(row->地址);
  if (!模板) return nullptr;
  eng::Object& self = object();
  eng::Object* o = eng::instantiate(*模板, self.position(), self.angle(), &self);
  if (!o) return nullptr;
  o->set_local_position({0, 0, 0});
  o->set_local_angle(0);
  eng::send(o, 消息::初始化);
  // 名称ID reads this decimal name back to find the catalogue row of a chip.
  o->name = std::to_string(ID);
  return o;
}

bool 武器槽::安装炮台(int ID) {
  const 配件类* row = 字典::道具.find(ID);
  // Both checks come before the old turret is destroyed, so a bad ID costs nothing.
  if (!row || !eng::load(row->地址)) return false;
  if (eng::Object* 旧 = 当前武器.get()) eng::destroy(旧);
  当前武器 = {};
  当前武器ID = ID;
  eng::Object* o = 创建配件(ID);
  if (o) 当前武器 = o->ref();
  刷新显示();
  if (表现::端口().面板已打开()) 表现::端口().刷新武器列表();
  return o != nullptr;
}

void 武器槽::替换炮台(eng::Object& 物体, int ID) {
  eng::Object& self = object();
  // If 物体 is already the current turret it must not be destroyed, as it is attached again below.
  if (eng::Object* 旧 = 当前武器.get(); 旧 && 旧 != &物体) eng::destroy(旧);
  物体.set_parent(&self, false);
  物体.set_local_position({0, 0, 0});
  物体.set_local_angle(0);
  if (ID != 0) 物体.name = std::to_string(ID);
  当前武器 = 物体.ref();
  当前武器ID = ID;
  刷新显示();
  if (表现::端口().面板已打开()) 表现::端口().刷新武器列表();
}

bool 武器槽::安装芯片(int ID) {
  const 配件类* row = 字典::道具.find(ID);
  if (!row || !eng::load(row->地址)) return false;
  // The chip is looked up in the current list, so one present only in the collecting list is not
  // replaced.
  if (eng::Object* 旧 = 当前芯片()) {
    // The old chip lies down as an item of its ID; it leaves both lists, so the next period
    // does not bring it back (what it added to the running period stays).
    if (auto 旧ID = 名称ID(*旧); 旧ID && 掉落芯片) 掉落芯片(*旧ID, object().position());
    移除(芯片组, 旧);
    移除(芯片组_收集, 旧);
    eng::destroy(旧);
  }
  eng::Object* o = 创建配件(ID);
  if (!o) return false;
  // Listed at once so the label can show it; the next tick keeps it only if it has registered by
  // then.
  芯片组.push_back(o->ref());
  刷新显示();
  return true;
}

void 武器槽::刷新显示() {
  if (eng::Object* b = 武器槽UI.get()) 表现::端口().刷新武器槽标记(*b);
  eng::Object* l = 名称显示.get();
  if (!l) return;
  if (auto* t = l->get<eng::UiText>()) {
    std::string 名;
    if (当前武器.get())
      if (const 配件类* row = 字典::道具.find(当前武器ID)) 名 = row->Name;
    t->text = 名;
  }
  // The label lives on the canvas, so the slot's world position is converted to a screen point.
  const eng::Vec2 屏幕点 = eng::camera().world_to_screen(object().position2());
  l->set_position(eng::Vec3{屏幕点.x, 屏幕点.y, 0});

  eng::Object* 列表 = l->find_child("芯片");
  if (!列表 || 列表->child_count() == 0) return;
  std::vector<eng::Object*> 芯片;
  for (const auto& r : 芯片组)
    if (eng::Object* c = r.get(); c && !c->destroyed_pending()) 芯片.push_back(c);
  eng::Object* 首项 = 列表->child(0);
  // Copies the first entry until there is one per chip: one entry and three chips need two copies.
  // Surplus entries are hidden below, not destroyed, and a failed copy ends the loop.
  while (首项 && 列表->child_count() < 芯片.size())
    if (!eng::instantiate(*首项, 首项->position(), 首项->angle(), 列表)) break;
  for (size_t i = 0; i < 列表->child_count(); ++i) {
    eng::Object* 项 = 列表->child(i);
    if (!项) continue;
    const bool 显示 = i < 芯片.size();
    项->set_active(显示);
    if (!显示) continue;
    auto id = 名称ID(*芯片[i]);
    const 配件类* row = id ? 字典::道具.find(*id) : nullptr;
    if (!row) continue;
    if (auto* img = 项->get<eng::UiImage>()) img->sprite = row->图片;
    if (eng::Object* n = 项->find_child("名称显示"))
      if (auto* t = n->get<eng::UiText>()) t->text = row->Name;
  }
}

void 武器槽::on_late_frame() {
  if (eng::SpriteRenderer* m = sR.get()) m->visible = 表现::端口().已选中炮台();
  if (eng::Object* l = 名称显示.get()) {
    // Compared first, so the label is switched only when the panel opens or closes.
    if (l->active_self() != 表现::端口().面板已打开()) l->set_active(表现::端口().面板已打开());
    if (表现::端口().面板已打开()) 刷新显示();
  }
}

void 武器槽::从列表移除() {
  if (!已登记_) return;
  // 类型 must not change after registration, because it selects the list the slot is removed from.
  auto& 列表 = 类型 == 武器槽类型::主武器 ? 主武器槽 : 僚机武器槽;
  std::erase_if(列表, [this](const eng::Ref<武器槽>& r) { return !r || r.get() == this; });
  已登记_ = false;
}

void 武器槽::on_destroy() {
  从列表移除();
  // The label was not created under the slot, so it has to be destroyed separately.
  if (eng::Object* l = 名称显示.get()) eng::destroy(l);
  if (eng::Object* b = 武器槽UI.get()) eng::destroy(b);
}
