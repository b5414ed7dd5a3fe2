// The listening side: accepts clients within the connection caps, keeps the live
// connections, and delivers the notices the operator queues in the storage.
// Everything runs on the thread that runs the io_context.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <asio.hpp>

#include "server/connection.h"
#include "server/game_service.h"
#include "server/settings.h"
#include "server/storage.h"
#include "server/time_budget.h"
#include "server/turn_clock.h"

namespace server {

class GameServer {
 public:
  GameServer(asio::io_context& io, Storage& storage, const ServerSettings& settings);
  ~GameServer();

  /// Binds and listens on the configured address; throws std::system_error on failure.
  void listen();
  /// The bound port (the chosen one when the settings ask for port 0).
  uint16_t port() const { return port_; }
  /// Stops accepting, closes every connection and stops polling; the io_context
  /// then runs out of work.
  void shutdown();

  /// Sends one message to every connected client.
  void broadcast(const 客户端::SocketMsg& msg);
  std::size_t connection_count() const { return connections_.size(); }

 private:
  void accept();
  void admit(asio::ip::tcp::socket socket);
  void poll_notices();
  /// Writes the buffered log lines now and then.
  void flush_log_later();
  void forget(Connection& connection);

  asio::io_context& io_;
  Storage& storage_;
  const ServerSettings& settings_;
  GameService service_;
  TurnClock clock_;
  asio::ip::tcp::acceptor acceptor_;
  asio::steady_timer accept_retry_;
  asio::steady_timer notice_timer_;
  asio::steady_timer log_timer_;
  uint16_t port_ = 0;
  int64_t last_notice_ = 0;
  bool stopping_ = false;
  std::map<Connection*, std::shared_ptr<Connection>> connections_;
  std::map<std::string, std::size_t> per_address_;
  /// The server time of each client address, kept while it has connections or time
  /// spent that has not worn off yet.
  std::map<std::string, std::shared_ptr<TimeBudget>> budgets_;
};

}  // namespace server
