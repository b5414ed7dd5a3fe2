/*
 * Pages through the catalogue and offers found items as free crates. 显示 lists the IDs, clamps the
 * page, lets 显示道具 fill one entry per ID and hides the rest; 条目 clones entries on demand and keeps
 * them for later pages. The entry's object name links display and purchase: 显示道具 writes the ID
 * there and 购买配件 reads it back on a press.
 */
#include "game/ui/左道具.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/ui_widgets.h"
#include "game/core/字典.h"
#include "game/core/玩家物体.h"
#include "game/core/道具解锁.h"
#include "game/items/物品掉落.h"

namespace {
void 写(eng::Object& 条, const char* 子, const std::string& s) {
  if (eng::Object* o = 条.find_child(子))
    if (auto* t = o->get<eng::UiText>()) t->text = s;
}

/// What the codex says of an item found: the catalogue's text unless it is the placeholder "123".
std::string 说明(const 配件类& row) {
  std::string s = row.描述 == "123" ? std::string() : row.描述;
  const char* 种类 = row.道具种类 == 道具种类::炮台 ? "炮台" : row.道具种类 == 道具种类::芯片 ? "芯片" : "被动道具";
  return s.empty() ? 种类 : std::string(种类) + " · " + s;
}
}  // namespace

std::vector<int> 左道具::列出ID() {
  std::vector<int> out;
  // Up to 10000 the last digit decides: 2031 is listed, 2032 is not; 10002 passes on its size
  // alone.
  for (const auto& [id, row] : 字典::道具)
    if (id > 10000 || id % 10 == 1) out.push_back(id);
  return out;
}

void 左道具::on_enable() { 显示(); }

int 左道具::页数() const {
  const int n = static_cast<int>(列出ID().size());
  const int k = std::max(1, 每页数量);
  // Rounds up: 41 items at 20 a page give (41 + 19) / 20 = 3 pages. An empty list still has one
  // page.
  return std::max(1, (n + k - 1) / k);
}

void 左道具::翻页(int 步) {
  当前页 = std::clamp(当前页 + 步, 0, 页数() - 1);
  显示();
}

eng::Object* 左道具::条目(int 序号) {
  eng::Object* 表 = 列表.get();
  if (!表 || 表->children().empty()) return nullptr;
  while (static_cast<int>(表->children().size()) <= 序号) {
    eng::Object* 样 = 表->children().front().get();
    if (!样 || !eng::Engine::current()) return nullptr;
    eng::Object* 新 = eng::engine().instantiate(*样, 表);
    if (!新) return nullptr;
    if (auto* b = 新->get<eng::UiButton>()) {
      // The handler keeps a reference to the entry, not an ID, so turning the page needs no new
      // binding.
      eng::Ref<eng::Object> r = 新->ref();
      b->on_click.add(this, 新, [this, r] { 购买配件(r.get()); });
    }
  }
  return 表->children()[序号].get();
}

void 左道具::显示() {
  eng::Object* 表 = 列表.get();
  if (!表) return;
  const std::vector<int> ids = 列出ID();
  当前页 = std::clamp(当前页, 0, 页数() - 1);
  const int 起 = 当前页 * 每页数量;
  // With 45 items at 20 a page, page index 2 starts at 40 and fills 5 entries.
  const int n = std::clamp(static_cast<int>(ids.size()) - 起, 0, 每页数量);
  for (int i = 0; i < n; ++i) 显示道具(ids[起 + i], i);
  // The pattern's own button was bound at first use of the panel.
  if (eng::Object* 首 = 条目(0))
    if (auto* b = 首->get<eng::UiButton>(); b && !首绑定_) {
      // 显示 runs on every enable and page turn; the flag keeps the handler from being added twice.
      首绑定_ = true;
      eng::Ref<eng::Object> r = 首->ref();
      b->on_click.add(this, 首, [this, r] { 购买配件(r.get()); });
    }
  for (size_t i = 0; i < 表->children().size(); ++i)
    if (eng::Object* o = 表->children()[i].get()) o->set_active(static_cast<int>(i) < n);
  if (eng::Object* p = 页码.get())
    if (auto* t = p->get<eng::UiText>()) t->text = std::to_string(当前页 + 1) + " / " + std::to_string(页数());
}

void 左道具::显示道具(int ID, int 序号) {
  eng::Object* 条 = 条目(序号);
  const 配件类* row = 字典::道具.find(ID);
  if (!条 || !row) return;
  条->name = std::to_string(ID);
  const bool 已知 = 道具解锁::是否解锁(ID);
  if (eng::Object* o = 条->find_child("Image"))
    if (auto* img = o->get<eng::UiImage>()) {
      img->sprite = row->图片;
      img->color = 已知 ? eng::Color{1, 1, 1, 1} : eng::Color{0, 0, 0, 1};
    }
  写(*条, "名称", 已知 ? row->Name : "未知");
  写(*条, "描述", 已知 ? 说明(*row) : "你还没拾取到");
  写(*条, "价格", 已知 ? std::to_string(row->所需材料数) : "");
  if (auto* b = 条->get<eng::UiButton>()) b->interactable = 已知;
}

void 左道具::购买配件(eng::Object* 条) {
  if (!条) return;
  int ID = 0;
  try {
    ID = std::stoi(条->name);
  } catch (...) {
    return;
  }
  // Checked again here, because this method is public and can be called without going through the
  // button.
  if (!字典::道具.find(ID) || !道具解锁::是否解锁(ID)) return;
  eng::Object* p = 玩家::物体();
  if (!p) return;
  const eng::Vec3 pos = p->position() + eng::Vec3{static_cast<float>(eng::rng().range(-6, 6)),
                                                  static_cast<float>(eng::rng().range(-4, 4)), 0};
  物品掉落::掉落物品(ID, pos, 0);
}
