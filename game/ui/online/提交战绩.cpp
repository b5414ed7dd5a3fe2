/*
 * Scores a finished run and carries it from the record window to the server and back to the
 * button's label. 计算成绩 stops the clock and stores a snapshot of the run. 提交成绩 sends that snapshot
 * under the name typed in the window, or asks for a reconnect while the link is down or in doubt,
 * and the reply then settles the label. Meanwhile on_frame counts play time, refreshes the button
 * during a reconnect and gives up waiting for a reply after 10 seconds.
 */
#include "game/ui/online/提交战绩.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/message.h"
#include "game/combat/武器槽.h"
#include "game/core/消息.h"
#include "game/core/游戏设置.h"
#include "game/network/NetManager.h"
#include "proto/records/Dto.h"
#include "proto/records/战绩计算.h"
#include "game/network/个人战绩类.h"
#include "game/network/游戏模块.h"
#include "game/player/加载机型.h"
#include "game/player/玩家状态.h"

namespace Dto = Protocol::Dto;

void 提交战绩::on_create() {
  if (!脚本) 脚本 = eng::Ref<提交战绩>(this);
}

void 提交战绩::on_destroy() {
  if (脚本.get() == this) 脚本.reset();
}

void 提交战绩::on_frame() {
  if (计时_) gameTime += eng::dt();
  ++帧刷新数;
  // With an interval of 101 this fires on frames 101, 202 and so on. 刷新按钮 clears the flag once the
  // connection is up, which ends the polling.
  if (激活重连验证 && 帧刷新数 % 刷新间隔帧 == 0) 刷新按钮();
  // A negative 发送时刻_ means no reply is awaited. Unscaled time keeps the limit in real seconds
  // whatever the game's time scale.
  if (发送时刻_ >= 0 && eng::time().unscaled_now() - 发送时刻_ >= k请求时限) {
    // No reply: the connection is not to be trusted; the next press reconnects first.
    发送时刻_ = -1;
    需要重连_ = true;
    设置按钮(k超时文字, true);
  }
}

void 提交战绩::设置按钮(const std::string& text, bool enabled) {
  eng::UiButton* b = 提交按钮.get();
  if (!b) return;
  b->interactable = enabled;
  if (eng::Object* t = b->object().find_child("Text"))
    if (auto* label = t->get<eng::UiText>()) label->text = text;
}

std::string 提交战绩::按钮文字() const {
  const eng::UiButton* b = 提交按钮.get();
  if (!b) return {};
  const eng::Object* t = b->object().find_child("Text");
  const auto* label = t ? t->get<eng::UiText>() : nullptr;
  return label ? label->text : std::string();
}

bool 提交战绩::按钮可用() const {
  const eng::UiButton* b = 提交按钮.get();
  return b && b->interactable;
}

void 提交战绩::刷新按钮() {
  const bool 已连接 = 游戏设置::连接状态;
  激活重连验证 = !已连接;
  设置按钮(已连接 ? "提交" : "重连", true);
}

void 提交战绩::计算成绩() {
  计时_ = false;
  if (游戏设置::游戏模式 == ::游戏模式::自定义模式) {
    if (eng::Object* w = 刷新记录窗口.get()) w->set_active(false);
    return;
  }
  // The score must be set before 生成战绩 runs below, because the record copies 分数.
  分数 = Protocol::计算分数(玩家状态::困难等级, 玩家状态::城市威胁度, 玩家状态::材料);
  if (eng::UiText* t = 分数text.get()) t->text = "当前分数:" + std::to_string(分数);
  if (eng::UiInputField* f = 输入名称.get()) f->set_text(游戏设置::玩家名称, false);
  if (eng::Object* w = 刷新记录窗口.get()) w->set_active(true);
  本局战绩_ = 生成战绩();
  设置按钮(游戏设置::连接状态 ? "提交" : "重连", true);
}

Dto::排行榜玩家战绩 提交战绩::生成战绩() const {
  auto d = std::make_shared<Dto::排行榜详细数据>();
  d->分数 = 分数;
  d->name = 游戏设置::玩家名称;
  d->游戏时间 = eng::to_int(gameTime);
  d->游戏模式 = static_cast<int32_t>(游戏设置::游戏模式);
  d->游戏版本 = 游戏设置::当前版本;
  d->平台 = 个人战绩类::平台名称(游戏设置::平台);
  d->载具id = 加载机型::加载机型ID;
  d->困难等级 = 玩家状态::困难等级;
  d->困难进度 = eng::to_int(玩家状态::城市威胁度);
  d->金钱 = 玩家状态::材料;
  d->id = 0;
  Dto::排行榜玩家战绩 r;
  r.数据 = std::move(d);
  std::vector<std::shared_ptr<Dto::排行榜数据_被动道具>> items;
  for (const auto& [id, n] : 玩家状态::玩家道具) items.push_back(std::make_shared<Dto::排行榜数据_被动道具>(id, n));
  r.被动道具 = std::move(items);
  r.武器列表 = 个人战绩类::武器ID(武器槽::主武器槽);
  r.僚机武器列表 = 个人战绩类::武器ID(武器槽::僚机武器槽);
  return r;
}

void 提交战绩::提交成绩() {
  客户端::NetManager* m = 客户端::NetManager::Instance.get();
  if (!游戏设置::连接状态 || 需要重连_) {
    // Cleared before the attempt, so that once the connection flag is up the next press sends
    // instead of reconnecting again.
    需要重连_ = false;
    设置按钮("连接中", false);
    激活重连验证 = true;
    if (m) m->重新连接();
    else eng::log_warning("提交战绩: 没有网络管理器, 无法重新连接");
    return;
  }
  // The typed name is stored first, because the record takes its name from 玩家名称 a few lines below.
  if (eng::UiInputField* f = 输入名称.get()) 游戏设置::修改名称(f->text());
  设置按钮("提交中", false);
  Dto::排行榜玩家战绩 战绩 = 本局战绩_ ? *本局战绩_ : 生成战绩();
  // Copying the record copies only the pointer to its details. A fresh details object lets the
  // name change without altering the stored snapshot.
  战绩.数据 = std::make_shared<Dto::排行榜详细数据>(*战绩.数据);
  战绩.数据->name = 游戏设置::玩家名称;
  // A send that did not go out gets no reply: offer the reconnect instead of waiting forever.
  if (!m || !m->send(客户端::NetManager::游戏区, 客户端::游戏模块::上传战绩, 战绩)) {
    eng::log_warning("提交战绩: 发送失败");
    需要重连_ = true;
    设置按钮("重连", true);
    return;
  }
  已发送_ = true;
  发送时刻_ = eng::time().unscaled_now();
}

void 提交战绩::响应服务器_上传战绩(const std::optional<Protocol::Payload>& value) {
  // Only the answer to this window's own submission (a late one of an earlier run is not).
  if (!已发送_) {
    eng::log_info("上传战绩: 没有等待回复的提交");
    return;
  }
  发送时刻_ = -1;
  if (const auto* r = Protocol::payload_as<Dto::排行榜玩家战绩>(value)) {
    // A reply without its entry still means ranked; the local score stays.
    if (r->数据) {
      if (eng::UiText* t = 分数text.get()) t->text = "当前分数:" + std::to_string(r->数据->分数);
    }
    设置按钮("新成绩", false);
    if (eng::Object* 系统 = 游戏设置::系统物体()) eng::send(系统, 消息::战绩上榜);
    return;
  }
  设置按钮("未上榜", false);
}

void 提交战绩::注册回复() {
  // The component is looked up when the reply arrives, not captured, so a window destroyed in the
  // meantime is never touched.
  客户端::游戏模块::注册回复(客户端::游戏模块::上传战绩, [](const std::optional<Protocol::Payload>& v) {
    if (提交战绩* p = 脚本.get()) p->响应服务器_上传战绩(v);
    else eng::log_info("上传战绩: 没有记录窗口");
  });
}
