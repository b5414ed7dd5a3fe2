/*
 * Asks the server for leaderboard pages and full records and shows the replies. A mode button, the
 * drop-down, the retry button and opening the panel all end in 获取排行榜数据, which notes the vehicle
 * and the time and sends the request. on_frame watches that time, and a reply, a time-out, a
 * failed send or closing the panel sets it back to -1. The replies come in through the handlers of
 * 注册回复, which must be registered for anything to be shown.
 */
#include "game/ui/online/排行榜.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/core/字典.h"
#include "game/network/NetManager.h"
#include "proto/records/Dto.h"
#include "game/network/游戏模块.h"

namespace Dto = Protocol::Dto;

namespace {

void 显隐(const eng::Ref<eng::Object>& o, bool on) {
  if (eng::Object* obj = o.get()) obj->set_active(on);
}

/// Sends one request of the game area; false (logged) when it could not go out.
bool 发送(int subCode, const Dto::排行榜详细数据& q) {
  客户端::NetManager* m = 客户端::NetManager::Instance.get();
  if (!m) {
    eng::log_warning("排行榜: 没有网络管理器, 请求 " + std::to_string(subCode) + " 未发送");
    return false;
  }
  return m->send(客户端::NetManager::游戏区, subCode, q);
}

}  // namespace

void 排行榜::on_create() {
  if (!脚本) 脚本 = eng::Ref<排行榜>(this);
}

void 排行榜::on_destroy() {
  if (脚本.get() == this) 脚本.reset();
}

void 排行榜::显示载入(const char* text) {
  显隐(载入中, true);
  if (eng::Object* o = 载入中.get())
    if (auto* t = o->get<eng::UiText>()) t->text = text;
}

void 排行榜::on_frame() {
  // A request sent at 100.0 s is given up in the first frame at 110.0 s or later.
  if (请求时刻_ < 0 || eng::time().unscaled_now() - 请求时刻_ < k请求时限) return;
  // Cleared here so that the time-out is reported once and not again in each following frame.
  请求时刻_ = -1;
  显示载入(k超时文字);
  显隐(重试按钮, true);
}

void 排行榜::按钮_重试() { 获取排行榜数据(请求载具_); }

void 排行榜::on_first_run() {
  载具选择_值对ID.clear();
  载具选择_值对ID.insert(0, 0);
  eng::UiDropdown* dd = 载具选择.get();
  if (dd) {
    dd->clear_options();
    dd->options.push_back({"全部载具", ""});
  }
  int i = 1;
  // The number i must match the option's place in the drop-down: 0 is the entry for all vehicles,
  // so the table's first vehicle gets 1. The map is filled even without a drop-down.
  for (const auto& [id, v] : 字典::机型) {
    载具选择_值对ID.insert(i++, id);
    if (dd) dd->options.push_back({v.Name, v.图片地址});
  }
  if (dd) {
    dd->set_value(0, false);
    dd->refresh_caption();
  }
}

void 排行榜::选择模式(::游戏模式 模式, eng::UiButton* 按下) {
  // The buttons act as a radio group: all are released, then the pressed one is locked to mark the
  // current mode.
  for (const auto& b : 模式按钮组)
    if (eng::UiButton* p = b.get()) p->interactable = true;
  if (按下) 按下->interactable = false;
  // Must be set before the request below, which reads it.
  当前模式 = 模式;
  // The vehicle choice starts over with the mode; this request is the only one.
  if (eng::UiDropdown* dd = 载具选择.get()) dd->set_value(0, false);
  获取排行榜数据(0);
}

void 排行榜::按钮_无尽模式(eng::UiButton* 按下) { 选择模式(::游戏模式::无尽模式, 按下); }
void 排行榜::按钮_防御模式(eng::UiButton* 按下) { 选择模式(::游戏模式::防御模式, 按下); }
void 排行榜::按钮_无尽梦魇(eng::UiButton* 按下) { 选择模式(::游戏模式::无尽梦魇, 按下); }

void 排行榜::按钮_选择载具(int 选项) {
  const int* id = 载具选择_值对ID.find(选项);
  获取排行榜数据(id ? *id : 0);
}

void 排行榜::显示排行榜() {
  if (eng::Animator* a = 排行榜窗口.get()) {
    a->set_trigger("激活");
    a->set_bool("是否打开", true);
  }
  显隐(面板, true);
  显隐(详细内容显示窗口, false);
  // The choice still standing in the drop-down decides the page; without a drop-down or a matching
  // entry it is id 0, all vehicles.
  const int* id = 载具选择.get() ? 载具选择_值对ID.find(载具选择->value()) : nullptr;
  获取排行榜数据(id ? *id : 0);
}

void 排行榜::关闭() {
  关闭详细菜单();
  显隐(载入中, false);
  显隐(重试按钮, false);
  请求时刻_ = -1;
  if (eng::Animator* a = 排行榜窗口.get()) a->set_bool("是否打开", false);
  显隐(面板, false);
}

void 排行榜::关闭详细菜单() { 显隐(详细内容显示窗口, false); }

void 排行榜::获取排行榜数据(int 载具ID) {
  显示载入(k载入文字);
  显隐(重试按钮, false);
  // Kept for 按钮_重试, which repeats the request with this vehicle and the mode current at that
  // moment.
  请求载具_ = 载具ID;
  请求时刻_ = eng::time().unscaled_now();
  Dto::排行榜详细数据 q;
  q.载具id = 载具ID;
  q.游戏模式 = static_cast<int32_t>(当前模式);
  q.游戏版本 = 游戏设置::当前版本;
  // Nothing will answer a request that never left: do not spin forever.
  if (!发送(客户端::游戏模块::排行榜数据, q)) {
    显隐(载入中, false);
    请求时刻_ = -1;
  }
}

void 排行榜::打开详细菜单(eng::Object& 行) {
  bool ok = false;
  const int id = 排行榜显示::行编号(行, &ok);
  if (!ok) return;
  Dto::排行榜详细数据 q;
  // The row's name is the entry's id, set when the page was filled. This request has no loading
  // sign or time limit; the detail window is opened by its reply.
  q.id = id;
  q.游戏模式 = static_cast<int32_t>(当前模式);
  q.游戏版本 = 游戏设置::当前版本;
  发送(客户端::游戏模块::排行榜玩家战绩, q);
}

void 排行榜::响应服务器_获取排行榜数据(const std::optional<Protocol::Payload>& value) {
  // Done before the value is looked at, so an unusable reply also ends the waiting. A reply
  // arriving after the time-out is still used and takes away the note and the retry button.
  显隐(载入中, false);
  显隐(重试按钮, false);
  请求时刻_ = -1;
  // Plain pointers into the reply, valid only while value lives. Basic and full records are both
  // accepted, since a row needs just the basic fields.
  std::vector<const Dto::排行榜基础数据*> 条目;
  if (const auto* a = Protocol::payload_as<Protocol::RecordArray<Dto::排行榜基础数据>>(value)) {
    for (const auto& e : *a) 条目.push_back(e.get());
  } else if (const auto* d = Protocol::payload_as<Protocol::RecordArray<Dto::排行榜详细数据>>(value)) {
    for (const auto& e : *d) 条目.push_back(e.get());
  } else {
    return;
  }
  eng::Object* 列表 = 排行榜列表.get();
  if (!列表) return;
  std::size_t n = 0;
  for (const Dto::排行榜基础数据* e : 条目) {
    // Null entries are skipped; the ranks stay consecutive.
    if (!e) continue;
    if (n >= 排行榜显示::最多行数) break;
    // The rank comes from the rows filled so far, not from the server: entries A, null, B get
    // ranks 1 and 2.
    排行榜显示::行内容 c{std::to_string(e->id),
                         std::to_string(n + 1),
                         排行榜显示::安全文本(e->name),
                         std::to_string(e->分数),
                         排行榜显示::时间跨度文本(e->游戏时间),
                         e->载具id,
                         排行榜显示::安全文本(e->平台)};
    eng::Object* 行 = 排行榜显示::填行(*列表, n, c, 操作图标);
    if (!行) break;
    if (auto* b = 行->get<eng::UiButton>()) {
      // A reused row still has its earlier handler; replacing it keeps one click to one request.
      b->on_click.remove(this, this);
      b->on_click.add(this, this, [this, ref = 行->ref()] {
        if (eng::Object* o = ref.get()) 打开详细菜单(*o);
      });
    }
    ++n;
  }
  排行榜显示::隐藏其余(*列表, n);
}

void 排行榜::响应服务器_获取排行榜玩家战绩(const std::optional<Protocol::Payload>& value) {
  const auto* r = Protocol::payload_as<Dto::排行榜玩家战绩>(value);
  // Without the main record the detail window is left as it was. The item and weapon lists may be
  // absent; each then stays empty and its old entries are hidden.
  if (!r || !r->数据) return;
  const Dto::排行榜详细数据& e = *r->数据;
  排行榜显示::详细内容 d;
  d.名称 = 排行榜显示::安全文本(e.name);
  d.分数 = std::to_string(e.分数);
  d.游戏时间 = 排行榜显示::时间跨度文本(e.游戏时间);
  d.载具id = e.载具id;
  d.平台 = 排行榜显示::安全文本(e.平台);
  if (r->被动道具)
    for (const auto& p : *r->被动道具)
      if (p) d.被动道具.emplace_back(p->道具id, p->道具数量);
  if (r->武器列表) d.主武器.assign(r->武器列表->begin(), r->武器列表->end());
  if (r->僚机武器列表) d.僚机武器.assign(r->僚机武器列表->begin(), r->僚机武器列表->end());
  排行榜显示::显示详细({详细内容显示窗口, 被动道具列表, 主武器列表, 僚机武器列表}, d, 操作图标);
}

void 排行榜::注册回复() {
  客户端::游戏模块::注册回复(客户端::游戏模块::排行榜数据, [](const std::optional<Protocol::Payload>& v) {
    // The panel is looked up when the reply arrives, not captured, so the handlers can stay
    // registered after a panel is destroyed.
    if (排行榜* p = 脚本.get()) p->响应服务器_获取排行榜数据(v);
    else eng::log_info("排行榜数据: 排行榜未打开");
  });
  客户端::游戏模块::注册回复(客户端::游戏模块::排行榜玩家战绩, [](const std::optional<Protocol::Payload>& v) {
    if (排行榜* p = 脚本.get()) p->响应服务器_获取排行榜玩家战绩(v);
    else eng::log_info("排行榜玩家战绩: 排行榜未打开");
  });
}
