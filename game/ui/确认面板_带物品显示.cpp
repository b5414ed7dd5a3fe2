/*
 * Shows a message together with a row of item icons. 打开 sets the actions on the live instance 自身,
 * has the base panel's 显示 fill in texts and buttons, then 显示物品 fills the icon row. Icons stay in
 * the container between openings and are refilled by position. Without a live instance the title
 * is logged and nothing opens.
 */
#include "game/ui/确认面板_带物品显示.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/ui_widgets.h"
#include "game/core/字典.h"

void 确认面板_带物品显示::on_create() {
  if (!自身) 自身 = eng::Ref<确认面板_带物品显示>(this);
}

void 确认面板_带物品显示::on_destroy() {
  if (自身.get() == this) 自身.reset();
}

void 确认面板_带物品显示::打开(const std::string& 标题文字, const std::string& 内容文字, 面板类型 类型,
                               动作 确认动作, const 物品组& 物品, const std::string& 物品标题文字) {
  确认面板_带物品显示* p = 自身.get();
  if (!p) {
    eng::log_warning("确认面板_带物品显示: 没有面板, 消息未显示: " + 标题文字);
    return;
  }
  p->确认事件 = std::move(确认动作);
  // This way of opening takes no cancel action, so one left from before must not run for this
  // message.
  p->取消事件 = {};
  p->显示(标题文字, 内容文字, 类型);
  p->显示物品(物品, 物品标题文字);
}

void 确认面板_带物品显示::显示物品(const 物品组& 物品, const std::string& 标题文字) {
  设置文字(物品标题, 标题文字);
  eng::Object* 列表 = 物品列表.get();
  size_t n = 0;
  if (列表) {
    for (const auto& [id, count] : 物品) {
      const 配件类* item = 字典::道具.find(id);
      // An unknown ID uses up no icon: with IDs 5, 6 and 7 where 6 is unknown, 7 gets the second
      // icon.
      if (!item) continue;
      // Reuse the icons of the last opening, add more when needed.
      eng::Object* icon = n < 列表->children().size() ? 列表->children()[n].get() : nullptr;
      if (!icon) {
        icon = &eng::create("物品", 列表);
        icon->add<eng::UiRect>()->size = {k图标大小, k图标大小};
        icon->add<eng::UiImage>()->raycast_target = false;
        eng::Object& t = eng::create("数量", icon);
        auto* r = t.add<eng::UiRect>();
        r->set_anchors({1, 0}, {1, 0});
        r->size = {k图标大小, 32};
        t.set_local_position({-k图标大小 / 2, 16, 0});
        auto* text = t.add<eng::UiText>();
        text->font_size = 26;
        text->align = eng::TextAlign::Right;
      }
      icon->set_active(true);
      icon->name = std::to_string(id);
      icon->get<eng::UiImage>()->sprite = item->图片;
      // A count of 3 shows "×3"; a count of 1 writes an empty text, which also clears the old
      // count of a reused icon.
      if (eng::Object* t = icon->find_child("数量"))
        if (auto* text = t->get<eng::UiText>()) text->text = count > 1 ? "×" + std::to_string(count) : "";
      ++n;
    }
    for (size_t i = n; i < 列表->children().size(); ++i)
      if (eng::Object* o = 列表->children()[i].get()) o->set_active(false);
  }
  if (eng::Object* 区域 = 物品列表区域.get()) 区域->set_active(n > 0);
}
