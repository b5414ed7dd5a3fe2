#include "game/network/NetManager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/core/游戏设置.h"
#include "proto/records/Dto.h"

namespace 客户端 {

NetManager::NetManager(const NetManager& o)
    : eng::Comp<NetManager, ManagerBase>(o), IP(o.IP), port(o.port), 离线(o.离线) {}

std::shared_ptr<ClientPeer> NetManager::client() const { return link_ ? link_->Current() : nullptr; }

void NetManager::on_create() {
  object().keep_alive();
  Instance = eng::Ref<NetManager>(this);
  if (IP.empty()) IP = kDefaultIP;
  link_ = ClientLink::Create(IP, port);
  Add(0, this);
  if (!离线) start(活动());
}

void NetManager::on_first_run() {
  if (!离线) start(连接(false));
}

void NetManager::on_destroy() {
  // Every receive thread ends here; none may outlive the manager.
  if (link_) link_->Shutdown();
  if (Instance.get() == this) Instance.reset();
}

eng::Routine NetManager::活动() {
  // Real time: the server keeps an idle connection only so long, paused game or not.
  co_await eng::wait_unscaled(首次活动延迟);
  for (;;) {
    if (Instance) {
      Protocol::Dto::动态数据 data;
      data.time = Protocol::Dto::DateTime::LocalNow();
      send(系统区, ::客户端::系统模块::动态数据, data);
    }
    co_await eng::wait_unscaled(活动间隔);
  }
}

eng::Routine NetManager::连接(bool 新连接) {
  co_await eng::wait_unscaled(连接延迟);
  if (!link_) co_return;
  if (新连接) link_->Reconnect(ClientLink::Cause::Retry);
  else link_->ConnectCurrent();
  // Announced whether or not the connect succeeded; a failed send is only logged.
  Protocol::Dto::游戏信息 info;
  info.游戏版本 = 游戏设置::当前版本;
  send(游戏区, 1001, info);
}

void NetManager::重试连接() { start(连接(true)); }

bool NetManager::重新连接() { return link_ && link_->Reconnect(ClientLink::Cause::Request); }

bool NetManager::send(int Opcode, int SubCode, std::optional<Protocol::Payload> Value) {
  last_send_ok_ = false;
  Execute(0, SocketMsg(Opcode, SubCode, std::move(Value)));
  return last_send_ok_;
}

void NetManager::Execute(int eventCode, const std::any& message) {
  if (eventCode != 0) return;
  const auto* msg = std::any_cast<SocketMsg>(&message);
  if (!msg) return;
  if (!link_) {
    eng::log_error("发送失败: 网络管理器尚未启动");
    last_send_ok_ = false;
    return;
  }
  last_send_ok_ = link_->Send(*msg);
}

void NetManager::on_frame() {
  if (!link_) return;
  link_->ReapRetired();
  // Everything that arrived since the last frame, in arrival order.
  while (auto msg = link_->Queue().Dequeue()) processSocketMsg(*msg);
}

void NetManager::processSocketMsg(const SocketMsg& msg) {
  eng::log_info("OpCode接收到的是:" + std::to_string(msg.OpCode) + "SubCode接收到的是:" + std::to_string(msg.SubCode));
  switch (msg.OpCode) {
    case 系统区: 系统模块_->接收信息(msg.SubCode, msg.Value); break;
    case 游戏区: _游戏模块->接收信息(msg.SubCode, msg.Value); break;
    default: break;
  }
}

}  // namespace 客户端
