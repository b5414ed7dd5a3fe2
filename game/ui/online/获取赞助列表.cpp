/*
 * Fetches the sponsor entries, merges them into one record per name and shows them as rows cloned
 * from the first child. 打开 moves the panel into view and either fills the rows from the cached
 * list or sends a request. In the second case the rows keep their content until the reply handler
 * has merged the entries and called 打开列表. The list and its time are static, so they outlive the
 * panel component.
 */
#include "game/ui/online/获取赞助列表.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/ui_widgets.h"
#include "game/network/NetManager.h"
#include "game/ui/online/赞助内容.h"
#include "game/network/服务器文本.h"

namespace {

void 写字(eng::Object& row, const char* child, const std::string& text) {
  if (eng::Object* o = row.find_child(child))
    if (auto* t = o->get<eng::UiText>()) t->text = text;
}

/// The live children of a list, in order.
std::vector<eng::Object*> 子物体(eng::Object& parent) {
  // Children already marked for destruction are left out, so that no sponsor is written into a row
  // about to vanish.
  std::vector<eng::Object*> out;
  for (const auto& ch : parent.children())
    if (eng::Object* o = ch.get(); o && !o->destroyed_pending()) out.push_back(o);
  return out;
}

}  // namespace

void 获取赞助列表::on_create() {
  if (!脚本) 脚本 = eng::Ref<获取赞助列表>(this);
}

void 获取赞助列表::on_destroy() {
  if (脚本.get() == this) 脚本.reset();
}

void 获取赞助列表::重置() {
  数据列表.reset();
  时间 = 时钟();
}

std::vector<获取赞助列表::赞助数据> 获取赞助列表::合并(
    const Protocol::RecordArray<Protocol::Dto::赞助详细数据>& 条目) {
  struct 合计 {
    赞助数据 数据;
    int64_t 总和 = 0;
  };
  std::vector<合计> 名单;  // in order of first appearance
  for (const auto& e : 条目) {
    if (!e) continue;
    const std::string 名称 = 服务器文本::整理(e->名称.value_or(""), 服务器文本::名称上限);
    std::string 留言 = 服务器文本::整理(e->留言.value_or(""), 服务器文本::留言上限);
    // Names are compared after tidying. Entries A 5, B 8, A 4 give A a total of 9 with two
    // messages and B a total of 8, so A comes first.
    auto it = std::find_if(名单.begin(), 名单.end(), [&](const 合计& s) { return s.数据.名称 == 名称; });
    if (it == 名单.end()) {
      合计 s;
      s.数据.id = e->id;
      s.数据.名称 = 名称;
      名单.push_back(std::move(s));
      // The push may have moved the vector's storage, so the iterator is taken again.
      it = std::prev(名单.end());
    }
    it->总和 += e->数值;
    it->数据.留言.push_back(std::move(留言));
  }
  // Stable: equal totals keep the order their names first came in.
  std::stable_sort(名单.begin(), 名单.end(), [](const 合计& a, const 合计& b) { return a.总和 > b.总和; });
  std::vector<赞助数据> out;
  out.reserve(名单.size());
  for (auto& s : 名单) {
    // Narrowed only after sorting, so totals too large for an int are still ordered by their true
    // sums.
    s.数据.总金额 = eng::sat_int(s.总和);
    out.push_back(std::move(s.数据));
  }
  return out;
}

bool 获取赞助列表::缓存有效() {
  if (!数据列表) return false;
  // The cast drops the fraction: an age of 600.9 seconds counts as 600 and is still fresh.
  const auto 秒 = std::chrono::duration_cast<std::chrono::seconds>(时钟() - 时间).count();
  return 秒 <= 缓存秒数;
}

void 获取赞助列表::响应服务器_获取赞助列表(const std::optional<Protocol::Payload>& value) {
  数据列表.emplace();
  const auto* 条目 = Protocol::payload_as<Protocol::RecordArray<Protocol::Dto::赞助详细数据>>(value);
  if (!条目) {
    eng::log_warning("赞助列表: 回复不是赞助数据");
    return;
  }
  eng::log_info("赞助人数:" + std::to_string(条目->size()));
  *数据列表 = 合并(*条目);
  时间 = 时钟();
  if (获取赞助列表* p = 脚本.get()) p->打开列表();
}

void 获取赞助列表::打开() {
  object().set_local_position({0, 0, 0});
  if (缓存有效()) {
    打开列表();
    return;
  }
  客户端::NetManager* m = 客户端::NetManager::Instance.get();
  if (!m || !m->send(客户端::NetManager::游戏区, 子码)) eng::log_warning("赞助列表: 请求未发出");
}

void 获取赞助列表::关闭() { object().set_local_position(k关闭位置); }

void 获取赞助列表::打开列表() {
  eng::Object* box = 赞助列表.get();
  if (!box) return;
  std::vector<eng::Object*> rows = 子物体(*box);
  if (rows.empty()) {
    eng::log_warning("赞助列表: 列表没有行");
    return;
  }
  const std::vector<赞助数据> empty;
  const std::vector<赞助数据>& list = 数据列表 ? *数据列表 : empty;
  for (size_t i = 0; i < list.size(); ++i) {
    eng::Object* row = i < rows.size() ? rows[i] : nullptr;
    if (!row) {
      row = eng::engine().instantiate(*rows[0], box);
      if (!row) break;
      row->set_local_scale({1, 1, 1});
      row->set_local_position({0, 0, 0});
      rows.push_back(row);
    }
    row->set_active(true);
    写字(*row, "名称", list[i].名称);
    写字(*row, "金额", std::to_string(list[i].总金额));
    if (auto* c = row->get<赞助内容>()) c->数据 = list[i];
  }
  // Surplus rows are hidden, not destroyed, so a longer list can reuse them and row 0 remains as
  // the template.
  for (size_t i = list.size(); i < rows.size(); ++i) rows[i]->set_active(false);
}
