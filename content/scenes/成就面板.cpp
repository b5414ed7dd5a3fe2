/*
 * Defines the achievements and builds the two places that show them: the pop-up canvas given to
 * 成就系统 and the menu page run by 成就面板. Both pair a vertical list with one hidden model item and
 * pass references to the component. 放置成就系统 leaves activation to its caller, while 放置成就面板 switches
 * its own root off and on around the wiring.
 */
#include "content/scenes/成就面板.h"

#include <string>

#include "engine/core/animator.h"
#include "engine/core/log.h"
#include "engine/core/ui_widgets.h"
#include "game/achievements/成就系统.h"
#include "game/core/机型参数类.h"
#include "game/ui/成就面板.h"
#include "game/ui/界面构建.h"

namespace content {
namespace {

using namespace 界面;
using 名称 = 成就类::成就名称类型;

constexpr eng::Color k行底{0.18f, 0.20f, 0.24f, 1};
constexpr eng::Color k弹出底{0.06f, 0.07f, 0.09f, 0.92f};

/// The reward's vehicle picture.
std::string 图(int 机型) { return 机型参数类::图片前缀 + std::to_string(机型); }

/// The page's model row: picture, title, description and state.
void 模板行(eng::Object& 列表) {
  eng::Object& r = 图片(列表, "行", 中心, {0, 0}, {1500, 170}, k行底).object();
  图片(r, "图标", 左, {90, 0}, {140, 140}, {1, 1, 1, 1}).preserve_aspect = true;
  文字(r, "标题", "", 左, {600, 38}, {800, 56}, 40, 颜色::标题, eng::TextAlign::Left);
  auto& 描述 = 文字(r, "描述", "", 左, {720, -34}, {1040, 80}, 26, 颜色::文字, eng::TextAlign::Left);
  描述.wrap = true;
  文字(r, "状态", "", 右, {-110, 0}, {180, 56}, 34, 颜色::提示);
  r.set_active(false);
}

}  // namespace

// The last value is a picture path made from a vehicle number: 图(501) gives 图片前缀 followed by 501.
std::vector<成就类> 成就定义() {
  return {
      {名称::我比你更毒呢, "在无尽梦魇中用腐蚀伤害击败吞噬者。奖励: 解锁虫王", 图(501)},
      {名称::墨翁也无法触及的高度, "在无尽梦魇中把困难等级推到37。奖励: 解锁战车-移动堡垒", 图(2)},
      {名称::冠军, "在无尽、防御或无尽梦魇模式中提交的战绩登上排行榜。奖励: 解锁A1-冠军的荣耀", 图(202)},
      {名称::成就_奔跑吧风暴雨燕, "驾驶战机在无尽梦魇中达到困难等级20。奖励: 解锁战机_风暴雨燕", 图(102)},
  };
}

eng::Object& 放置成就系统(eng::Object& 系统) {
  // The pop-ups, on their own canvas over every scene, stacked below the top-right corner
  // (clear of the run's menu button and of the system messages in the middle).
  eng::Object& 画布_ = 画布("成就画布", 90);
  // Centred 320 from the right edge and 560 wide, the column keeps a margin of 40; its top lies
  // 130 below the screen's.
  eng::Object& 列表 = 矩形(画布_, "成就弹出列表", 右上, {-320, -330}, {560, 400});
  auto* 排 = 列表.add<eng::UiLayout>();
  排->kind = eng::LayoutKind::Vertical;
  排->spacing = {0, 10};
  eng::UiImage& 底 = 图片(画布_, "成就样板", 右上, {-320, -200}, {560, 120}, k弹出底);
  底.raycast_target = false;
  eng::Object& 样板 = 底.object();
  图片(样板, "图标", 左, {66, 0}, {96, 96}, {1, 1, 1, 1}).preserve_aspect = true;
  文字(样板, "标签", "获得成就", 左, {334, 30}, {400, 36}, 26, 颜色::提示, eng::TextAlign::Left);
  文字(样板, "Text", "", 左, {334, -18}, {400, 50}, 36, 颜色::标题, eng::TextAlign::Left);
  样板.set_active(false);

  // 系统 must still be inactive here, since the definitions and references are set after the
  // component is added.
  auto* s = 系统.add<成就系统>();
  s->成就定义列表 = 成就定义();
  s->样板 = 样板.ref();
  s->列表 = 列表.ref();
  return 画布_;
}

void 放置成就面板(eng::Object& 画布_) {
  eng::Object& root = 矩形(画布_, "成就面板", 中心, {0, 0}, {1920, 1080});
  root.set_active(false);
  // Unscaled time keeps the page's animation running even when the game's time scale is zero.
  root.add<eng::Animator>()->update_mode = eng::Animator::UpdateMode::Unscaled;
  auto* p = root.add<成就面板>();
  eng::Ref<成就面板> self(p);
  // Modal over the menu: a dark layer far beyond the screen, then the opaque box.
  eng::Object& 面板 = 图片(root, "面板", 中心, {0, 0}, {1760, 1000}, eng::Color{0, 0, 0, 0}).object();
  图片(面板, "遮罩", 中心, {0, 0}, {8000, 8000}, eng::Color{0, 0, 0, 0.6f});
  // Lets the pointer through to the mask behind it, which spans the same area and stops it from
  // reaching the menu.
  图片(面板, "底", 中心, {0, 0}, {1760, 1000}, 颜色::面板).raycast_target = false;
  文字(面板, "标题", "成就", 上, {0, -50}, {600, 80}, 52, 颜色::标题);
  文字(面板, "统计", "", 左上, {220, -50}, {300, 64}, 32, 颜色::提示, eng::TextAlign::Left);
  按钮(面板, "关闭", "关闭", 右上, {-120, -50}, {180, 64}, [self] {
    if (成就面板* q = self.get()) q->关闭();
  }, 颜色::按钮_次要, 30);
  eng::Object& 列表 = 矩形(面板, "列表", 中心, {0, -50}, {1500, 740});
  auto* 排 = 列表.add<eng::UiLayout>();
  排->kind = eng::LayoutKind::Vertical;
  排->spacing = {0, 20};
  模板行(列表);
  // Hides the visible part alone; the root is activated below, so the component is live while the
  // page is closed.
  面板.set_active(false);

  p->窗口 = eng::Ref<eng::Animator>(root.get<eng::Animator>());
  p->面板 = 面板.ref();
  p->列表 = 列表.ref();
  // The name must match the label made above, as the result is used directly.
  p->统计 = 面板.find_child("统计")->ref();
  root.set_active(true);
}

void 打开成就面板() {
  if (成就面板* p = 成就面板::脚本.get()) p->打开();
  else eng::log_warning("打开成就面板: 没有成就面板");
}

}  // namespace content
