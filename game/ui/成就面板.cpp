/*
 * Shows the achievement system's list as rows of a window. 打开 shows the panel and then calls 刷新,
 * which rereads the list, reuses the rows already made, clones the model row when they run out and
 * counts those earned. Child 0 stays the model, so achievement i sits in child i + 1.
 */
#include "game/ui/成就面板.h"

#include <cstddef>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/ui_widgets.h"
#include "game/achievements/成就系统.h"

namespace {

constexpr eng::Color k已获得颜色{1.0f, 0.84f, 0.35f, 1};
constexpr eng::Color k未获得颜色{0.55f, 0.58f, 0.64f, 1};

void 设文字(eng::Object& 行, const char* 子, const std::string& text, const eng::Color* color = nullptr) {
  if (eng::Object* o = 行.find_child(子))
    if (auto* t = o->get<eng::UiText>()) {
      t->text = text;
      if (color) t->color = *color;
    }
}

}  // namespace

void 成就面板::on_create() {
  // The first live panel keeps the shared reference; a second one does not replace it.
  if (!脚本) 脚本 = eng::Ref<成就面板>(this);
}

void 成就面板::on_destroy() {
  // Only the panel that holds the reference clears it.
  if (脚本.get() == this) 脚本.reset();
}

void 成就面板::打开() {
  if (eng::Animator* a = 窗口.get()) {
    a->set_trigger("激活");
    a->set_bool("是否打开", true);
  }
  if (eng::Object* p = 面板.get()) p->set_active(true);
  刷新();
}

void 成就面板::关闭() {
  if (eng::Animator* a = 窗口.get()) a->set_bool("是否打开", false);
  if (eng::Object* p = 面板.get()) p->set_active(false);
}

void 成就面板::刷新() {
  eng::Object* list = 列表.get();
  if (!list || list->children().empty()) return;
  eng::Object* 模板 = list->children().front().get();
  if (!模板) return;
  const 成就系统* s = 成就系统::脚本.get();
  // Without a system the list stays empty: the rows after the model are hidden and the count reads
  // 0 / 0.
  if (!s) eng::log_warning("成就面板: 没有成就系统, 没有成就可列");
  std::vector<const 成就类*> 成就;
  if (s)
    for (const auto& [n, a] : s->成就列表) 成就.push_back(&a);

  // Rows after the model, made as needed and kept for the next opening.
  std::size_t 已获得 = 0;
  for (std::size_t i = 0; i < 成就.size(); ++i) {
    eng::Object* 行 = i + 1 < list->children().size() ? list->children()[i + 1].get() : nullptr;
    if (!行) {
      行 = eng::engine().instantiate(*模板, list);
      if (!行) break;
      行->name = "成就" + std::to_string(i);
    }
    // A clone of the inactive model, or a row hidden earlier, has to be switched on.
    行->set_active(true);
    const 成就类& a = *成就[i];
    if (a.完成状态) ++已获得;
    设文字(*行, "标题", a.标题(), a.完成状态 ? &k已获得颜色 : &k未获得颜色);
    设文字(*行, "描述", a.描述);
    设文字(*行, "状态", a.完成状态 ? k已获得 : k未获得, a.完成状态 ? &k已获得颜色 : &k未获得颜色);
    if (eng::Object* o = 行->find_child("图标"))
      if (auto* img = o->get<eng::UiImage>()) {
        img->sprite = a.图标;
        // An achievement not yet earned shows its reward darkened.
        img->color = a.完成状态 ? eng::Color{1, 1, 1, 1} : eng::Color{0.35f, 0.35f, 0.4f, 1};
      }
  }
  // With 3 achievements, children 1 to 3 are in use and hiding starts at 4.
  for (std::size_t i = 成就.size() + 1; i < list->children().size(); ++i)
    if (eng::Object* o = list->children()[i].get()) o->set_active(false);
  if (eng::Object* o = 统计.get())
    if (auto* t = o->get<eng::UiText>())
      t->text = "已获得 " + std::to_string(已获得) + " / " + std::to_string(成就.size());
}
