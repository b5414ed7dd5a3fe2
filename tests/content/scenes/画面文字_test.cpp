// Every screen a player meets, at the three window sizes the settings offer:
// the text a screen shows stays inside the window and no two labels of it
// overlap. The boxes the layout gives are larger than their text, so a label
// is measured as the text the backend would draw, placed in its box by its
// alignment.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/ui_canvas.h"
#include "engine/core/ui_widgets.h"
#include "engine/headless/headless_app.h"
#include "game/core/游戏设置.h"
#include "game/player/加载机型.h"
#include "game/player/技能按钮.h"
#include "game/player/技能列表.h"
#include "game/player/玩家状态.h"
#include "game/achievements/成就系统.h"
#include "game/ui/UI管理.h"
#include "game/ui/成就面板.h"
#include "game/ui/online/排行榜.h"
#include "game/ui/选择机型.h"
#include "game/ui/选择机型皮肤.h"
#include "tests/game/core/运行重置守卫.h"

namespace {

struct 文字框 {
  const eng::Object* 物体;
  std::string 文本;
  eng::ScreenRect 框;
};

bool 祖先(const eng::Object* a, const eng::Object* b) {
  for (const eng::Object* p = b->parent(); p; p = p->parent())
    if (p == a) return true;
  return false;
}

// The rectangle the label's text covers, in screen pixels.
eng::ScreenRect 文字范围(const eng::UiText& t) {
  const eng::UiRect* r = t.object().get<eng::UiRect>();
  const eng::ScreenRect box = r->screen_rect();
  const eng::Vec2 ref = r->rect_size();
  const float sx = ref.x != 0 ? box.w / ref.x : 1, sy = ref.y != 0 ? box.h / ref.y : 1;
  eng::Vec2 want = t.preferred_size();
  float w = want.x * sx, h = want.y * sy;
  if (t.wrap && w > box.w && box.w > 0) {
    // Broken into lines inside the box.
    h *= std::ceil(w / box.w);
    w = box.w;
  }
  w = std::min(w, box.w);
  h = std::min(h, box.h + 0.5f);
  float x = box.x, y = box.y;
  if (t.align == eng::TextAlign::Center) x += (box.w - w) / 2;
  if (t.align == eng::TextAlign::Right) x += box.w - w;
  if (t.valign == eng::TextVAlign::Middle) y += (box.h - h) / 2;
  if (t.valign == eng::TextVAlign::Top) y += box.h - h;
  return {x, y, w, h};
}

bool 可见(const eng::Object& o) { return o.active_in_hierarchy() && eng::ui::groups_of(o).alpha > 0.05f; }

bool 包含(const eng::ScreenRect& 外, const eng::ScreenRect& 内) {
  return 内.x >= 外.x - 0.5f && 内.y >= 外.y - 0.5f && 内.x + 内.w <= 外.x + 外.w + 0.5f &&
         内.y + 内.h <= 外.y + 外.h + 0.5f;
}

// Every object under root in drawing order (a parent before its children, children in order).
void 先序(const eng::Object& o, std::vector<const eng::Object*>& out) {
  out.push_back(&o);
  for (const auto& c : o.children())
    if (const eng::Object* ch = c.get()) 先序(*ch, out);
}

// The labels under root that a player can see: shown, on screen, and not under an
// opaque picture drawn after them (a panel over the menu, a window over a board).
std::vector<文字框> 可见文字(const eng::Object& root, float W, float H) {
  std::vector<const eng::Object*> 次序;
  先序(root, 次序);
  std::vector<eng::UiText*> all;
  root.get_all_in_children(all);
  std::vector<文字框> out;
  auto 被盖住 = [&](const eng::Object& o, const eng::ScreenRect& r) {
    bool 之后 = false;
    for (const eng::Object* x : 次序) {
      if (x == &o) {
        之后 = true;
        continue;
      }
      if (!之后 || 祖先(x, &o)) continue;
      const eng::UiImage* img = x->get<eng::UiImage>();
      if (!img || !img->enabled() || img->color.a < 0.99f || !可见(*x)) continue;
      if (包含(x->get<eng::UiRect>()->screen_rect(), r)) return true;
    }
    return false;
  };
  for (eng::UiText* t : all) {
    const eng::Object& o = t->object();
    if (!o.active_in_hierarchy() || !t->enabled() || t->text.empty() || t->color.a <= 0.05f) continue;
    if (eng::ui::groups_of(o).alpha <= 0.05f) continue;
    const eng::ScreenRect r = 文字范围(*t);
    if (r.w < 1 || r.h < 1) continue;  // a closed (scaled-away) panel
    // Parked off screen: hidden on purpose.
    if (r.x >= W || r.y >= H || r.x + r.w <= 0 || r.y + r.h <= 0) continue;
    if (被盖住(o, r)) continue;
    out.push_back({&o, t->text, r});
  }
  return out;
}

struct 画面文字 : ::testing::Test {
  运行重置守卫 守卫;
  eng::HeadlessApp app;
  eng::Engine& e = app.engine();
  画面文字() {
    content::RunSettings rs;
    rs.offline = true;
    content::apply_run_settings(rs);
    content::register_all();
  }
  ~画面文字() override { content::apply_run_settings({}); }

  void 设窗口(int w, int h) {
    app.platform().set_resolution(w, h, false);
    app.run_frames(2);
  }
  void 检查(const char* 画面, const char* 根路径, int w, int h) {
    SCOPED_TRACE(std::string(画面) + " " + std::to_string(w) + "x" + std::to_string(h));
    const eng::Object* root = e.find(根路径);
    ASSERT_NE(root, nullptr) << 根路径;
    const auto 文字 = 可见文字(*root, float(w), float(h));
    EXPECT_FALSE(文字.empty()) << "the screen shows something";
    for (const 文字框& a : 文字) {
      EXPECT_GE(a.框.x, -0.5f) << a.文本;
      EXPECT_GE(a.框.y, -0.5f) << a.文本;
      EXPECT_LE(a.框.x + a.框.w, w + 0.5f) << a.文本;
      EXPECT_LE(a.框.y + a.框.h, h + 0.5f) << a.文本;
    }
    for (size_t i = 0; i < 文字.size(); ++i)
      for (size_t j = i + 1; j < 文字.size(); ++j) {
        const 文字框 &a = 文字[i], &b = 文字[j];
        if (祖先(a.物体, b.物体) || 祖先(b.物体, a.物体)) continue;
        const float ox = std::min(a.框.x + a.框.w, b.框.x + b.框.w) - std::max(a.框.x, b.框.x);
        const float oy = std::min(a.框.y + a.框.h, b.框.y + b.框.h) - std::max(a.框.y, b.框.y);
        EXPECT_FALSE(ox > 1 && oy > 1) << "\"" << a.文本 << "\" overlaps \"" << b.文本 << "\"";
      }
  }
  /// No label of one screen lies on a label of another drawn with it (a pop-up over the HUD).
  void 检查互不遮挡(const char* 画面, const char* 根甲, const char* 根乙, int w, int h) {
    SCOPED_TRACE(std::string(画面) + " " + std::to_string(w) + "x" + std::to_string(h));
    const eng::Object* a = e.find(根甲);
    const eng::Object* b = e.find(根乙);
    ASSERT_TRUE(a && b);
    for (const 文字框& x : 可见文字(*a, float(w), float(h)))
      for (const 文字框& y : 可见文字(*b, float(w), float(h))) {
        const float ox = std::min(x.框.x + x.框.w, y.框.x + y.框.w) - std::max(x.框.x, y.框.x);
        const float oy = std::min(x.框.y + x.框.h, y.框.y + y.框.h) - std::max(x.框.y, y.框.y);
        EXPECT_FALSE(ox > 1 && oy > 1) << "\"" << x.文本 << "\" overlaps \"" << y.文本 << "\"";
      }
  }
  void 到主菜单() {
    ASSERT_TRUE(e.load_scene(0));
    for (int i = 0; i < 100 && e.scene_index() != 1; ++i) app.run_frames(1);
    ASSERT_EQ(e.scene_name(), "主菜单");
    app.run_frames(2);
  }
  void 等面板() { app.run_seconds(0.5); }
};

// The three sizes the settings offer, and two a player may drag a window to.
const std::pair<int, int> k窗口[] = {{800, 480}, {1280, 720}, {1920, 1080}, {1024, 768}, {2560, 1080}};

TEST_F(画面文字, TheMenuScreensKeepTheirTextInsideAndApart) {
  到主菜单();
  for (auto [w, h] : k窗口) {
    设窗口(w, h);
    检查("main menu", "Canvas", w, h);

    e.find("Canvas/模式选择/模式2")->get<eng::UiButton>()->click();
    等面板();
    检查("vehicle panel", "Canvas/选择机型/面板", w, h);
    选择机型皮肤::脚本->打开UI(1);
    等面板();
    检查("variant panel", "Canvas/选择机型皮肤/面板", w, h);
    选择机型皮肤::脚本->按钮_返回();
    等面板();
    加载与选择机型::脚本->按钮_返回();
    UI管理::关闭UI界面();
    等面板();
    检查("main menu again", "Canvas", w, h);

    e.find("Canvas/设置")->get<eng::UiButton>()->click();
    等面板();
    检查("settings", "Canvas/设置菜单", w, h);
    UI管理::关闭UI界面();
    等面板();

    e.find("Canvas/说明书")->get<eng::UiButton>()->click();
    for (const char* 组 : {"0", "1", "2", "3"}) {
      e.find(std::string("说明书画布/游戏说明书/组列表/") + 组)->get<eng::UiButton>()->click();
      app.run_frames(2);
      检查((std::string("manual ") + 组).c_str(), "说明书画布/游戏说明书", w, h);
    }
    e.find("说明书画布/游戏说明书/关闭")->get<eng::UiButton>()->click();

    排行榜::脚本->显示排行榜();
    等面板();
    检查("leaderboard", "Canvas/排行榜/面板", w, h);
    排行榜::脚本->关闭();
    等面板();

    // One achievement earned, three not.
    if (成就系统* 成就 = 成就系统::脚本.get()) 成就->完成成就(成就类::成就名称类型::冠军);
    e.find("Canvas/成就")->get<eng::UiButton>()->click();
    等面板();
    检查("achievements", "Canvas/成就面板/面板", w, h);
    成就面板::脚本->关闭();
    等面板();
  }
}

TEST_F(画面文字, TheRunScreensKeepTheirTextInsideAndApart) {
  到主菜单();
  e.find("Canvas/模式选择/模式2")->get<eng::UiButton>()->click();
  选择机型皮肤::脚本->打开UI(201);
  选择机型皮肤::脚本->开始游戏();
  for (int i = 0; i < 100 && e.scene_name() != "无尽模式"; ++i) app.run_frames(1);
  ASSERT_EQ(e.scene_name(), "无尽模式");
  app.run_seconds(1);
  // The vehicle's skill button is on the HUD with its key, cost and charges.
  ASSERT_FALSE(技能列表::技能按键.empty());
  ASSERT_TRUE(技能列表::技能按键[0]->active_in_hierarchy());
  EXPECT_EQ(技能列表::技能按键[0]->get<技能按钮>()->text按键显示->text, "Space");
  for (auto [w, h] : k窗口) {
    设窗口(w, h);
    检查("run HUD", "Canvas/UI/状态显示", w, h);
    UI管理* m = UI管理::脚本.get();
    ASSERT_NE(m, nullptr);
    UI管理::打开UI界面(m->游戏内容界面.get());
    等面板();
    检查("management mode", "Canvas/UI/界面", w, h);
    UI管理::关闭UI界面();
    等面板();
  }
  // An achievement earned in the run: its pop-up, inside the window and off the HUD's labels.
  ASSERT_NE(成就系统::脚本.get(), nullptr);
  成就系统::脚本->完成成就(成就类::成就名称类型::成就_奔跑吧风暴雨燕);
  for (auto [w, h] : k窗口) {
    设窗口(w, h);
    检查("achievement pop-up", "成就画布", w, h);
    检查互不遮挡("achievement pop-up over the run", "成就画布", "Canvas", w, h);
  }
  玩家状态::生命变化_最终(伤害参数类(999999, 伤害参数类型::腐蚀伤害, {}, {}, {}, 阵营::Player, {}));
  等面板();
  for (auto [w, h] : k窗口) {
    设窗口(w, h);
    检查("death panel", "Canvas/死亡菜单", w, h);
  }
}

TEST_F(画面文字, TheTestSceneKeepsItsHelpClearOfTheHud) {
  到主菜单();
  e.find("Canvas/模式选择/模式4")->get<eng::UiButton>()->click();
  选择机型皮肤::脚本->打开UI(加载机型::加载机型ID);
  选择机型皮肤::脚本->开始游戏();
  for (int i = 0; i < 100 && e.scene_name() != "测试模式"; ++i) app.run_frames(1);
  ASSERT_EQ(e.scene_name(), "测试模式");
  app.run_seconds(1);
  for (auto [w, h] : k窗口) {
    设窗口(w, h);
    检查("test scene", "Canvas", w, h);
  }
  // The debug panel's item page, on its first and its last page.
  eng::Object* 面板 = e.find("Canvas/调试界面");
  ASSERT_NE(面板, nullptr);
  面板->find_child("道具页")->get<eng::UiButton>()->click();
  for (const char* 翻 : {"下一页", "上一页", "上一页"}) {
    app.run_frames(1);
    for (auto [w, h] : k窗口) {
      设窗口(w, h);
      检查((std::string("test scene items after ") + 翻).c_str(), "Canvas", w, h);
    }
    面板->find_child(翻)->get<eng::UiButton>()->click();
  }
}

}  // namespace
