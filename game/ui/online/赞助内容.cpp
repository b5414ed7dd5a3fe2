/*
 * Hooks the row's own button at creation, so that a click hands this row to the live content view.
 */
#include "game/ui/online/赞助内容.h"

#include "engine/core/log.h"
#include "engine/core/ui_widgets.h"
#include "game/ui/online/赞助内容展示.h"

void 赞助内容::on_create() {
  if (auto* b = object().get<eng::UiButton>()) b->on_click.add(this, this, [this] { 按钮_打开内容(); });
}

void 赞助内容::按钮_打开内容() {
  if (赞助内容展示* v = 赞助内容展示::脚本.get()) v->打开(*this);
  else eng::log_warning("赞助内容: 没有内容展示面板");
}
