/*
 * Fills list rows and the detail window for both record panels. Containers work as pools: entry i
 * reuses child i or is copied from child 0, and surplus children are hidden, not destroyed, so a
 * later and longer list can use them again. Row names carry the number that 行编号 reads back after a
 * click. Missing children or widgets are skipped without a message.
 */
#include "game/ui/online/排行榜显示.h"

#include <charconv>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "game/core/字典.h"
#include "game/network/服务器文本.h"
#include "game/network/个人战绩类.h"

namespace 排行榜显示 {
namespace {

std::string 两位(long long v) { return (v < 10 ? "0" : "") + std::to_string(v); }

/// Entry i of a container: the existing child i or a copy of the first; null without any.
eng::Object* 取项(eng::Object& 列表, std::size_t i) {
  // Callers go up from 0 one at a time, so a missing entry is the next one: with two children, i =
  // 2 adds a copy of child 0. An empty container has nothing to copy.
  if (i < 列表.child_count()) return 列表.child(i);
  eng::Object* first = 列表.child(0);
  if (!first) return nullptr;
  return eng::engine().instantiate(*first, &列表);
}

std::string 道具图片(int id) {
  const 配件类* p = 字典::道具.find(id);
  return p ? p->图片 : std::string();
}

std::string 道具名称(int id) {
  const 配件类* p = 字典::道具.find(id);
  // An id missing from the table is shown as its number.
  return p ? p->Name : std::to_string(id);
}

}  // namespace

std::string 安全文本(const Protocol::Dto::String& s, std::size_t 上限) {
  return s ? 服务器文本::整理(*s, 上限) : std::string();
}

std::string 时间跨度文本(long long 秒) {
  if (秒 < 0) 秒 = 0;
  // 93784 s gives d = 1, h = 2, m = 3, s = 4, shown as "1.02:03:04"; 59 s gives "00:00:59".
  const long long d = 秒 / 86400, h = 秒 % 86400 / 3600, m = 秒 % 3600 / 60, s = 秒 % 60;
  return (d > 0 ? std::to_string(d) + "." : "") + 两位(h) + ":" + 两位(m) + ":" + 两位(s);
}

std::string 平台图片(const 平台图标& 图标, const std::string& 平台) {
  for (const auto& [p, pic] : 图标)
    if (个人战绩类::平台名称(p) == 平台) return pic;
  return {};
}

std::string 载具图片(int 载具id) {
  const 机型参数类* v = 字典::机型.find(载具id);
  return v ? v->图片地址 : std::string();
}

void 写字(eng::Object& 父, const char* 路径, const std::string& text) {
  if (eng::Object* o = 父.find_child(路径))
    if (auto* t = o->get<eng::UiText>()) {
      // Names can come from other players, so tags in them are shown as plain characters.
      t->rich_text = false;
      t->text = text;
    }
}

void 设图(eng::Object& 父, const char* 路径, const std::string& sprite) {
  if (eng::Object* o = 父.find_child(路径))
    if (auto* i = o->get<eng::UiImage>()) i->sprite = sprite;
}

eng::Object* 填行(eng::Object& 列表, std::size_t i, const 行内容& c, const 平台图标& 图标) {
  eng::Object* 行 = 取项(列表, i);
  if (!行) return nullptr;
  // Renamed on every fill, so a reused row never keeps the number of its former entry.
  行->name = c.名称;
  写字(*行, "排名", c.排名);
  写字(*行, "名称", c.玩家);
  写字(*行, "积分", c.积分);
  写字(*行, "游戏时间", c.游戏时间);
  设图(*行, "载具", 载具图片(c.载具id));
  设图(*行, "操作", 平台图片(图标, c.平台));
  // The row may have been hidden by an earlier, shorter list, or copied from a hidden first row.
  行->set_active(true);
  return 行;
}

void 隐藏其余(eng::Object& 列表, std::size_t from) {
  for (std::size_t i = from; i < 列表.child_count(); ++i)
    if (eng::Object* r = 列表.child(i)) r->set_active(false);
}

namespace {
template <class T, class F>
void 填列表(const eng::Ref<eng::Object>& ref, const std::vector<T>& 项, F&& 填) {
  eng::Object* 列表 = ref.get();
  if (!列表) return;
  std::size_t n = 0;
  for (const T& v : 项) {
    // Entries past the cap of 64 are dropped; with fewer, the children left over from the last
    // record are hidden below.
    if (n >= 最多列表项) break;
    eng::Object* e = 取项(*列表, n);
    if (!e) return;
    填(*e, v);
    e->set_active(true);
    ++n;
  }
  隐藏其余(*列表, n);
}
}  // namespace

void 显示详细(const 详细窗口& w, const 详细内容& d, const 平台图标& 图标) {
  eng::Object* 窗口 = w.窗口.get();
  if (!窗口) return;
  写字(*窗口, "名称", d.名称);
  写字(*窗口, "分数", d.分数);
  写字(*窗口, "游戏时间", d.游戏时间);
  设图(*窗口, "载具", 载具图片(d.载具id));
  设图(*窗口, "操作", 平台图片(图标, d.平台));
  填列表(w.被动道具列表, d.被动道具, [](eng::Object& e, const std::pair<int, int>& v) {
    e.name = std::to_string(v.first);
    设图(e, "Image", 道具图片(v.first));
    写字(e, "数量", std::to_string(v.second));
  });
  auto 武器 = [](eng::Object& e, int id) {
    e.name = std::to_string(id);
    设图(e, "Image", 道具图片(id));
    写字(e, "Text", 道具名称(id));
  };
  填列表(w.主武器列表, d.主武器, 武器);
  填列表(w.僚机武器列表, d.僚机武器, 武器);
  // Shown last, once all texts, pictures and lists hold the new record.
  窗口->set_active(true);
}

int 行编号(const eng::Object& 行, bool* ok) {
  int id = 0;
  const std::string& s = 行.name;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), id);
  // The whole name must be one integer in int range: "12" gives 12, while "12a", an empty name or
  // an overflowing number gives 0 with ok false. Since 0 is also a valid number, callers need ok
  // to tell them apart.
  const bool good = !s.empty() && ec == std::errc() && p == s.data() + s.size();
  if (ok) *ok = good;
  return good ? id : 0;
}

}  // namespace 排行榜显示
