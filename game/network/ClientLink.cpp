#include "game/network/ClientLink.h"

#include "engine/core/log.h"

namespace 客户端 {

std::shared_ptr<ClientLink> ClientLink::Create(std::string ip, int port) {
  std::shared_ptr<ClientLink> link(new ClientLink(std::move(ip), port));
  link->current_ = link->NewPeer();
  return link;
}

ClientLink::ClientLink(std::string ip, int port) : ip_(std::move(ip)), port_(port) {}

ClientLink::~ClientLink() { Shutdown(); }

std::shared_ptr<ClientPeer> ClientLink::NewPeer() {
  // The peer only knows the link weakly: a break reconnects while the link lives.
  std::weak_ptr<ClientLink> weak = weak_from_this();
  return std::make_shared<ClientPeer>(ip_, port_, queue_, [weak] {
    if (auto link = weak.lock()) link->Reconnect(Cause::Broken);
  });
}

std::shared_ptr<ClientPeer> ClientLink::Current() const {
  std::lock_guard lock(mutex_);
  return current_;
}

bool ClientLink::ConnectCurrent() {
  std::shared_ptr<ClientPeer> peer;
  {
    std::lock_guard lock(mutex_);
    if (shut_down_ || connecting_ || !current_) return false;
    connecting_ = true;
    peer = current_;
  }
  const bool ok = peer->Connect(connect_timeout);
  std::lock_guard lock(mutex_);
  connecting_ = false;
  return ok;
}

bool ClientLink::Reconnect(Cause cause) {
  std::shared_ptr<ClientPeer> peer;
  {
    std::lock_guard lock(mutex_);
    if (shut_down_) return false;
    const auto now = std::chrono::steady_clock::now();
    // A server that accepts and drops at once must not keep the client in a loop.
    if (cause == Cause::Broken && auto_started_ &&
        now - last_auto_ < std::chrono::duration<double>(reconnect_throttle)) {
      eng::log_warning("重新连接: 距上次自动重连太近, 暂不重连");
      return false;
    }
    if (connecting_) {
      eng::log_warning("重新连接: 已有连接正在进行, 忽略这次请求");
      return false;
    }
    if (cause == Cause::Broken) {
      auto_started_ = true;
      last_auto_ = now;
    }
    connecting_ = true;
    // The old peer stays alive until its receive thread has returned (it may be
    // the very thread running this reconnect).
    if (current_) retired_.push_back(std::move(current_));
    current_ = NewPeer();
    peer = current_;
  }
  eng::log_info("重新连接");
  const bool ok = peer->Connect(connect_timeout);
  std::lock_guard lock(mutex_);
  connecting_ = false;
  return ok;
}

bool ClientLink::Send(const SocketMsg& msg) {
  std::shared_ptr<ClientPeer> peer = Current();
  if (!peer) {
    eng::log_error("发送失败: 没有连接");
    return false;
  }
  return peer->Send(msg);
}

void ClientLink::ReapRetired() {
  std::vector<std::shared_ptr<ClientPeer>> done;
  {
    std::lock_guard lock(mutex_);
    for (auto it = retired_.begin(); it != retired_.end();) {
      if ((*it)->Finished()) {
        done.push_back(std::move(*it));
        it = retired_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Released outside the lock: a peer's destructor waits for its thread.
}

void ClientLink::Shutdown() {
  std::vector<std::shared_ptr<ClientPeer>> peers;
  {
    std::lock_guard lock(mutex_);
    shut_down_ = true;
    if (current_) peers.push_back(current_);
    for (auto& p : retired_) peers.push_back(p);
  }
  // The current peer first: a reconnect running on an old peer's thread is
  // waiting in its connect and ends once that peer is closed.
  for (auto& p : peers) p->Close();
  std::lock_guard lock(mutex_);
  retired_.clear();
}

}  // namespace 客户端
