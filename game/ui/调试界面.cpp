/*
 * Fills the debug panel's enemy and item lists and turns presses on their rows into spawned
 * enemies or items for the player. Both lists reuse their child rows, and a row's name carries the
 * number that its press handler parses back: the list index for an enemy, the catalogue ID for an
 * item. Scene changes and management mode decide through 刷新显示 whether the panel shows. Each list
 * needs a first child, since further rows are cloned from it.
 */
#include "game/ui/调试界面.h"

#include <charconv>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/ui_widgets.h"
#include "game/core/字典.h"
#include "game/core/游戏设置.h"
#include "game/core/生物列表.h"
#include "game/enemies/敌人刷新_固定数量刷新.h"
#include "game/player/玩家状态.h"
#include "game/ui/UI管理.h"

namespace {
/// The row a list shows entry i in: reused when it exists, cloned from the first row otherwise.
eng::Object* 取行(eng::Object& 列表, size_t i) {
  if (i < 列表.child_count()) return 列表.child(i);
  eng::Object* first = 列表.child(0);
  return first ? eng::engine().instantiate(*first, &列表) : nullptr;
}

void 设文字(eng::Object& 行, const char* 子, const std::string& 文字) {
  if (eng::Object* o = 行.find_child(子))
    if (auto* t = o->get<eng::UiText>()) t->text = 文字;
}
}  // namespace

void 调试界面::on_create() {
  列出怪物();
  显示道具页(false);
  // The event covers later scene changes; the direct call after it covers the scene already
  // loaded.
  游戏设置::切换场景事件.add(this, this, [this](int i) { 场景加载完成(i); });
  场景加载完成(eng::engine().scene_index());
}

void 调试界面::on_destroy() { 游戏设置::切换场景事件.remove(this, this); }

void 调试界面::场景加载完成(int 场景) {
  在测试场景_ = 场景 == k测试场景;
  刷新显示();
}

void 调试界面::on_frame() {
  // Management mode takes the right column: the panel steps aside while it is open.
  if (在测试场景_ && 管理模式中_ != UI管理::是否打开UI) 刷新显示();
}

void 调试界面::刷新显示() {
  管理模式中_ = UI管理::是否打开UI;
  // Hidden by its canvas group, so the panel keeps listening while out of sight.
  eng::CanvasGroup* g = object().get<eng::CanvasGroup>();
  if (!g) g = object().add<eng::CanvasGroup>();
  const bool 显示 = 在测试场景_ && !管理模式中_;
  g->alpha = 显示 ? 1.0f : 0.0f;
  g->interactable = 显示;
  g->blocks_raycasts = 显示;
}

bool 调试界面::显示中() const {
  const eng::CanvasGroup* g = object().get<eng::CanvasGroup>();
  // Without a canvas group nothing hides the panel, so it counts as shown.
  return !g || (g->alpha > 0 && g->blocks_raycasts);
}

void 调试界面::列出怪物() {
  eng::Object* 列表 = 怪物列表.get();
  if (!列表) return;
  size_t 行数 = 0;
  for (size_t i = 0; i < 刷怪.size(); ++i) {
    eng::Object* 行 = 取行(*列表, 行数);
    if (!行) break;
    ++行数;
    const 刷怪内容& 项 = 刷怪[i];
    const eng::Object* 目标 = 项.目标.get();
    // The index is the link to the dictionary: 配置怪物 below gets the same number and 按钮_生成怪物 looks
    // it up again.
    行->name = std::to_string(i);
    设文字(*行, "Text", !项.新名称.empty() ? 项.新名称 : 目标 ? 目标->name : std::string());
    // A row without an icon shows its name only.
    if (eng::Object* img = 行->find_child("Image")) {
      if (auto* i图 = img->get<eng::UiImage>()) i图->sprite = 项.新图标;
      img->set_active(!项.新图标.empty());
    }
    if (auto* b = 行->get<eng::UiButton>()) {
      // Rows are reused, so the old handler goes first; otherwise listing twice would spawn two
      // enemies per press.
      b->on_click.remove(this, this);
      b->on_click.add(this, this, [this, r = 行->ref()] { 按钮_生成怪物(r.get()); });
    }
    行->set_active(true);
    字典::配置怪物(static_cast<int>(i), 项);
  }
  // Rows left over from a longer list are not shown.
  for (size_t k = 行数; k < 列表->child_count(); ++k)
    if (eng::Object* 行 = 列表->child(k)) 行->set_active(false);
}

void 调试界面::按钮_加钱() { 玩家状态::材料变化(k加钱数量); }

eng::Object* 调试界面::按钮_靶子() {
  eng::Object* 模板 = 靶子.get();
  eng::Object* 玩家 = 玩家状态::Player.get();
  if (!模板 || !玩家) {
    eng::log_warning("调试界面: no dummy template or no player");
    return nullptr;
  }
  eng::Object* o = eng::instantiate(*模板, 玩家->position() + eng::Vec3{0, k靶子高度, 0}, 0);
  if (!o) return nullptr;
  if (生物列表* 列表 = 生物列表::脚本.get()) 列表->添加生物(o);
  o->set_active(true);
  return o;
}

eng::Object* 调试界面::按钮_放置友军(size_t i) {
  eng::Object* 模板 = i < 友军.size() ? 友军[i].get() : nullptr;
  eng::Object* 玩家 = 玩家状态::Player.get();
  if (!模板 || !玩家) {
    eng::log_warning("调试界面: no allied template " + std::to_string(i) + " or no player");
    return nullptr;
  }
  // Unlike the dummy, which is offset along y, the ally is placed along the player's own right()
  // and takes the player's angle.
  const eng::Vec2 旁 = 玩家->position2() + 玩家->right() * k友军距离;
  eng::Object* o = eng::instantiate(*模板, eng::Vec3{旁, 0}, 玩家->angle());
  if (!o) return nullptr;
  o->set_active(true);
  return o;
}

eng::Object* 调试界面::按钮_生成怪物(eng::Object* 行) {
  if (!行) return nullptr;
  int i = -1;
  const std::string& n = 行->name;
  auto r = std::from_chars(n.data(), n.data() + n.size(), i);
  // The whole name must be a number: "3" passes, while "3a" leaves r.ptr short of the end and an
  // empty name gives an error.
  if (r.ec != std::errc() || r.ptr != n.data() + n.size()) return nullptr;
  const 刷怪内容* 项 = 字典::怪物.find(i);
  const eng::Object* 目标 = 项 ? 项->目标.get() : nullptr;
  if (!目标) {
    eng::log_warning("调试界面: no enemy for row " + n);
    return nullptr;
  }
  return 敌人刷新_固定数量刷新::刷新敌人_随机(*目标);
}

// ---- the item page ----

namespace {
/// Every catalogue ID, in catalogue order.
std::vector<int> 全部道具() {
  std::vector<int> v;
  for (const auto& [id, row] : 字典::道具) v.push_back(id);
  return v;
}
}  // namespace

int 调试界面::道具页数() const {
  const int n = static_cast<int>(字典::道具.size());
  const int 每页 = 每页道具 > 0 ? 每页道具 : 1;
  // Rounds up: 25 items at 10 a page give (25 + 9) / 10 = 3 pages. An empty catalogue still has
  // one page, so 翻道具页 never divides by zero.
  return n > 0 ? (n + 每页 - 1) / 每页 : 1;
}

void 调试界面::显示道具页(bool 道具) {
  道具页中_ = 道具;
  for (auto& r : 敌人页)
    if (eng::Object* o = r.get()) o->set_active(!道具);
  for (auto& r : 道具页)
    if (eng::Object* o = r.get()) o->set_active(道具);
  if (eng::UiImage* t = 敌人页签.get()) t->color = 道具 ? 未选颜色 : 选中颜色;
  if (eng::UiImage* t = 道具页签.get()) t->color = 道具 ? 选中颜色 : 未选颜色;
  if (道具) 列出道具();
}

void 调试界面::翻道具页(int 步) {
  const int 页数 = 道具页数();
  // Adding 页数 corrects the negative remainder of C++: on page 0 of 3, a step of -1 gives -1, then
  // 2, the last page.
  道具页码_ = ((道具页码_ + 步) % 页数 + 页数) % 页数;
  列出道具();
}

void 调试界面::列出道具() {
  eng::Object* 列表 = 道具列表.get();
  if (!列表) return;
  // The catalogue may have changed since the last look (the debug item comes and goes).
  const std::vector<int> ids = 全部道具();
  // A catalogue that shrank may leave the page number past its end, so it goes back to the first
  // page.
  if (道具页码_ >= 道具页数()) 道具页码_ = 0;
  const size_t 每页 = static_cast<size_t>(每页道具 > 0 ? 每页道具 : 1);
  const size_t 起 = static_cast<size_t>(道具页码_) * 每页;
  size_t 行数 = 0;
  for (size_t i = 起; i < ids.size() && 行数 < 每页; ++i) {
    eng::Object* 行 = 取行(*列表, 行数);
    if (!行) break;
    ++行数;
    const 配件类* row = 字典::道具.find(ids[i]);
    行->name = std::to_string(ids[i]);
    设文字(*行, "Text", row ? row->Name : 行->name);
    if (auto* b = 行->get<eng::UiButton>()) {
      // A handler left from the page shown before would give the item a second time.
      b->on_click.remove(this, this);
      b->on_click.add(this, this, [this, r = 行->ref()] { 按钮_生成道具(r.get()); });
    }
    行->set_active(true);
  }
  for (size_t k = 行数; k < 列表->child_count(); ++k)
    if (eng::Object* 行 = 列表->child(k)) 行->set_active(false);
  if (eng::UiText* t = 道具页码.get()) t->text = std::to_string(道具页码_ + 1) + " / " + std::to_string(道具页数());
}

bool 调试界面::按钮_生成道具(eng::Object* 行) {
  if (!行) return false;
  int id = 0;
  const std::string& n = 行->name;
  auto r = std::from_chars(n.data(), n.data() + n.size(), id);
  // The ID is looked up again at the press, because the catalogue may have lost the item since the
  // row was drawn.
  if (r.ec != std::errc() || r.ptr != n.data() + n.size() || !字典::道具.find(id)) {
    eng::log_warning("调试界面: no catalogue item for row " + n);
    return false;
  }
  玩家状态::道具数量变化(id, 1);
  return true;
}
