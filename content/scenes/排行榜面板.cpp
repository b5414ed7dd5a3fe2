/*
 * Builds the leaderboard, the personal records page and the score entry on the death panel, and
 * wires their widgets to the components that run them. The two pages share 面板根, 行列表 and 详细窗口: 面板根
 * returns a root that is still inactive, the placing function adds the component, sets references
 * and button actions, and activates the root at the end. The visible part stays hidden inside that
 * active root until the page opens. 放置提交战绩 instead adds its component to a panel it is given.
 */
#include "content/scenes/排行榜面板.h"

#include <string>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/ui_widgets.h"
#include "game/ui/online/个人战绩.h"
#include "game/network/个人战绩类.h"
#include "game/ui/online/提交战绩.h"
#include "game/ui/online/排行榜.h"
#include "game/player/个人战绩存档.h"
#include "game/ui/界面构建.h"

namespace content {
namespace {

using namespace 界面;

constexpr eng::Color k行底{0.18f, 0.20f, 0.24f, 1};
constexpr eng::Color k输入框{0.92f, 0.93f, 0.95f, 1};
// Used by the row, the head and the grid cell alike, which keeps the headings over their columns.
constexpr eng::Vec2 k行大小{800, 28};

const 排行榜显示::平台图标 k平台图标 = {
    {发布平台::PC, "Texture/UI/操作/PC"},
    {发布平台::安卓, "Texture/UI/操作/安卓"},
};

eng::Object& 网格(eng::Object& parent, const char* name, eng::Vec2 pos, eng::Vec2 size, eng::Vec2 cell, int columns) {
  eng::Object& o = 矩形(parent, name, 中心, pos, size);
  auto* l = o.add<eng::UiLayout>();
  l->kind = eng::LayoutKind::Grid;
  l->cell_size = cell;
  l->columns = columns;
  l->spacing = {8, 2};
  return o;
}

/// The model row: a button with rank, name, score, play time, vehicle and platform.
void 模板行(eng::Object& 列表) {
  eng::Object& r = 按钮(列表, "行", "", 中心, {0, 0}, k行大小, nullptr, k行底, 20).object();
  // The row has named fields of its own, so the label that 按钮 brings along is removed.
  if (eng::Object* t = r.find_child("Text")) eng::destroy(t);
  文字(r, "排名", "", 左, {40, 0}, {70, 28}, 20, 颜色::标题);
  文字(r, "名称", "", 左, {250, 0}, {320, 28}, 20, 颜色::文字, eng::TextAlign::Left);
  文字(r, "积分", "", 左, {480, 0}, {120, 28}, 20);
  文字(r, "游戏时间", "", 左, {620, 0}, {150, 28}, 20, 颜色::提示);
  // Both icons let the pointer through, so a press on them counts for the row's button.
  图片(r, "载具", 左, {725, 0}, {26, 26}, {1, 1, 1, 1}).raycast_target = false;
  图片(r, "操作", 左, {765, 0}, {26, 26}, {1, 1, 1, 1}).raycast_target = false;
  r.set_active(false);
}

/// The column heads above the rows of one column.
void 表头(eng::Object& parent, eng::Vec2 pos) {
  // The offsets 40, 250, 480 and 620 repeat those in 模板行 and have to change together with them.
  // The two picture columns have no heading.
  eng::Object& h = 矩形(parent, "表头", 中心, pos, k行大小);
  文字(h, "排名", "排名", 左, {40, 0}, {70, 28}, 20, 颜色::提示);
  文字(h, "名称", "名称", 左, {250, 0}, {320, 28}, 20, 颜色::提示, eng::TextAlign::Left);
  文字(h, "积分", "积分", 左, {480, 0}, {120, 28}, 20, 颜色::提示);
  文字(h, "游戏时间", "游戏时间", 左, {620, 0}, {150, 28}, 20, 颜色::提示);
}

// Plain pointers to objects just built, which the placing functions turn into references at once.
// 详细窗口 fills them by position, so the member order must match its return statement.
struct 详细引用 {
  eng::Object* 窗口;
  eng::Object* 被动道具;
  eng::Object* 主武器;
  eng::Object* 僚机武器;
};

/// The detail window over the list, closed.
详细引用 详细窗口(eng::Object& 面板, std::function<void()> 关闭) {
  eng::Object& w = 图片(面板, "详细内容", 中心, {0, -20}, {1100, 760}, {0.09f, 0.10f, 0.13f, 0.98f}).object();
  文字(w, "名称", "", 上, {-200, -60}, {500, 60}, 40, 颜色::标题, eng::TextAlign::Left);
  文字(w, "分数", "", 上, {220, -60}, {220, 60}, 36);
  文字(w, "游戏时间", "", 上, {420, -60}, {200, 60}, 30, 颜色::提示);
  图片(w, "载具", 左上, {80, -150}, {100, 100}, {1, 1, 1, 1});
  图片(w, "操作", 左上, {80, -240}, {50, 50}, {1, 1, 1, 1});
  文字(w, "被动道具标签", "被动道具", 上, {-300, -130}, {300, 40}, 26, 颜色::提示);
  // Eight columns of 90 with gaps of 8 take 776 of the 800 width, and two rows of 100 take 202 of
  // 220, so 16 items fit.
  eng::Object& items = 网格(w, "被动道具列表", {0, 120}, {800, 220}, {90, 100}, 8);
  {
    eng::Object& e = 图片(items, "项", 中心, {0, 0}, {90, 100}, k行底).object();
    图片(e, "Image", 上, {0, -40}, {70, 70}, {1, 1, 1, 1});
    文字(e, "数量", "", 下, {0, 14}, {90, 26}, 20, 颜色::标题);
    e.set_active(false);
  }
  文字(w, "主武器标签", "主武器", 中心, {-300, -30}, {300, 40}, 26, 颜色::提示);
  文字(w, "僚机武器标签", "僚机武器", 中心, {-300, -200}, {300, 40}, 26, 颜色::提示);
  // The written return type matters: left to deduction, the lambda would return the object by
  // value instead of a reference to it.
  auto 武器列表 = [&](const char* name, float y) -> eng::Object& {
    // Four cells of 210 with three gaps take 864 of 900, and two rows take 110 of 120, so eight
    // weapons fit.
    eng::Object& l = 网格(w, name, {60, y}, {900, 120}, {210, 54}, 4);
    eng::Object& e = 图片(l, "项", 中心, {0, 0}, {210, 54}, k行底).object();
    图片(e, "Image", 左, {30, 0}, {46, 46}, {1, 1, 1, 1});
    文字(e, "Text", "", 左, {130, 0}, {140, 50}, 22);
    e.set_active(false);
    return l;
  };
  eng::Object& main = 武器列表("主武器列表", -100);
  eng::Object& wing = 武器列表("僚机武器列表", -270);
  按钮(w, "关闭", "关闭", 右下, {-120, 50}, {180, 70}, std::move(关闭), 颜色::按钮_次要, 30);
  w.set_active(false);
  return {&w, &items, &main, &wing};
}

/// The root carrying a panel component (always active) and its visible part "面板".
eng::Object& 面板根(eng::Object& 画布, const char* name, const char* title, eng::Object*& 面板) {
  eng::Object& root = 矩形(画布, name, 中心, {0, 0}, {1920, 1080});
  // The caller must activate the root once its component is wired; until then the page cannot run.
  root.set_active(false);
  root.add<eng::Animator>()->update_mode = eng::Animator::UpdateMode::Unscaled;
  // Modal over the menu: a dark layer far beyond the screen, then the opaque box.
  面板 = &图片(root, "面板", 中心, {0, 0}, {1760, 1000}, eng::Color{0, 0, 0, 0}).object();
  图片(*面板, "遮罩", 中心, {0, 0}, {8000, 8000}, eng::Color{0, 0, 0, 0.6f});
  图片(*面板, "底", 中心, {0, 0}, {1760, 1000}, 颜色::面板).raycast_target = false;
  文字(*面板, "标题", title, 上, {0, -50}, {600, 80}, 52, 颜色::标题);
  面板->set_active(false);
  return root;
}

/// The rows: two columns of 25 below their heads.
eng::Object& 行列表(eng::Object& 面板) {
  表头(面板, {-408, 330});
  表头(面板, {408, 330});
  // 25 rows of 28 with gaps of 2 take 748 of the 750 height, and two columns of 800 with a gap of
  // 8 take 1608 of 1616.
  eng::Object& list = 网格(面板, "列表", {0, -60}, {1616, 750}, k行大小, 2);
  模板行(list);
  return list;
}

}  // namespace

void 放置排行榜(eng::Object& 画布) {
  eng::Object* 面板 = nullptr;
  eng::Object& root = 面板根(画布, "排行榜", "排行榜", 面板);
  auto* p = root.add<排行榜>();
  eng::Ref<排行榜> self(p);
  p->排行榜窗口 = eng::Ref<eng::Animator>(root.get<eng::Animator>());
  p->面板 = 面板->ref();
  p->操作图标 = k平台图标;

  struct 模式键 {
    const char* 名;
    void (排行榜::*按)(eng::UiButton*);
  };
  const 模式键 modes[] = {{"无尽模式", &排行榜::按钮_无尽模式},
                          {"防御模式", &排行榜::按钮_防御模式},
                          {"无尽梦魇", &排行榜::按钮_无尽梦魇}};
  // Left edge of the next mode button. With 200 wide buttons and steps of 220 the centres fall at
  // 220, 440 and 660, leaving gaps of 20.
  float x = 120;
  for (const 模式键& m : modes) {
    // Built without an action because the handler needs a reference to the button itself, which
    // exists only after this call.
    eng::UiButton& b = 按钮(*面板, m.名, m.名, 左上, {x + 100, -50}, {200, 64}, nullptr, 颜色::按钮, 30);
    // The member pointer is copied into the lambda, as modes is gone by the time of a click.
    b.on_click.add(p, &b, [self, 按 = m.按, bref = eng::Ref<eng::UiButton>(&b)] {
      if (排行榜* q = self.get()) (q->*按)(bref.get());
    });
    p->模式按钮组.push_back(eng::Ref<eng::UiButton>(&b));
    // The panel opens on the endless nightmare.
    if (m.按 == &排行榜::按钮_无尽梦魇) b.interactable = false;
    x += 220;
  }
  eng::Object& dd = 图片(*面板, "载具选择", 右上, {-420, -50}, {320, 64}, k输入框).object();
  auto* d = dd.add<eng::UiDropdown>();
  d->font_size = 26;
  d->on_changed.add(p, d, [self](int i) {
    if (排行榜* q = self.get()) q->按钮_选择载具(i);
  });
  p->载具选择 = eng::Ref<eng::UiDropdown>(d);
  按钮(*面板, "关闭", "关闭", 右上, {-120, -50}, {180, 64}, [self] {
    if (排行榜* q = self.get()) q->关闭();
  }, 颜色::按钮_次要, 30);

  p->排行榜列表 = 行列表(*面板).ref();
  // Comes after the rows, as does the retry button, so both draw over them; they start hidden.
  eng::Object& 载入 = 文字(*面板, "加载中", "加载中…", 中心, {0, 0}, {600, 80}, 40, 颜色::标题).object();
  载入.set_active(false);
  p->载入中 = 载入.ref();
  auto& 重试 = 按钮(*面板, "重试", "重试", 中心, {0, -100}, {220, 72}, [self] {
    if (排行榜* q = self.get()) q->按钮_重试();
  }, 颜色::按钮, 30);
  重试.object().set_active(false);
  p->重试按钮 = 重试.object().ref();

  // Built last so that it covers the rows, the loading text and the retry button.
  详细引用 w = 详细窗口(*面板, [self] {
    if (排行榜* q = self.get()) q->关闭详细菜单();
  });
  p->详细内容显示窗口 = w.窗口->ref();
  p->被动道具列表 = w.被动道具->ref();
  p->主武器列表 = w.主武器->ref();
  p->僚机武器列表 = w.僚机武器->ref();
  root.set_active(true);
}

// The same frame, rows and detail window as the leaderboard, without mode buttons, vehicle choice,
// loading text or retry.
void 放置个人战绩(eng::Object& 画布) {
  eng::Object* 面板 = nullptr;
  eng::Object& root = 面板根(画布, "个人战绩", "个人战绩", 面板);
  auto* p = root.add<个人战绩>();
  eng::Ref<个人战绩> self(p);
  p->排行榜窗口 = eng::Ref<eng::Animator>(root.get<eng::Animator>());
  p->面板 = 面板->ref();
  p->操作图标 = k平台图标;
  按钮(*面板, "关闭", "关闭", 右上, {-120, -50}, {180, 64}, [self] {
    if (个人战绩* q = self.get()) q->关闭();
  }, 颜色::按钮_次要, 30);
  p->排行榜列表 = 行列表(*面板).ref();
  详细引用 w = 详细窗口(*面板, [self] {
    if (个人战绩* q = self.get()) q->关闭详细菜单();
  });
  p->详细内容显示窗口 = w.窗口->ref();
  p->被动道具列表 = w.被动道具->ref();
  p->主武器列表 = w.主武器->ref();
  p->僚机武器列表 = w.僚机武器->ref();
  root.set_active(true);
}

// With no live page in 脚本 this does nothing but log a warning; 打开个人战绩 works the same way.
void 打开排行榜() {
  if (排行榜* p = 排行榜::脚本.get()) p->显示排行榜();
  else eng::log_warning("打开排行榜: 没有排行榜");
}

void 打开个人战绩() {
  if (个人战绩* p = 个人战绩::脚本.get()) p->显示排名();
  else eng::log_warning("打开个人战绩: 没有个人战绩面板");
}

eng::Object& 放置提交战绩(eng::Object& 死亡面板) {
  // The component sits on the panel, which stays active while closed, so it times the
  // run from the scene's start; the window shows when the run ends.
  auto* s = 死亡面板.add<提交战绩>();
  eng::Ref<提交战绩> self(s);
  eng::Object& w = 矩形(死亡面板, "刷新记录窗口", 右, {-240, 10}, {420, 300});
  s->刷新记录窗口 = w.ref();
  s->分数text = eng::Ref<eng::UiText>(&文字(w, "分数", "", 上, {0, -30}, {400, 56}, 36, 颜色::标题));
  eng::Object& 框 = 图片(w, "输入名称", 中心, {0, 10}, {380, 64}, k输入框).object();
  auto* f = 框.add<eng::UiInputField>();
  f->font_size = 30;
  // The limit comes from 排行榜显示, so the field follows that constant.
  f->char_limit = 排行榜显示::名称上限;
  f->placeholder = "输入名称";
  s->输入名称 = eng::Ref<eng::UiInputField>(f);
  eng::UiButton& b = 按钮(w, "提交", "提交", 下, {0, 45}, {300, 80}, nullptr, 颜色::按钮, 34);
  b.on_click.add(s, s, [self] {
    if (提交战绩* q = self.get()) q->提交成绩();
  });
  s->提交按钮 = eng::Ref<eng::UiButton>(&b);
  // Hides the entry window but not the death panel, whose component keeps the reference needed to
  // show it.
  w.set_active(false);
  return w;
}

// Calls static functions, so it needs neither page nor death panel to be placed.
void 注册排行榜回复() {
  排行榜::注册回复();
  提交战绩::注册回复();
}

}  // namespace content
