/*
 * Shows the variants of one base vehicle and the details of the selected one, and starts the run
 * with it. 打开UI fills the rows and selects the first. The row overload of 选择机型 handles the lock
 * and the marker, then calls the ID overload, which fills the details and stores the ID in 加载机型.
 * 开始游戏 reads that stored ID, not 选中ID, which may name a locked variant. Stats, slots and skill are
 * read from the vehicle's table entry and its template object.
 */
#include "game/ui/选择机型皮肤.h"

#include <array>
#include <sstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "game/combat/武器槽.h"
#include "game/combat/自动寻敌.h"
#include "game/core/字典.h"
#include "game/core/游戏设置.h"
#include "game/player/加载机型.h"
#include "game/player/技能基础.h"
#include "game/core/机型参数类.h"
#include "game/ui/选择机型.h"

namespace {

// The order must match the enum's numeric values: slots are counted at the index given by their 部位
// value, and the count is read back through this array by position.
constexpr std::array<配件部位, 5> k部位 = {配件部位::通用, 配件部位::攻击A, 配件部位::支援, 配件部位::功能,
                                          配件部位::医疗};

/// Shortest decimal form: 9.5 → "9.5", 8 → "8".
std::string 数字(double x) {
  // Default stream formatting keeps six significant digits, so 12000 stays "12000" but 1000000
  // becomes "1e+06".
  std::ostringstream s;
  s << x;
  return s.str();
}

void 设置文字(eng::Object* o, const char* child, const std::string& text) {
  if (!o) return;
  if (eng::Object* c = o->find_child(child))
    if (auto* t = c->get<eng::UiText>()) t->text = text;
}

void 填条(eng::Object* 条, float fill, const std::string& text) {
  if (!条) return;
  // A stat above its scale draws a full bar while the text keeps the real number: health 12000
  // gives 1.2, drawn as 1.
  if (eng::Object* c = 条->find_child("进度"))
    if (auto* i = c->get<eng::UiImage>()) i->fill_amount = fill < 0 ? 0 : (fill > 1 ? 1 : fill);
  设置文字(条, "Text", text);
}

}  // namespace

const char* 选择机型皮肤::部位名称(配件部位 部位) {
  switch (部位) {
    case 配件部位::通用: return "通用";
    case 配件部位::攻击A: return "攻击A";
    case 配件部位::支援: return "支援";
    case 配件部位::功能: return "功能";
    case 配件部位::医疗: return "医疗";
  }
  return "";
}

void 选择机型皮肤::填充武器槽图标数据(const std::vector<武器图标数据>& 数据) {
  // The table is shared, so a later call leaves existing entries alone. When filling does happen,
  // the last of several entries for one position wins.
  if (!字典::武器槽图标数据.empty()) return;
  for (配件部位 p : k部位) 字典::武器槽图标数据[p] = 武器图标数据{p, {}, {1, 1, 1, 1}};
  for (const 武器图标数据& d : 数据) 字典::武器槽图标数据[d.部位] = d;
}

void 选择机型皮肤::on_create() {
  脚本 = eng::Ref<选择机型皮肤>(this);
  填充武器槽图标数据(武器槽数据);
}

void 选择机型皮肤::on_destroy() {
  if (脚本.get() == this) 脚本.reset();
}

void 选择机型皮肤::打开UI(int 基础ID) {
  选择机型ID = 基础ID;
  机型列表::设置显示(anim.get(), k标志, 面板.get(), true);
  eng::Object* box = 列表.get();
  if (!box) return;
  size_t n = 0;
  for (int k = 0; k < k最多变体; ++k) {
    const 机型参数类* v = 字典::机型.find(基础ID + k);
    // Variant IDs must be consecutive: with 101, 102 and 104 in the table, the list stops after
    // 102.
    if (!v) break;
    eng::Object* row = 机型列表::取行(*box, n);
    if (!row) break;
    机型列表::填行(*row, *v);
    if (auto* b = row->get<eng::UiButton>()) {
      b->on_click.remove(this, this);
      b->on_click.add(this, this, [this, r = row->ref()] {
        if (eng::Object* o = r.get()) 选择机型(*o);
      });
    }
    ++n;
  }
  机型列表::隐藏其余行(*box, n);
  // This takes the same path as a press, so a locked first variant opens the unlock panel at once.
  // A nonzero n guarantees that child 0 exists.
  if (n > 0) 选择机型(*box->child(0));
}

void 选择机型皮肤::选择机型(eng::Object& 行) {
  const int id = 机型列表::行ID(行);
  const 机型参数类* v = 字典::机型.find(id);
  if (!v) return;
  // Recorded before the lock test. A locked press then returns early, leaving the details, the
  // marker and 加载机型ID as they were.
  选中ID = id;
  if (!v->解锁) {
    机型列表::打开未解锁面板(未解锁面板.get(), *v);
    return;
  }
  选择机型(id);
  // Walks every row, hidden ones included, so the marker of the previous choice is cleared.
  if (eng::Object* box = 列表.get())
    for (const auto& c : box->children())
      if (eng::Object* r = c.get())
        if (eng::Object* mark = r->find_child("选中显示")) mark->set_active(r == &行);
}

// Does not test the lock itself; the row overload does that before calling.
void 选择机型皮肤::选择机型(int ID) {
  const 机型参数类* v = 字典::机型.find(ID);
  if (!v) return;
  if (eng::UiText* t = 名称.get()) t->text = v->Name;
  if (eng::UiText* t = 描述.get()) t->text = v->描述;
  if (eng::UiImage* i = 图标.get()) i->sprite = v->图片地址;
  // Each divisor is the value at which its bar is full: health 2500 of 10000 fills a quarter.
  填条(生命.get(), v->基础生命 / 10000.0f, 数字(v->基础生命));
  填条(能量.get(), v->基础最大能量 / 10000.0f, 数字(v->基础最大能量));
  填条(能量生成.get(), v->基础能量生成 / 100.0f, 数字(v->基础能量生成));
  填条(攻击.get(), v->基础攻击力 / 10.0f, 数字(v->基础攻击力));
  填条(移速.get(), v->基础移速 / 10.0f, 数字(v->基础移速));

  // The vehicle's skill: its icon and what it does (empty when the list has no entry).
  if (eng::Object* s = 技能.get()) {
    const std::optional<技能说明> k = 查找技能(ID);
    if (eng::Object* c = s->find_child("图标"))
      if (auto* i = c->get<eng::UiImage>()) i->sprite = k ? k->图标 : std::string();
    设置文字(s, "描述", k ? 技能文字(*k) : std::string());
  }

  // Slots by position: all of them, and those aiming by themselves.
  std::array<int, k部位.size()> 总数{}, 自瞄{};
  if (const eng::Object* t = v->物体.get())
    if (const eng::Object* 模块 = t->find_child("攻击模块"))
      for (const auto& c : 模块->children()) {
        const eng::Object* o = c.get();
        // Counts direct children of the template's 攻击模块, skipping those switched off there.
        if (!o || !o->active_self()) continue;
        const 武器槽* 槽 = o->get<武器槽>();
        if (!槽) continue;
        const size_t p = static_cast<size_t>(槽->部位);
        // Keeps a position outside the five from indexing past the arrays; a negative value turns
        // into a huge size_t and is rejected too.
        if (p >= 总数.size()) continue;
        ++总数[p];
        // A slot whose 自动寻敌 is disabled counts as manually aimed.
        if (const 自动寻敌* s = o->get<自动寻敌>(); s && s->enabled()) ++自瞄[p];
      }
  eng::Object* rows = 炮台列表.get();
  size_t n = 0;
  // n advances only when a row was obtained, so the used rows stay contiguous and 隐藏其余行 can hide
  // everything from n on.
  auto 行 = [&](配件部位 p, int count, bool 自瞄行) {
    if (!rows) return;
    eng::Object* r = 机型列表::取行(*rows, n);
    if (!r) return;
    ++n;
    r->name = std::string(部位名称(p)) + (自瞄行 ? "_自瞄" : "");
    设置文字(r, "Text", "x" + std::to_string(count));
    设置文字(r, "名称", 部位名称(p));
    if (eng::Object* a = r->find_child("自瞄")) a->set_active(自瞄行);
    if (eng::Object* ic = r->find_child("图标"))
      if (auto* i = ic->get<eng::UiImage>())
        if (const 武器图标数据* d = 字典::武器槽图标数据.find(p)) {
          i->sprite = d->图标;
          i->color = d->颜色;
        }
    r->set_active(true);
  };
  for (size_t p = 0; p < k部位.size(); ++p) {
    // Three slots of a position, one self-aiming, give a manual row "x2" and a self-aiming row
    // "x1". A position without slots gets no row.
    if (总数[p] - 自瞄[p] > 0) 行(k部位[p], 总数[p] - 自瞄[p], false);
    if (自瞄[p] >= 1) 行(k部位[p], 自瞄[p], true);
  }
  if (rows) 机型列表::隐藏其余行(*rows, n);
  加载机型::加载机型ID = ID;
}

// Each step tolerates a missing link, so an unknown ID, no template, no part "机型" or no skill on
// it all end in nullopt.
std::optional<选择机型皮肤::技能说明> 选择机型皮肤::查找技能(int ID) {
  const 机型参数类* v = 字典::机型.find(ID);
  const eng::Object* t = v ? v->物体.get() : nullptr;
  const eng::Object* part = t ? t->find_child("机型") : nullptr;
  const 技能基础* k = part ? part->get<技能基础>() : nullptr;
  if (!k) return std::nullopt;
  return 技能说明{ID, k->技能名称, k->技能描述, k->技能图片};
}

std::string 选择机型皮肤::技能文字(const 技能说明& 技能) {
  if (技能.名称.empty()) return 技能.描述;
  return "<color=#FFD659>" + 技能.名称 + "</color>  " + 技能.描述;
}

void 选择机型皮肤::开始游戏() {
  // Only an unlocked vehicle is ever chosen here; a locked one pressed last keeps the
  // vehicle shown before it.
  if (const 机型参数类* v = 字典::机型.find(加载机型::加载机型ID); !v || !v->解锁) return;
  游戏设置::开始游戏();
}

void 选择机型皮肤::按钮_返回() { 机型列表::设置显示(anim.get(), k标志, 面板.get(), false); }
