/*
 * Shows the stored runs as rows and opens the full record of a clicked one. The records come
 * straight from the shared list 战绩, and a row carries its record's index as its object name. A
 * click turns that name back into an index, so the list must keep its order while rows are on
 * show. Drawing is left to 排行榜显示.
 */
#include "game/ui/online/个人战绩.h"

#include "engine/core/log.h"
#include "engine/core/ui_widgets.h"

void 个人战绩::on_create() {
  if (!脚本) 脚本 = eng::Ref<个人战绩>(this);
}

void 个人战绩::on_first_run() {
  if (战绩.empty()) 个人战绩类::读取_个人战绩();
}

void 个人战绩::on_destroy() {
  if (脚本.get() == this) 脚本.reset();
}

void 个人战绩::重置() {
  战绩.clear();
  已读取 = false;
}

void 个人战绩::显示排名() {
  if (eng::Animator* a = 排行榜窗口.get()) {
    a->set_trigger("激活");
    a->set_bool("是否打开", true);
  }
  if (eng::Object* p = 面板.get()) p->set_active(true);
  if (eng::Object* d = 详细内容显示窗口.get()) d->set_active(false);
  eng::Object* 列表 = 排行榜列表.get();
  if (!列表) return;
  std::size_t n = 0;
  for (std::size_t j = 0; j < 战绩.size(); ++j) {
    const 个人战绩类& r = 战绩[j];
    // The index becomes the row's name, which 打开详细菜单 reads back; the rank text stays empty.
    排行榜显示::行内容 c{std::to_string(j), "", "匿名", std::to_string(r.分数), r.游戏时间, r.载具, r.平台};
    eng::Object* 行 = 排行榜显示::填行(*列表, n, c, 操作图标);
    if (!行) break;
    if (auto* b = 行->get<eng::UiButton>()) {
      // Rows are reused between openings. Without removing the old handler first, one click would
      // open the record several times.
      b->on_click.remove(this, this);
      b->on_click.add(this, this, [this, ref = 行->ref()] {
        if (eng::Object* o = ref.get()) 打开详细菜单(*o);
      });
    }
    ++n;
  }
  排行榜显示::隐藏其余(*列表, n);
}

void 个人战绩::打开详细菜单(eng::Object& 行) {
  bool ok = false;
  const int j = 排行榜显示::行编号(行, &ok);
  // The list may have been emptied by 重置 since the row was filled, so the index is checked again.
  if (!ok || j < 0 || static_cast<std::size_t>(j) >= 战绩.size()) {
    eng::log_warning("个人战绩: 没有这一行的记录 " + 行.name);
    return;
  }
  const 个人战绩类& r = 战绩[static_cast<std::size_t>(j)];
  排行榜显示::详细内容 d;
  d.分数 = std::to_string(r.分数);
  d.游戏时间 = r.游戏时间;
  d.载具id = r.载具;
  d.平台 = r.平台;
  for (const auto& c : r.被动道具) d.被动道具.emplace_back(c.ID, c.count);
  d.主武器 = r.武器;
  d.僚机武器 = r.僚机武器;
  排行榜显示::显示详细({详细内容显示窗口, 被动道具列表, 主武器列表, 僚机武器列表}, d, 操作图标);
}

void 个人战绩::关闭详细菜单() {
  if (eng::Object* d = 详细内容显示窗口.get()) d->set_active(false);
}

void 个人战绩::关闭() {
  关闭详细菜单();
  if (eng::Animator* a = 排行榜窗口.get()) a->set_bool("是否打开", false);
  if (eng::Object* p = 面板.get()) p->set_active(false);
}
