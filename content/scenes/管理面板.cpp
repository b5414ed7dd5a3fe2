#include "content/scenes/管理面板.h"

#include <string>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "game/ui/商店面板.h"
#include "game/ui/武器列表.h"
#include "game/ui/界面构建.h"
#include "game/ui/装载武器界面切换.h"
#include "game/ui/道具升级菜单.h"

namespace content {
namespace {

using namespace 界面;

// Opaque blocks: the battlefield behind them must not make the text hard to read.
constexpr eng::Color k栏{0.10f, 0.11f, 0.14f, 1};
constexpr eng::Color k格{0.17f, 0.19f, 0.24f, 1};
constexpr eng::Color k图标底{0.07f, 0.08f, 0.10f, 1};
constexpr eng::Color k价格色{1.0f, 0.84f, 0.35f, 1};
constexpr eng::Color k生命色{0.86f, 0.22f, 0.20f, 1};
constexpr eng::Color k能量色{0.10f, 0.78f, 0.90f, 1};
constexpr eng::Color k进度色{0.16f, 0.42f, 0.22f, 1};

// The columns run from below the mode bar (90) to above the hint bar (90).
constexpr float k列高 = 880;
// Hung from the top, under the mode bar, so a window taller than 16:9 leaves its
// extra room below them and the HUD's status block stays covered.
constexpr float k列Y = -(100 + k列高 / 2);
constexpr eng::Vec2 k左列{580, k列高};
constexpr eng::Vec2 k右列{660, k列高};
constexpr float k边距 = 10;

eng::UiImage& 底(eng::Object& 父, const std::string& 名称, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                 eng::Color c) {
  return 图片(父, 名称, anchor, pos, size, c);
}

eng::UiImage& 图(eng::Object& 父, const std::string& 名称, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                 eng::Color c) {
  eng::UiImage& img = 图片(父, 名称, anchor, pos, size, c);
  img.raycast_target = false;
  return img;
}

/// An image that only shows: the pointer goes through to the button below.
eng::UiImage& 图示(eng::Object& 父, const std::string& 名称, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                   eng::Color c = {1, 1, 1, 1}) {
  eng::UiImage& img = 图片(父, 名称, anchor, pos, size, c);
  img.raycast_target = false;
  img.preserve_aspect = true;
  return img;
}

/// An icon well: a dark square (so a missing picture still leaves its place) and the icon "图标".
eng::UiImage& 图标格(eng::Object& 父, eng::Vec2 anchor, eng::Vec2 pos, float 边, const char* 名称 = "图标") {
  图(父, std::string(名称) + "底", anchor, pos, {边, 边}, k图标底);
  // Clear until a picture is set: an empty well, never a white square.
  return 图示(父, 名称, anchor, pos, {边 - 8, 边 - 8}, {1, 1, 1, 0});
}

eng::Animator& 开关动画(eng::Object& o) {
  auto* a = o.add<eng::Animator>();
  a->update_mode = eng::Animator::UpdateMode::Unscaled;
  a->set_controller<eng::PanelController>().parameter = "激活";
  return *a;
}

// ---- the weapon list ----

void 放置武器列表(eng::Object& 界) {
  eng::Object& 面板 = 底(界, "武器列表", 左上, {k边距 + k左列.x / 2, k列Y}, k左列, k栏).object();
  文字(面板, "标题", "武器列表", 左上, {120, -40}, {220, 56}, 40, 颜色::标题, eng::TextAlign::Left);
  文字(面板, "数量标签", "持有", 右上, {-150, -40}, {80, 40}, 26, 颜色::提示, eng::TextAlign::Right);
  eng::UiText& 数量 = 文字(面板, "武器数量", "0", 右上, {-60, -40}, {90, 44}, 32, 颜色::文字, eng::TextAlign::Left);
  eng::UiText& 提示 = 文字(面板, "用途提示", "", 左上, {k左列.x / 2, -90}, {k左列.x - 40, 36}, 24, 颜色::提示);

  // Two columns of entries, ten to a page.
  eng::Object& 内容 = 界面::矩形(面板, "内容列表", 上, {0, -440}, {556, 660});
  auto* 格 = 内容.add<eng::UiLayout>();
  格->kind = eng::LayoutKind::Grid;
  格->cell_size = {272, 124};
  格->columns = 2;
  格->spacing = {12, 10};
  eng::Object& 项 = 底(内容, "项", 左上, {136, -62}, {272, 124}, k格).object();
  项.add<eng::UiButton>();
  图标格(项, 左, {54, 0}, 92);
  文字(项, "名称", "", 左上, {190, -26}, {168, 34}, 22, 颜色::文字, eng::TextAlign::Left);
  文字(项, "描述", "", 左上, {190, -58}, {168, 28}, 18, 颜色::提示, eng::TextAlign::Left);
  文字(项, "材料", "", 左下, {160, 22}, {108, 30}, 22, k价格色, eng::TextAlign::Left);
  文字(项, "数量", "", 右下, {-36, 22}, {64, 32}, 26, 颜色::文字, eng::TextAlign::Right);
  项.set_active(false);

  auto* l = 面板.add<武器列表>();
  l->内容列表 = 内容.ref();
  l->武器数量 = 数量.object().ref();
  l->道具数量 = 数量.object().ref();
  l->用途提示 = 提示.object().ref();
  l->每页数量 = 10;
  l->anim = eng::Ref<eng::Animator>(&开关动画(面板));
  eng::Ref<武器列表> self(l);
  按钮(面板, "上一页", "上一页", 左下, {110, 50}, {180, 64}, [self] {
    if (武器列表* x = self.get()) x->上一页();
  }, 颜色::按钮_次要, 28);
  l->页码 = 文字(面板, "页码", "1/1", 下, {0, 50}, {140, 50}, 28).object().ref();
  按钮(面板, "下一页", "下一页", 右下, {-110, 50}, {180, 64}, [self] {
    if (武器列表* x = self.get()) x->下一页();
  }, 颜色::按钮_次要, 28);

  // The discard window opens beside the list at the height of the entry pressed.
  eng::Object& 窗 = 底(界, "丢弃窗口", 左, {k边距 + k左列.x + 190, 0}, {360, 300}, k栏).object();
  eng::UiText& 名 = 文字(窗, "名称", "", 上, {0, -55}, {320, 80}, 26, 颜色::文字);
  名.wrap = true;
  按钮(窗, "丢弃一个", "出售一个", 上, {0, -130}, {300, 60}, [self] {
    if (武器列表* x = self.get()) x->按钮_丢弃一个();
  }, 颜色::按钮, 28);
  按钮(窗, "丢弃全部", "全部出售", 上, {0, -200}, {300, 60}, [self] {
    if (武器列表* x = self.get()) x->按钮_丢弃全部();
  }, eng::Color{0.62f, 0.22f, 0.22f, 1}, 28);
  按钮(窗, "取消", "取消", 上, {0, -262}, {300, 50}, [self] {
    if (武器列表* x = self.get()) x->按钮_取消丢弃();
  }, 颜色::按钮_次要, 26);
  窗.set_active(false);
  l->丢弃窗口 = 窗.ref();
}

// ---- the vehicle switcher ----

eng::Object& 状态条(eng::Object& 父, const char* 名称, const char* 标签, float y, eng::Color c) {
  eng::Object& row = 界面::矩形(父, 名称, 右, {-95, y}, {170, 30});
  文字(row, "标签", 标签, 左, {-26, 0}, {48, 30}, 20, 颜色::提示, eng::TextAlign::Right);
  图(row, "底", 中心, {0, 0}, {170, 30}, k图标底);
  eng::UiImage& fill = 图(row, "Image", 中心, {0, 0}, {170, 30}, c);
  fill.fill = eng::UiImage::Fill::Horizontal;
  文字(row, "Text", "0/0", 中心, {0, 0}, {170, 30}, 20);
  return row;
}

// Narrow enough for the gap between the columns on a 5:3 screen (1800 reference pixels wide).
constexpr eng::Vec2 k切换条{500, 130};

void 放置载具切换(eng::Object& 界) {
  // A little left of the middle: centred in the gap between the columns on every width.
  eng::Object& 条 = 底(界, "装载武器界面切换", 上, {-40, -160}, k切换条, k栏).object();
  eng::Object& 内容 = eng::create("内容", &条);
  内容.add<eng::UiRect>()->stretch();
  auto* s = 条.add<装载武器界面切换>();
  eng::Ref<装载武器界面切换> self(s);
  s->左按钮 = 按钮(内容, "左按钮", "<", 左, {35, 0}, {50, 90}, [self] {
                if (装载武器界面切换* x = self.get()) x->按下_左按钮();
              }, 颜色::按钮_次要, 36).object().ref();
  s->图标 = 图标格(内容, 左, {110, 0}, 84).object().ref();
  s->文本 = 文字(内容, "文本", "1/1", 左, {185, 0}, {60, 40}, 26).object().ref();
  s->右按钮 = 按钮(内容, "右按钮", ">", 左, {245, 0}, {50, 90}, [self] {
                if (装载武器界面切换* x = self.get()) x->按下_右按钮();
              }, 颜色::按钮_次要, 36).object().ref();
  eng::Object& 状态 = 界面::矩形(内容, "载具状态显示", 中心, {0, 0}, k切换条);
  状态条(状态, "血量", "生命", 28, k生命色);
  eng::Object& 能量 = 状态条(状态, "能量", "能量", -18, k能量色);
  文字(能量, "生成", "+0", 下, {50, -14}, {70, 22}, 18, k能量色, eng::TextAlign::Right);
  s->载具状态UI = 状态.ref();
  s->内容 = 内容.ref();
  内容.set_active(false);
}

// ---- the merge menu ----

void 放置合成菜单(eng::Object& 列) {
  eng::Object& 面板 = 底(列, "道具升级菜单", 上, {0, -85 - 390}, {k右列.x - 20, 780}, k栏).object();
  文字(面板, "说明", "选择目标, 再选材料; 合成消耗材料", 上, {0, -30}, {600, 36}, 24, 颜色::提示);
  文字(面板, "目标标签", "目标", 上, {-170, -75}, {150, 34}, 26, 颜色::标题);
  文字(面板, "结果标签", "结果", 上, {170, -75}, {150, 34}, 26, 颜色::标题);

  eng::Object& 目标 = 底(面板, "目标槽", 上, {-170, -175}, {160, 160}, k格).object();
  目标.add<eng::UiButton>();
  图标格(目标, 中心, {0, 0}, 140);
  文字(面板, "箭头", "→", 上, {0, -175}, {80, 80}, 60, 颜色::标题);

  eng::Object& 描述 = 底(面板, "描述", 上, {170, -175}, {160, 160}, k格).object();
  图标格(描述, 中心, {0, 0}, 140);
  文字(描述, "名称", "", 下, {0, -28}, {320, 40}, 30, 颜色::文字);
  eng::UiText& 说明 = 文字(描述, "描述", "", 下, {-170, -80}, {600, 56}, 22, 颜色::提示);
  说明.wrap = true;

  文字(面板, "材料标签", "材料 (点击此处添加, 点击材料移除)", 上, {0, -395}, {600, 34}, 24, 颜色::标题);
  eng::Object& 材料 = 底(面板, "材料槽", 上, {0, -490}, {600, 140}, k格).object();
  材料.add<eng::UiButton>();
  auto* 行 = 材料.add<eng::UiLayout>();
  行->kind = eng::LayoutKind::Horizontal;
  行->spacing = {16, 0};
  行->align = eng::LayoutAlign::Center;
  行->padding = {20, 20, 10, 10};

  auto* m = 面板.add<道具升级菜单>();
  eng::Ref<道具升级菜单> self(m);
  for (int i = 0; i < 4; ++i) {
    eng::Object& 槽 = 底(材料, "槽" + std::to_string(i), 左, {0, 0}, {120, 120}, k图标底).object();
    槽.add<eng::UiButton>()->on_click.add(m, &槽, [self, r = 槽.ref()] {
      if (道具升级菜单* x = self.get())
        if (eng::Object* o = r.get()) x->按钮_单个材料(*o);
    });
    图示(槽, "Image", 中心, {0, 0}, {108, 108});
    槽.set_active(false);
  }
  目标.get<eng::UiButton>()->on_click.add(m, &目标, [self] {
    if (道具升级菜单* x = self.get()) x->按钮_待升级();
  });
  材料.get<eng::UiButton>()->on_click.add(m, &材料, [self] {
    if (道具升级菜单* x = self.get()) x->按钮_材料();
  });

  eng::UiButton& 合成 = 按钮(面板, "合成", "", 下, {0, 80}, {440, 100}, [self] {
    if (道具升级菜单* x = self.get()) x->按钮_合成();
  }, 颜色::按钮_次要, 30);
  eng::Object& 概率 = 界面::矩形(合成.object(), "概率", 中心, {0, 0}, {440, 100});
  eng::UiImage& 进度 = 图(概率, "概率", 中心, {0, 0}, {440, 100}, k进度色);
  进度.fill = eng::UiImage::Fill::Horizontal;
  进度.fill_amount = 0;
  文字(概率, "Text", "不可用", 中心, {0, 0}, {440, 100}, 34);

  m->目标槽 = 目标.ref();
  m->材料槽 = 材料.ref();
  m->描述 = 描述.ref();
  m->合成 = 合成.object().ref();
  m->最大材料数 = 4;
  m->anim = eng::Ref<eng::Animator>(&开关动画(面板));
}

// ---- the shop ----

void 放置商店(eng::Object& 列) {
  eng::Object& 面板 = 底(列, "商店", 上, {0, -85 - 390}, {k右列.x - 20, 780}, k栏).object();
  auto* p = 面板.add<商店面板>();
  eng::Ref<商店面板> self(p);

  文字(面板, "材料标签", "材料", 左上, {60, -35}, {100, 40}, 26, 颜色::提示, eng::TextAlign::Left);
  p->材料数 = 文字(面板, "材料数", "0", 左上, {210, -35}, {200, 44}, 32, k价格色, eng::TextAlign::Left).object().ref();
  文字(面板, "容量标签", "货架", 右上, {-170, -35}, {100, 40}, 26, 颜色::提示, eng::TextAlign::Right);
  p->容量数 = 文字(面板, "容量数", "0/3", 右上, {-70, -35}, {90, 44}, 32, 颜色::文字, eng::TextAlign::Left).object().ref();

  // The tier odds: a coloured swatch, the tier's name and its chance.
  eng::Object& 等级 = 界面::矩形(面板, "等级行", 上, {0, -100}, {620, 70});
  auto* 横 = 等级.add<eng::UiLayout>();
  横->kind = eng::LayoutKind::Horizontal;
  横->spacing = {4, 0};
  横->align = eng::LayoutAlign::Center;
  for (int i = 0; i < 5; ++i) {
    eng::Object& 格 = 图(等级, "等级" + std::to_string(i), 左, {0, 0}, {120, 70}, k格).object();
    图(格, "颜色", 上, {0, -5}, {110, 8}, {1, 1, 1, 1});
    文字(格, "名称", "", 上, {0, -26}, {116, 28}, 22);
    文字(格, "概率", "", 下, {0, 16}, {116, 26}, 20, 颜色::提示);
  }
  p->等级行 = 等级.ref();

  // The offers: a row of cards, pressed to buy.
  eng::Object& 列表 = 界面::矩形(面板, "列表", 上, {0, -320}, {620, 340});
  auto* 网 = 列表.add<eng::UiLayout>();
  网->kind = eng::LayoutKind::Grid;
  网->cell_size = {196, 164};
  网->columns = 3;
  网->spacing = {10, 10};
  网->align = eng::LayoutAlign::Center;
  eng::Object& 卡 = 底(列表, "卡", 左上, {98, -82}, {196, 164}, {1, 1, 1, 1}).object();
  卡.add<eng::UiButton>();
  图(卡, "内底", 中心, {0, 0}, {188, 156}, k格);
  图标格(卡, 上, {0, -50}, 84);
  文字(卡, "名称", "", 下, {0, 50}, {184, 30}, 22);
  文字(卡, "材料", "", 下, {0, 20}, {184, 28}, 22, k价格色);
  p->列表 = 列表.ref();
  p->空货架提示 = 文字(面板, "空货架提示", "货架已空 · 刷新后上新货", 上, {0, -320}, {600, 50}, 30, 颜色::提示)
                      .object()
                      .ref();

  文字(面板, "出售提示", "出售: 点击左侧列表中的物品", 下, {0, 235}, {600, 34}, 24, 颜色::提示);
  struct 键 {
    const char* 名;
    const char* 文字;
    float x;
    void (商店面板::*f)();
    eng::Ref<eng::Object> 商店面板::*价格;
  };
  const 键 键组[] = {
      {"刷新", "刷新", -205, &商店面板::按钮_刷新, &商店面板::刷新价格},
      {"升级", "提升品质", 0, &商店面板::按钮_升级, &商店面板::升级价格},
      {"扩容", "扩容", 205, &商店面板::按钮_扩容, &商店面板::扩容价格},
  };
  for (const 键& k : 键组) {
    eng::UiButton& b = 按钮(面板, k.名, "", 下, {k.x, 140}, {195, 110}, [self, f = k.f] {
      if (商店面板* x = self.get()) (x->*f)();
    }, 颜色::按钮, 28);
    eng::Object& 名 = *b.object().find_child("Text");
    名.set_local_position({0, 22, 0});
    名.get<eng::UiText>()->text = k.文字;
    p->*k.价格 = 文字(b.object(), "价格", "0", 中心, {0, -24}, {180, 34}, 26, k价格色).object().ref();
  }
  eng::UiText& 不可用 = 文字(面板, "不可用提示", "此模式没有商店", 中心, {0, 0}, {600, 80}, 40, 颜色::标题);
  不可用.object().set_active(false);
  p->不可用提示 = 不可用.object().ref();
  p->anim = eng::Ref<eng::Animator>(&开关动画(面板));
}

// ---- the right column: two tabs over the merge menu and the shop ----

/// Hides the held items while the merge menu or the shop takes the column.
class 右列让位 : public eng::Comp<右列让位> {
 public:
  eng::Ref<eng::CanvasGroup> 道具;
  eng::Ref<道具升级菜单> 菜单;
  eng::Ref<商店面板> 商店;
  void on_late_frame() override {
    eng::CanvasGroup* g = 道具.get();
    if (!g) return;
    const bool 让 = (菜单 && 菜单->已打开()) || (商店 && 商店->已打开());
    g->alpha = 让 ? 0.0f : 1.0f;
    g->blocks_raycasts = g->interactable = !让;
  }
};

void 放置右列(eng::Object& 界) {
  eng::Object& 列 = 底(界, "右列", 右上, {-(k边距 + k右列.x / 2), k列Y}, k右列, k栏).object();
  // Under the held items, which take the column while neither tab is open.
  文字(列, "空提示", "选择上方的 合成升级 或 商店", 下, {0, 60}, {600, 60}, 30, 颜色::提示);
  放置合成菜单(列);
  放置商店(列);
  eng::Ref<道具升级菜单> 菜单(列.find_child("道具升级菜单")->get<道具升级菜单>());
  eng::Ref<商店面板> 商店(列.find_child("商店")->get<商店面板>());
  按钮(列, "合成页", "合成升级", 上, {-160, -45}, {300, 70}, [菜单, 商店] {
    道具升级菜单* m = 菜单.get();
    if (!m) return;
    if (m->已打开()) {
      m->关闭UI();
      return;
    }
    if (商店面板* s = 商店.get()) s->关闭();
    m->打开UI();
  }, 颜色::按钮, 32);
  按钮(列, "商店页", "商店", 上, {160, -45}, {300, 70}, [菜单, 商店] {
    商店面板* s = 商店.get();
    if (!s) return;
    if (s->已打开()) {
      s->关闭();
      return;
    }
    if (道具升级菜单* m = 菜单.get(); m && m->已打开()) m->关闭UI();
    s->打开();
  }, 颜色::按钮, 32);
  // The held items show in the column while neither tab is open; hidden, they stay
  // active (their objects run the items' effects) and let the presses through.
  if (eng::Object* 道具 = 界.find_child("道具显示")) {
    auto* 让位 = 列.add<右列让位>();
    让位->道具 = eng::Ref<eng::CanvasGroup>(道具->add<eng::CanvasGroup>());
    让位->菜单 = 菜单;
    让位->商店 = 商店;
  }
}

}  // namespace

void 放置管理面板(eng::Object& 界) {
  放置武器列表(界);
  放置载具切换(界);
  放置右列(界);
}

}  // namespace content
