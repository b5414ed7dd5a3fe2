/*
 * Builds the widgets of the menu's online corner and hands references to them to the components
 * that run them. 放置在线面板 is the entry: it registers the reply route, tidies the announcement,
 * places the corner, then three pop-up panels on a separate canvas, and lastly the buttons that
 * open two of them. Objects that carry a panel component are built inactive, given their
 * references and then activated, so the component starts with its fields set. Button actions hold
 * an eng::Ref and test it, so a click after the component is gone does nothing.
 */
#include "content/scenes/在线面板.h"

#include <string>
#include <utility>
#include <vector>

#include "content/sounds/音效.h"
#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "game/core/游戏设置.h"
#include "game/ui/online/反馈.h"
#include "game/network/本机IP.h"
#include "game/network/服务器文本.h"
#include "game/network/游戏模块.h"
#include "game/ui/online/离线提醒窗口.h"
#include "game/ui/online/获取赞助列表.h"
#include "game/ui/online/赞助内容.h"
#include "game/ui/online/赞助内容展示.h"
#include "game/ui/界面构建.h"

namespace content {
namespace {

constexpr eng::Color k遮罩{0, 0, 0, 0.55f};
constexpr eng::Color k输入框{0.92f, 0.93f, 0.95f, 1};
constexpr eng::Color k行{0.18f, 0.21f, 0.27f, 1};
constexpr eng::Color k警告{1.0f, 0.45f, 0.40f, 1};
// Board and off-line reminder both take this place and size, which makes the reminder cover the
// board exactly.
constexpr eng::Vec2 k看板位置{190, 40}, k看板大小{320, 560};

// The gallery every sponsor row carries.
const std::vector<std::string> k赞助图片 = {"Texture/UI/赞助/感谢_1", "Texture/UI/赞助/感谢_2",
                                             "Texture/UI/赞助/感谢_3"};
const std::vector<std::string> k赞助音效 = {k音效_拾取_道具, k音效_UI_点击, k音乐_战斗};

// Stretches with its parent, so children anchored to an edge or corner keep their distance from it
// at other sizes.
eng::Object& 铺满(eng::Object& 父, const char* 名称) {
  eng::Object& o = eng::create(名称, &父);
  o.add<eng::UiRect>()->stretch();
  return o;
}

/// Text from the server: shown as written, colour tags included.
eng::UiText& 原文(eng::UiText& t) {
  t.rich_text = false;
  return t;
}

/// A full-screen panel over the menu: a dim backdrop that catches the pointer
/// and a window in its middle; built inactive and closed.
eng::Object& 弹窗(eng::Object& 层, const char* 名称, const char* 标题, eng::Vec2 大小, eng::Object*& 窗口) {
  // The returned object is the backdrop, which carries the panel's component and is moved as a
  // whole; 窗口 comes back through the reference and is the box that callers fill.
  eng::Object& 面板 = 界面::图片(层, 名称, 界面::中心, {0, 0}, {1920, 1080}, k遮罩).object();
  面板.set_active(false);
  窗口 = &界面::图片(面板, "窗口", 界面::中心, {0, 0}, 大小, 界面::颜色::面板).object();
  // Leaves 40 free at both sides: a window 1100 wide gets a title 1020 wide.
  界面::文字(*窗口, "标题", 标题, 界面::上, {0, -55}, {大小.x - 80, 80}, 50, 界面::颜色::标题);
  return 面板;
}

eng::Object& 列表(eng::Object& 父, const char* 名称, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                 eng::LayoutKind kind, float spacing) {
  eng::Object& o = 界面::矩形(父, 名称, anchor, pos, size);
  auto* l = o.add<eng::UiLayout>();
  l->kind = kind;
  l->spacing = {spacing, spacing};
  return o;
}

void 放置公告与离线提醒(eng::Object& 角落, std::function<void()> 打开排行榜) {
  // The board stays; the reminder covers it while the game is off-line.
  eng::Object& 看板 = 界面::图片(角落, "公告栏", 界面::左, k看板位置, k看板大小, 界面::颜色::面板).object();
  界面::文字(看板, "标题", "公告", 界面::上, {0, -45}, {280, 60}, 40, 界面::颜色::标题);
  // Centred 320 below the top edge and 440 high, the text spans 100 to 540 of the board's 560,
  // clear of the heading, which ends at 75. Wrapping and top alignment let a short notice start
  // right under that heading.
  auto& 公告 = 原文(界面::文字(看板, "公告", "", 界面::上, {0, -320}, {280, 440}, 26, 界面::颜色::文字,
                                eng::TextAlign::Left));
  公告.wrap = true;
  公告.valign = eng::TextVAlign::Top;

  auto& 排行榜 = 界面::按钮(角落, "排行榜", "排行榜", 界面::右, {-200, 170}, {300, 90}, std::move(打开排行榜));

  eng::Object& 更新窗口 = 界面::图片(角落, "更新窗口", 界面::右上, {-250, -100}, {420, 150}, 界面::颜色::面板).object();
  界面::文字(更新窗口, "标题", "发现新版本", 界面::上, {0, -32}, {400, 50}, 32, 界面::颜色::标题);
  auto& 当前 = 界面::文字(更新窗口, "当前版本", "", 界面::下, {-100, 40}, {180, 50}, 30, 界面::颜色::提示);
  界面::文字(更新窗口, "箭头", "→", 界面::下, {0, 40}, {40, 50}, 30, 界面::颜色::提示);
  auto& 最新 = 界面::文字(更新窗口, "最新版本", "", 界面::下, {100, 40}, {180, 50}, 30, 界面::颜色::文字);
  更新窗口.set_active(false);

  // The window shows at its holder's origin and hides by moving away from it.
  eng::Object& 位置 = 界面::矩形(角落, "离线提醒", 界面::左, k看板位置, k看板大小);
  eng::Object& 窗口 = 界面::图片(位置, "离线提醒窗口", 界面::中心, {0, 0}, k看板大小, 界面::颜色::面板).object();
  窗口.set_active(false);
  auto* w = 窗口.add<客户端::离线提醒窗口>();
  界面::文字(窗口, "标题", "离线", 界面::上, {0, -45}, {280, 60}, 40, 界面::颜色::标题);
  auto& 说明 = 界面::文字(窗口, "说明", "未能连接服务器, 排行榜、赞助与反馈暂不可用", 界面::上, {0, -160},
                          {280, 140}, 28, 界面::颜色::提示);
  说明.wrap = true;
  auto& 错误 = 界面::文字(窗口, "错误代码", "", 界面::中心, {0, -20}, {280, 50}, 30, k警告);
  eng::Ref<客户端::离线提醒窗口> self(w);
  界面::按钮(窗口, "重新连接", "重新连接", 界面::下, {0, 80}, {260, 90}, [self] {
    if (客户端::离线提醒窗口* p = self.get()) p->按钮_重新连接();
  });

  // Added last and as large as the reminder, so while active it draws over the reminder's text and
  // its retry button.
  eng::Object& 重连 = 界面::图片(窗口, "重连窗口", 界面::中心, {0, 0}, k看板大小, 界面::颜色::面板).object();
  auto& 状态文字 = 界面::文字(重连, "连接状态", "", 界面::中心, {0, 60}, {280, 60}, 32);
  eng::Ref<eng::Object> 重连ref = 重连.ref();
  auto& 状态 = 界面::按钮(重连, "状态", "关闭", 界面::下, {0, 80}, {260, 90}, [重连ref] {
    if (eng::Object* o = 重连ref.get()) o->set_active(false);
  }, 界面::颜色::按钮_次要);
  // Starts disabled: until code enables it, a click cannot hide the box.
  状态.interactable = false;
  重连.set_active(false);

  w->排行榜 = 排行榜.object().ref();
  w->公告 = 公告.object().ref();
  w->重连窗口 = 重连.ref();
  // Mind the two similar fields: 连接状态 takes the text, 状态 the close button below it.
  w->连接状态 = 状态文字.object().ref();
  w->状态 = 状态.object().ref();
  w->更新窗口 = 更新窗口.ref();
  w->当前版本 = 当前.object().ref();
  w->最新版本 = 最新.object().ref();
  w->错误代码 = 错误.object().ref();
  w->说明 = 说明.object().ref();
  窗口.set_active(true);

  // The label hangs on the corner, not on this object, so switching this object off while it is
  // wired leaves the label alone.
  eng::Object& ip = eng::create("本机IP", &角落);
  ip.set_active(false);
  auto* 地址 = ip.add<客户端::本机IP>();
  地址->cs = 界面::文字(角落, "本机IP文字", "", 界面::左下, {190, 36}, {340, 40}, 24, 界面::颜色::提示,
                        eng::TextAlign::Left)
                 .object()
                 .ref();
  ip.set_active(true);
}

eng::Object& 放置赞助列表(eng::Object& 层) {
  eng::Object* 窗口 = nullptr;
  eng::Object& 面板 = 弹窗(层, "赞助列表", "赞助名单", {1100, 860}, 窗口);
  auto* p = 面板.add<获取赞助列表>();
  界面::文字(*窗口, "说明", "感谢每一位支持者! 点击一行查看留言", 界面::上, {0, -115}, {1000, 40}, 28,
             界面::颜色::提示);
  // Eight rows fit: 8 rows of 64 and 7 gaps of 10 take 582 of the 640 height.
  eng::Object& 行列 = 列表(*窗口, "列表", 界面::上, {0, -470}, {1000, 640}, eng::LayoutKind::Vertical, 10);
  eng::Object& 行 = 界面::图片(行列, "行", 界面::上, {0, 0}, {1000, 64}, k行).object();
  行.add<eng::UiButton>();
  原文(界面::文字(行, "名称", "", 界面::左, {330, 0}, {620, 60}, 32, 界面::颜色::文字, eng::TextAlign::Left));
  界面::文字(行, "金额", "", 界面::右, {-130, 0}, {220, 60}, 32, 界面::颜色::标题, eng::TextAlign::Right);
  auto* 内容 = 行.add<赞助内容>();
  内容->图片 = k赞助图片;
  内容->音效文件 = k赞助音效;
  行.set_active(false);  // shown once the list has someone
  p->赞助列表 = 行列.ref();
  eng::Ref<获取赞助列表> self(p);
  界面::按钮(*窗口, "关闭", "关闭", 界面::下, {0, 60}, {260, 80}, [self] {
    if (获取赞助列表* q = self.get()) q->关闭();
  }, 界面::颜色::按钮_次要);
  // Closed is a position, not the inactive state: the panel is parked here and then activated, so
  // its component is live before the first opening.
  面板.set_local_position(获取赞助列表::k关闭位置);
  面板.set_active(true);
  return 面板;
}

// Returns nothing, unlike the other two panels, because no corner button opens it. As a later
// sibling of the sponsor list it draws over that list.
void 放置赞助内容展示(eng::Object& 层) {
  eng::Object* 窗口 = nullptr;
  eng::Object& 面板 = 弹窗(层, "赞助内容展示", "赞助内容", {1400, 900}, 窗口);
  auto* v = 面板.add<赞助内容展示>();
  界面::文字(*窗口, "图片标题", "图片", 界面::左上, {120, -130}, {200, 40}, 30, 界面::颜色::提示);
  eng::Object& 图片 = 列表(*窗口, "图片列表", 界面::上, {0, -250}, {1300, 180}, eng::LayoutKind::Horizontal, 20);
  eng::Object& 图片项 = 界面::图片(图片, "图片", 界面::左, {0, 0}, {240, 170}, k行).object();
  // Leaves a rim of 5 around the picture in its 240 by 170 cell; keeping the aspect stops pictures
  // of other proportions from being distorted.
  界面::图片(图片项, "图标", 界面::中心, {0, 0}, {230, 160}, eng::Color{1, 1, 1, 1}).preserve_aspect = true;

  界面::文字(*窗口, "音效标题", "音效", 界面::左上, {120, -370}, {200, 40}, 30, 界面::颜色::提示);
  eng::Object& 音效 = 列表(*窗口, "音乐列表", 界面::上, {0, -440}, {1300, 80}, eng::LayoutKind::Horizontal, 20);
  界面::按钮(音效, "0", "", 界面::左, {0, 0}, {300, 70}, nullptr, 界面::颜色::按钮, 26);

  界面::文字(*窗口, "留言标题", "留言", 界面::左上, {120, -510}, {200, 40}, 30, 界面::颜色::提示);
  eng::Object& 留言 = 列表(*窗口, "留言列表", 界面::上, {0, -680}, {1300, 300}, eng::LayoutKind::Vertical, 8);
  eng::Object& 留言项 = 界面::矩形(留言, "0", 界面::上, {0, 0}, {1300, 44});
  原文(界面::文字(留言项, "Text", "", 界面::中心, {0, 0}, {1280, 44}, 28, 界面::颜色::文字, eng::TextAlign::Left));

  // Sounds are heard where the camera looks.
  eng::Object& 听音点 = eng::create("听音点");
  // Read once, at placement. The object has no parent, so moving the panel between its closed and
  // open positions does not move the point too.
  听音点.set_position({eng::camera().position.x, eng::camera().position.y, 0});
  v->图片列表 = 图片.ref();
  v->音乐列表 = 音效.ref();
  v->留言列表 = 留言.ref();
  v->主摄像机 = 听音点.ref();
  eng::Ref<赞助内容展示> self(v);
  界面::按钮(*窗口, "关闭", "关闭", 界面::下, {0, 60}, {260, 80}, [self] {
    if (赞助内容展示* q = self.get()) q->按钮_关闭();
  }, 界面::颜色::按钮_次要);
  面板.set_local_position(赞助内容展示::k关闭位置);
  面板.set_active(true);
}

eng::Object& 放置反馈(eng::Object& 层) {
  eng::Object* 窗口 = nullptr;
  eng::Object& 面板 = 弹窗(层, "反馈", "意见反馈", {1100, 640}, 窗口);
  auto* f = 面板.add<反馈>();
  界面::文字(*窗口, "类型标签", "类型", 界面::上, {-380, -160}, {160, 60}, 32, 界面::颜色::提示,
             eng::TextAlign::Right);
  eng::Object& 选项 = 界面::图片(*窗口, "选项", 界面::上, {0, -160}, {560, 64}, k输入框).object();
  auto* d = 选项.add<eng::UiDropdown>();
  d->font_size = 30;
  d->add_options({"问题反馈", "功能建议", "其他"});
  eng::Object& 框 = 界面::图片(*窗口, "内容", 界面::中心, {0, -10}, {920, 110}, k输入框).object();
  auto* field = 框.add<eng::UiInputField>();
  field->font_size = 30;
  // The limit is taken from 反馈 itself, so a change there reaches the field as well.
  field->char_limit = 反馈::最长字数;
  field->placeholder = "写下你的意见或遇到的问题…";
  eng::Ref<反馈> self(f);
  auto& 提交 = 界面::按钮(*窗口, "提交", "提交", 界面::下, {-170, 70}, {280, 90}, [self] {
    if (反馈* q = self.get()) q->提交();
  });
  界面::按钮(*窗口, "关闭", "关闭", 界面::下, {170, 70}, {280, 90}, [self] {
    if (反馈* q = self.get()) q->关闭();
  }, 界面::颜色::按钮_次要);
  f->内容 = 框.ref();
  f->选项 = 选项.ref();
  f->按钮 = 提交.object().ref();
  面板.set_local_position(反馈::k关闭位置);
  面板.set_active(true);
  return 面板;
}

}  // namespace

eng::Object& 放置在线面板(eng::Object& 画布, std::function<void()> 打开排行榜) {
  注册在线回复();
  // What the server announced is shown only once it is fit for a label.
  游戏设置::公告 = 服务器文本::整理(游戏设置::公告, 服务器文本::公告上限);

  // The announcement has to be tidied before this call, which activates the component that holds
  // the board's text.
  eng::Object& 角落 = 铺满(画布, "在线");
  放置公告与离线提醒(角落, std::move(打开排行榜));

  // The panels lie over the menu and under the message panels, on a canvas of
  // their own (a root one: it goes with the scene).
  // Panels show at their parent's origin: here the middle of the screen.
  eng::Object& 层 = 铺满(界面::画布("在线面板", 10), "面板");
  // The order of these three calls is the drawing order on the layer. The first and last return
  // their panel so that the component can be fetched for its button.
  eng::Object& 赞助 = 放置赞助列表(层);
  放置赞助内容展示(层);
  eng::Object& 表单 = 放置反馈(层);
  eng::Ref<获取赞助列表> 名单(赞助.get<获取赞助列表>());
  eng::Ref<反馈> 反馈表(表单.get<反馈>());
  auto& 赞助按钮 = 界面::按钮(角落, "赞助", "赞助名单", 界面::右, {-200, 60}, {300, 90}, [名单] {
    if (获取赞助列表* p = 名单.get()) p->打开();
  });
  auto& 反馈按钮 = 界面::按钮(角落, "反馈", "意见反馈", 界面::右, {-200, -50}, {300, 90}, [反馈表] {
    if (反馈* p = 反馈表.get()) p->打开();
  });
  // Usable only while connected: the reminder window follows the connection.
  if (eng::Object* o = 角落.find_child("离线提醒/离线提醒窗口"))
    if (auto* w = o->get<客户端::离线提醒窗口>()) {
      // The window is found by the object names given in 放置公告与离线提醒: rename one and both tests
      // quietly skip this, leaving the reminder without the two buttons. Unlike its other
      // references, these are set after the window was activated, because the buttons are made
      // last.
      w->赞助 = 赞助按钮.object().ref();
      w->反馈 = 反馈按钮.object().ref();
    }
  // This is the corner alone; the panels live on their own canvas, so hiding the corner does not
  // hide them.
  return 角落;
}

void 注册在线回复() {
  // Captures nothing and calls a static member, so the route does not hold on to a panel of an
  // earlier scene. An empty value is passed on as it is, leaving 获取赞助列表 to deal with a missing
  // reply.
  客户端::游戏模块::注册回复(获取赞助列表::子码, [](const std::optional<Protocol::Payload>& value) {
    获取赞助列表::响应服务器_获取赞助列表(value);
  });
}

}  // namespace content
