/*
 * Builds two interfaces in code: a picture manual and a debug panel. Manual pages are made once as
 * children of a hidden parent, and their order there decides which group each belongs to; the
 * manual component then gets references to the pages, the lists and the frame style. The debug
 * panel is assembled while inactive, its component is given the lists, templates and buttons it
 * works with, and only then is it switched on. The page helpers measure downward from a page's top
 * left and negate y for the anchors.
 */
#include "content/scenes/说明书与调试.h"

#include <iterator>
#include <string>
#include <vector>

#include "content/templates/友方单位.h"
#include "content/templates/敌人_Boss.h"
#include "content/templates/敌人_射击类.h"
#include "content/templates/敌人_特殊类.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "engine/core/ui_widgets.h"
#include "game/core/物理层.h"
#include "game/enemies/敌人属性.h"
#include "game/ui/游戏说明书.h"
#include "game/ui/界面构建.h"
#include "game/ui/调试界面.h"

namespace content {
namespace {

using namespace 界面;

// ---------------------------------------------------------------- manual

constexpr eng::Vec2 k页{780, 660};
constexpr int k正文字号 = 28;

constexpr eng::Color k键帽{0.26f, 0.29f, 0.35f, 1};
constexpr eng::Color k键帽边{0.45f, 0.5f, 0.6f, 1};
constexpr eng::Color k页底{0.16f, 0.18f, 0.23f, 1};
constexpr eng::Color k栏底{0.21f, 0.24f, 0.30f, 1};
/// The manual hides the menu behind it completely.
constexpr eng::Color k说明书底{0.11f, 0.12f, 0.16f, 1};

/// A page: a titled rectangle; its contents are placed from the top left.
eng::Object& 页(eng::Object& 原稿, const char* 名, const char* 标题) {
  eng::Object& p = 矩形(原稿, 名, 中心, {0, 0}, k页);
  文字(p, "标题", 标题, 上, {0, -45}, {k页.x - 40, 60}, 40, 颜色::标题);
  // Decoration is taken out of click tests here and in the helpers below, so it cannot catch
  // clicks.
  图片(p, "分隔", 上, {0, -85}, {k页.x - 80, 3}, eng::Color{1, 0.84f, 0.35f, 0.4f}).raycast_target = false;
  return p;
}

/// A line of text whose left edge is x from the page's left, centred y below its top.
void 行(eng::Object& p, const std::string& 文, float x, float y, eng::Color c = 颜色::文字, int 字号 = k正文字号) {
  // Text is positioned by its centre, so half the width is added to the left edge; 30 is the right
  // margin. For x = 40 the width is 710 and the centre 395, which spans 40 to 750.
  文字(p, "行", 文, 左上, {x + (k页.x - x - 30) / 2, -y}, {k页.x - x - 30, 44}, 字号, c, eng::TextAlign::Left);
}

/// A key cap: an outlined square with its label.
void 键(eng::Object& p, const char* 名, eng::Vec2 左上距, eng::Vec2 大小 = {64, 64}) {
  // Turns a top left corner, measured downward, into the centre the anchor needs: {110, 120} with
  // the default size gives (142, -152).
  const eng::Vec2 pos{左上距.x + 大小.x / 2, -左上距.y - 大小.y / 2};
  // Drawn before the cap and 6 larger, so a rim of 3 shows on each side.
  图片(p, "键边", 左上, pos, 大小 + eng::Vec2{6, 6}, k键帽边).raycast_target = false;
  图片(p, "键", 左上, pos, 大小, k键帽).raycast_target = false;
  文字(p, "键名", 名, 左上, pos, 大小, 大小.y >= 60 ? 30 : 24);
}

/// A colour swatch standing for a unit on the map.
void 色块(eng::Object& p, eng::Color c, eng::Vec2 左上距, eng::Vec2 大小 = {56, 56}) {
  图片(p, "色块", 左上, {左上距.x + 大小.x / 2, -左上距.y - 大小.y / 2}, 大小, c).raycast_target = false;
}

void 页_电脑(eng::Object& 原稿) {
  eng::Object& p = 页(原稿, "操作_电脑", "电脑: 键盘与鼠标");
  键(p, "W", {110, 120});
  键(p, "A", {40, 190});
  键(p, "S", {110, 190});
  键(p, "D", {180, 190});
  行(p, "移动战车", 280, 160);
  行(p, "坦克: W/S 前进后退, A/D 转向", 280, 205, 颜色::提示, 24);
  // The mouse: a body with its two buttons.
  图片(p, "鼠标", 左上, {110, -340}, {80, 110}, k键帽).raycast_target = false;
  // The body spans 70 to 150 across and starts 285 down, so this button sits just inside its upper
  // left corner, from 74 to 108 and from 288 down.
  图片(p, "左键", 左上, {91, -308}, {34, 40}, 颜色::按钮).raycast_target = false;
  行(p, "鼠标指向: 炮口瞄准", 280, 315);
  行(p, "左键: 拾取地上的道具", 280, 360);
  键(p, "空格", {40, 430}, {120, 56});
  键(p, "1-9", {170, 430}, {90, 56});
  行(p, "使用技能", 280, 458);
  键(p, "F", {40, 500}, {56, 56});
  行(p, "交互: 解锁区块, 打开宝箱", 280, 528);
  键(p, "Tab", {40, 570}, {90, 56});
  键(p, "Esc", {140, 570}, {90, 56});
  行(p, "Tab 管理炮台 (暂停)   Esc 菜单", 280, 598);
}

/// A touch stick: the ring and its knob.
void 摇杆(eng::Object& p, float x, const char* 说明) {
  // Ring and knob share one centre, which shows the stick at rest.
  图片(p, "摇杆", 左上, {x, -260}, {180, 180}, eng::Color{1, 1, 1, 0.15f}).raycast_target = false;
  图片(p, "摇杆头", 左上, {x, -260}, {70, 70}, eng::Color{1, 1, 1, 0.55f}).raycast_target = false;
  文字(p, "摇杆说明", 说明, 左上, {x, -385}, {260, 44}, k正文字号);
}

void 页_手机(eng::Object& 原稿) {
  eng::Object& p = 页(原稿, "操作_手机", "手机触屏与手柄");
  摇杆(p, 190, "左摇杆: 移动");
  摇杆(p, 590, "右摇杆: 瞄准");
  行(p, "点击道具: 拾取", 40, 450);
  行(p, "屏幕上的技能按钮: 使用技能", 40, 495);
  行(p, "手柄: 左摇杆移动, 右摇杆瞄准, 按键同键盘", 40, 560, 颜色::提示, 24);
}

void 页_安装(eng::Object& 原稿) {
  eng::Object& p = 页(原稿, "炮台_安装", "炮台与武器槽");
  // The vehicle seen from above with its four kinds of slot.
  图片(p, "车身", 左上, {160, -250}, {180, 220}, eng::Color{0.85f, 0.55f, 0.2f, 1}).raycast_target = false;
  const std::pair<eng::Color, const char*> 槽[] = {{{0.8f, 0.8f, 0.8f, 1}, "通用"},
                                                    {{0.95f, 0.4f, 0.3f, 1}, "攻击"},
                                                    {{0.35f, 0.6f, 0.95f, 1}, "支援"},
                                                    {{0.95f, 0.8f, 0.3f, 1}, "功能"}};
  for (int i = 0; i < 4; ++i) {
    // One index drives both the slot on the vehicle and its entry in the key, so their colours
    // always match. i % 2 is the column and i / 2 the row: i = 3 lands at {175, 270}.
    色块(p, 槽[i].first, {95.0f + (i % 2) * 80, 170.0f + (i / 2) * 100}, {50, 50});
    色块(p, 槽[i].first, {330, 150.0f + i * 50}, {32, 32});
    // 166 is the middle of the 32-high swatch that starts at 150, which lines the label up with
    // it.
    行(p, std::string(槽[i].second) + "槽", 375, 166.0f + i * 50, 颜色::文字, 26);
  }
  行(p, "按 Tab 打开管理界面, 把炮台装进车上的武器槽", 40, 420);
  行(p, "炮台自动攻击射程内最近的敌人", 40, 465);
  行(p, "每门炮台都消耗能量, 能量满后溢出为材料", 40, 510);
  行(p, "材料用来开宝箱, 抽奖和在商店购买", 40, 555, 颜色::提示);
}

void 页_合成(eng::Object& 原稿) {
  eng::Object& p = 页(原稿, "炮台_合成", "合成升级");
  for (int i = 0; i < 6; ++i) {
    // Three columns by two rows; a step of 76 leaves gaps of 12 between swatches of 64. For i = 4
    // the corner is {116, 206}.
    const eng::Vec2 at{40.0f + (i % 3) * 76, 130.0f + (i / 3) * 76};
    色块(p, {0.8f, 0.8f, 0.35f, 1}, at, {64, 64});
    文字(p, "等级", "Lv1", 左上, {at.x + 32, -at.y - 32}, {64, 64}, 22, eng::Color{0.1f, 0.1f, 0.1f, 1});
  }
  文字(p, "箭头", "→", 左上, {330, -205}, {80, 80}, 64, 颜色::标题);
  色块(p, {1.0f, 0.7f, 0.2f, 1}, {400, 150}, {110, 110});
  // The centre of the 110-wide swatch above: 400 + 55 across and 150 + 55 down.
  文字(p, "等级", "Lv2", 左上, {455, -205}, {110, 110}, 34, eng::Color{0.1f, 0.1f, 0.1f, 1});
  行(p, "六门相同的炮台自动合成为下一级", 40, 330);
  行(p, "管理界面里也可以手动合成", 40, 375);
  行(p, "机枪  散弹  轨道炮  电塔  导弹  激光  喷火器", 40, 450, 颜色::提示, 26);
  行(p, "蜂巢  酸液炮  黑洞  地雷  维修站  护盾  无人机", 40, 490, 颜色::提示, 26);
  行(p, "芯片装在武器槽上, 强化槽里的炮台", 40, 560);
}

struct 敌人说明 {
  eng::Color 颜色;
  const char* 名;
  const char* 说明;
};

// Adds one page with a row per entry, 95 apart. The text is centred at y + 28, the middle of the
// 56-high swatch. Six rows are the most that fit: the sixth starts at 600 and ends at 656 on a
// page 660 high.
void 敌人列表页(eng::Object& 原稿, const char* 名, const char* 标题, const std::vector<敌人说明>& 表) {
  eng::Object& p = 页(原稿, 名, 标题);
  float y = 125;
  for (const 敌人说明& e : 表) {
    色块(p, e.颜色, {40, y});
    行(p, e.名, 120, y + 28, 颜色::标题);
    行(p, e.说明, 260, y + 28);
    y += 95;
  }
}

// Adds two pages to 原稿, which matters to the child indices used in 放置说明书.
void 页_敌人(eng::Object& 原稿) {
  敌人列表页(原稿, "敌人_射击", "会开火的敌人",
             {{{0.88f, 0.26f, 0.22f, 1}, "战机", "飞过时三连射"},
              {{0.62f, 0.32f, 0.85f, 1}, "双炮战机", "逼近后双炮齐射"},
              {{0.66f, 0.3f, 0.18f, 1}, "坦克", "绕着你开炮, 装甲厚"},
              {{0.8f, 0.25f, 0.6f, 1}, "投射手", "保持距离, 召唤跟踪球"},
              {{1.0f, 0.6f, 0.15f, 1}, "跟踪球", "滚向你, 碰到就爆开"}});
  敌人列表页(原稿, "敌人_特殊", "特殊的敌人",
             {{{0.75f, 0.35f, 0.15f, 1}, "自爆虫", "爬近后膨胀自爆"},
              {{0.72f, 0.4f, 0.95f, 1}, "冰球", "冲撞, 长大后分裂"},
              {{0.45f, 0.2f, 0.55f, 1}, "吞噬者", "多节身体, 逐节击破"},
              {{0.9f, 0.9f, 0.9f, 1}, "难度", "随时间上升, 敌人更多更强"}});
}

struct 模式说明 {
  const char* 名;
  const char* 说明;
  const char* 细节;
};

// Adds one page with a card per mode. Three cards are the limit: the third ends at 605, and a
// fourth would run past the page's 660.
void 模式页(eng::Object& 原稿, const char* 名, const char* 标题, const std::vector<模式说明>& 表) {
  eng::Object& p = 页(原稿, 名, 标题);
  float y = 130;
  for (const 模式说明& m : 表) {
    // The centre lies 60 below y and the height is 150, so a card covers y - 15 to y + 135. With
    // the step of 170, that leaves 20 between cards.
    图片(p, "模式底", 上, {0, -y - 60}, {k页.x - 60, 150}, k栏底).raycast_target = false;
    行(p, m.名, 50, y + 25, 颜色::标题, 32);
    行(p, m.说明, 50, y + 70);
    行(p, m.细节, 50, y + 108, 颜色::提示, 24);
    y += 170;
  }
}

void 页_模式(eng::Object& 原稿) {
  模式页(原稿, "模式_一", "游戏模式",
         {{"冒险模式", "探索地图, 一命通关", "用材料解锁新的区块, 区块里有宝箱和建筑"},
          {"无尽模式", "敌潮无穷无尽", "坚持得越久成绩越好, 成绩可以上传排行榜"},
          {"防御模式", "守住基地", "基地被摧毁时游戏结束, 战车被毁会重生"}});
  模式页(原稿, "模式_二", "更多模式",
         {{"自定义模式", "测试与练习", "调试面板: 加钱, 放置靶子, 生成任意敌人"},
          {"无尽梦魇", "更凶猛的无尽敌潮", "敌人成长得更快"},
          {"多人模式", "无尽, 不暂停", "打开界面时游戏照常进行"}});
}

}  // namespace

void 放置说明书(eng::Object& 画布) {
  eng::Object& 说明画布 = 界面::画布("说明书画布", 20);
  // The manual covers the menu and takes every click while open.
  eng::Object& 根 = 矩形(说明画布, "游戏说明书", 中心, {0, 0}, {0, 0});
  // The zero size above is only a placeholder; stretching makes the root fill its canvas.
  根.get<eng::UiRect>()->stretch();
  根.add<eng::UiImage>()->color = eng::Color{0, 0, 0, 0.6f};
  根.set_active(false);
  图片(根, "面板", 中心, {0, 0}, {1720, 960}, k说明书底);
  文字(根, "标题", "游戏说明书", 中心, {0, 410}, {800, 80}, 56, 颜色::标题);
  auto* 说明书 = 根.add<游戏说明书>();
  按钮(根, "关闭", "关闭", 中心, {730, 410}, {180, 64}, [说明书] { 说明书->关闭(); }, 颜色::按钮_次要, 30);

  constexpr int k组数 = 4;
  constexpr eng::Vec2 k组按钮{220, 64};
  // Four buttons of 220 and three gaps of 20 give a width of 940. k组数 has to match the number of
  // groups assigned to 说明书组 below.
  eng::Object& 组列表 = 矩形(根, "组列表", 中心, {0, 320}, {k组数 * k组按钮.x + (k组数 - 1) * 20, k组按钮.y});
  auto* 组排 = 组列表.add<eng::UiLayout>();
  组排->kind = eng::LayoutKind::Horizontal;
  组排->spacing = {20, 0};
  按钮(组列表, "组按钮", "", 中心, {0, 0}, k组按钮, nullptr, 颜色::按钮, 32).object().set_active(false);

  // Room for two pages side by side: 2 × 780 + 40 = 1600, inside the 1720-wide panel.
  eng::Object& 图鉴列表 = 矩形(根, "图鉴列表", 中心, {0, -60}, {2 * k页.x + 40, k页.y});
  auto* 页排 = 图鉴列表.add<eng::UiLayout>();
  页排->kind = eng::LayoutKind::Horizontal;
  页排->spacing = {40, 0};

  // The original pages are given no background of their own; the frame carries the colour.
  eng::Object& 样式 = 图片(根, "图鉴样式", 中心, {0, 0}, k页, k页底).object();
  样式.set_active(false);

  // The pages themselves, copied into the frames when their group is shown.
  eng::Object& 原稿 = 矩形(根, "图鉴原稿", 中心, {0, 0}, k页);
  原稿.set_active(false);
  // The order of these calls fixes the child indices read below. The first four add one page each
  // and the last two add two each, giving indices 0 to 7. A page inserted in between shifts every
  // later index, so the groups must be changed with it.
  页_电脑(原稿);
  页_手机(原稿);
  页_安装(原稿);
  页_合成(原稿);
  页_敌人(原稿);
  页_模式(原稿);
  // The child is dereferenced unchecked, so each index must exist.
  auto 取 = [&原稿](size_t i) { return 原稿.child(i)->ref(); };
  说明书->说明书组 = {{"操作", {取(0), 取(1)}}, {"炮台", {取(2), 取(3)}}, {"敌人", {取(4), 取(5)}},
                      {"模式", {取(6), 取(7)}}};
  说明书->组列表 = 组列表.ref();
  说明书->图鉴列表 = 图鉴列表.ref();
  说明书->图鉴样式 = 样式.ref();

  // This button lives on the menu's canvas but holds a plain pointer to the manual on the other
  // canvas, so the manual must outlive it.
  按钮(画布, "说明书", "游戏说明", 左下, {180, 150}, {240, 70}, [说明书] { 说明书->打开(); }, 颜色::按钮_次要, 32);
}

// ---------------------------------------------------------------- debug panel

namespace {

/// The practice dummy: a sturdy enemy that stands still. Inactive until placed.
eng::Object& 靶子模板() {
  eng::Object& o = eng::create("靶子");
  o.set_active(false);
  o.set_layer(物理层::生物);
  o.set_tag("敌人");
  auto* s = o.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{1.6f, 1.6f}, eng::Color{0.9f, 0.9f, 0.85f, 1});
  s->outline_width = 0.25f;
  s->outline_color = eng::Color{0.85f, 0.2f, 0.2f, 1};
  s->sorting_order = 10;
  eng::Object& 心 = eng::create("靶心", &o);
  心.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{0.5f, 0.5f}, eng::Color{0.85f, 0.2f, 0.2f, 1})
      ->sorting_order = 11;
  // Kinematic, so that hits do not push the dummy away.
  o.add<eng::Body>()->kinematic = true;
  // The radius is half the sprite's 1.6, so the collision edge follows the drawn one.
  o.add<eng::Volume>(eng::Volume::circle(0.8f));
  auto* a = o.add<敌人属性>();
  a->生命 = 100000;
  // Both speed fields are zeroed, the growth one as well as the base one, so neither can set the
  // dummy moving.
  a->成长移速 = 0;
  a->基础移速 = 0;
  return o;
}

struct 可刷敌人 {
  const char* 路径;
  const char* 名称;
};
// The order here is the order in which entries reach the panel. The sixteen entries exactly fill
// its four by four grid. Paths given through data() lose their length, so those constants must end
// in a null character.
constexpr 可刷敌人 k可刷[] = {
    {k敌人_飞机, "战机"},     {k敌人_飞机_02, "双炮战机"}, {k敌人_坦克, "坦克"},
    {k敌人_投射手, "投射手"}, {k敌人_跟踪球, "跟踪球"},    {k敌人_自爆虫.data(), "自爆虫"},
    {k敌人_冰球.data(), "冰球"}, {k敌人_冰球_小.data(), "小冰球"}, {k敌人_吞噬者.data(), "吞噬者"},
    // The bosses.
    {k首领_紫蛋.data(), "紫蛋"},     {k首领_冰蛋.data(), "冰蛋"},     {k首领_坦克.data(), "重型坦克"},
    {k首领_死神飞船.data(), "死神飞船"}, {k首领_爬行者.data(), "爬行者"}, {k首领_航母.data(), "航母"},
    {k首领_猎杀者.data(), "猎杀者"},
};

}  // namespace

void 放置调试界面(eng::Object& 画布) {
  // On the right, clear of the mode bar and of the key hints along the bottom.
  constexpr eng::Vec2 k面板{368, 520};
  eng::Object& 根 = 矩形(画布, "调试界面", 中心, {776, 190}, k面板);
  根.add<eng::UiImage>()->color = 颜色::面板;
  文字(根, "标题", "调试", 上, {0, -36}, {k面板.x - 20, 56}, 36, 颜色::标题);

  // Four enemies a row in four rows, the bosses last, so the allied buttons fit below.
  constexpr eng::Vec2 k格{83, 40};
  // The list's top lies 190 below the panel's, and 88 is half its height. Four rows of 40 with
  // three gaps of 5 take 175 of the 176, and four columns take 348.8 of the 350.
  eng::Object& 列表 = 矩形(根, "怪物列表", 上, {0, -190 - 88}, {350, 176});
  auto* 排 = 列表.add<eng::UiLayout>();
  排->kind = eng::LayoutKind::Grid;
  排->cell_size = k格;
  排->columns = 4;
  排->spacing = {5.6f, 5};
  // From here to the end of the function this name means the button and hides the helper function
  // 行.
  eng::Object& 行 = 按钮(列表, "行", "", 中心, {0, 0}, k格, nullptr, 颜色::按钮_次要, 18).object();
  图片(行, "Image", 左, {26, 0}, {40, 40}, {1, 1, 1, 1}).raycast_target = false;

  // The item page takes the enemy page's place: two names a row, a page at a time.
  constexpr eng::Vec2 k道具格{171, 40};
  constexpr int k道具行数 = 6;
  constexpr float k道具列表高 = k道具行数 * k道具格.y + (k道具行数 - 1) * 6;
  // Six rows and five gaps make 270, so the list runs from 195 to 465 below the panel's top and
  // ends just above the page turner, which starts at 470.
  eng::Object& 道具 = 矩形(根, "道具列表", 上, {0, -195 - k道具列表高 / 2}, {350, k道具列表高});
  auto* 道具排 = 道具.add<eng::UiLayout>();
  道具排->kind = eng::LayoutKind::Grid;
  道具排->cell_size = k道具格;
  道具排->columns = 2;
  道具排->spacing = {8, 6};
  按钮(道具, "行", "", 中心, {0, 0}, k道具格, nullptr, 颜色::按钮_次要, 20);

  // Built inactive: the panel lists its rows when it is created, with the list filled in.
  根.set_active(false);
  auto* d = 根.add<调试界面>();
  d->怪物列表 = 列表.ref();
  d->道具列表 = 道具.ref();
  // Two columns of six rows, 12 items a page; the factor 2 must stay equal to 道具排->columns.
  d->每页道具 = 2 * k道具行数;
  d->靶子 = 靶子模板().ref();
  // A template that fails to load is left out, so the list gets no entry for it.
  for (const 可刷敌人& e : k可刷)
    if (eng::Object* t = eng::load(e.路径)) d->刷怪.push_back({e.名称, "", t->ref()});
  // The button actions hold the plain pointer d; buttons and component sit under the same root.
  按钮(根, "加钱", "加钱 +100000", 上, {-88, -100}, {166, 60}, [d] { d->按钮_加钱(); }, 颜色::按钮, 26);
  按钮(根, "靶子", "放置靶子", 上, {88, -100}, {166, 60}, [d] { d->按钮_靶子(); }, 颜色::按钮, 26);
  // The two pages' tabs, where the enemy page's heading was.
  auto& 敌人页签 = 按钮(根, "敌人页", "敌人与友军", 上, {-88, -163}, {166, 44}, [d] { d->显示道具页(false); },
                        颜色::按钮_次要, 24);
  auto& 道具页签 = 按钮(根, "道具页", "获得道具", 上, {88, -163}, {166, 44}, [d] { d->显示道具页(true); },
                        颜色::按钮_次要, 24);
  d->敌人页签 = eng::Ref<eng::UiImage>(敌人页签.object().get<eng::UiImage>());
  d->道具页签 = eng::Ref<eng::UiImage>(道具页签.object().get<eng::UiImage>());
  d->选中颜色 = 颜色::按钮;
  d->未选颜色 = 颜色::按钮_次要;
  // Allied units, placed beside the player.
  eng::Object& 友军标题 =
      文字(根, "放置友军", "放置友军 (玩家右侧)", 上, {0, -395}, {k面板.x - 20, 36}, 24, 颜色::提示).object();
  // Collects the objects that belong to the enemy page; 道具页 below is its counterpart. This
  // assignment replaces the whole list, so it has to come before the loop that appends the allied
  // buttons.
  d->敌人页 = {列表.ref(), 友军标题.ref()};
  struct 友军按钮 {
    const char* 名;
    const char* 文字;
    const char* 模板;
  };
  static const 友军按钮 k友军[] = {{"防御塔", "防御塔", k防御塔}, {"僚机", "僚机", k喷气战斗机}, {"生产机", "生产机", k生产机}};
  for (size_t i = 0; i < std::size(k友军); ++i) {
    const 友军按钮& f = k友军[i];
    eng::Object* t = eng::load(f.模板);
    // Unlike the enemy list, a failed load still adds an empty reference. Each button passes its
    // index i, so skipping one would make the later buttons place the wrong unit.
    d->友军.push_back(t ? t->ref() : eng::Ref<eng::Object>());
    // Gives -118, 0 and 118, leaving gaps of 6 between buttons of 112. The cast comes first
    // because i is unsigned and 0 - 1 would wrap around.
    const float x = (static_cast<float>(i) - 1) * 118;
    auto& b = 按钮(根, f.名, f.文字, 上, {x, -450}, {112, 52}, [d, i] { d->按钮_放置友军(i); }, 颜色::按钮, 24);
    d->敌人页.push_back(b.object().ref());
  }
  // Below the item list: the page turner.
  auto& 上页 = 按钮(根, "上一页", "<", 上, {-120, -490}, {70, 40}, [d] { d->翻道具页(-1); }, 颜色::按钮_次要, 26);
  auto& 页码 = 文字(根, "道具页码", "1 / 1", 上, {0, -490}, {140, 40}, 24, 颜色::文字);
  auto& 下页 = 按钮(根, "下一页", ">", 上, {120, -490}, {70, 40}, [d] { d->翻道具页(1); }, 颜色::按钮_次要, 26);
  d->道具页码 = eng::Ref<eng::UiText>(&页码);
  d->道具页 = {道具.ref(), 上页.object().ref(), 页码.object().ref(), 下页.object().ref()};
  根.set_active(true);
}

}  // namespace content
