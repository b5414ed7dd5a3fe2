// A whole running server: storage, listener and the io_context they share. The
// executable runs one on its main thread; tests run one on a thread of their own.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

#include <asio.hpp>

#include "server/game_server.h"
#include "server/settings.h"
#include "server/storage.h"

namespace server {

class ServerHost {
 public:
  /// Opens the database and listens; throws StorageError or std::system_error.
  /// A null storage means the SQLite file named in the settings.
  explicit ServerHost(ServerSettings settings, std::unique_ptr<Storage> storage = nullptr);
  ~ServerHost();

  uint16_t port() const { return server_->port(); }
  /// Serves until stop(); returns when every connection is closed.
  void run();
  /// Asks the serving thread to stop; callable from any thread.
  void stop();
  /// Stops on SIGINT and SIGTERM.
  void stop_on_signals();

  asio::io_context& io() { return io_; }
  GameServer& server() { return *server_; }

 private:
  ServerSettings settings_;
  std::unique_ptr<Storage> storage_;
  asio::io_context io_;
  std::unique_ptr<GameServer> server_;
  std::unique_ptr<asio::signal_set> signals_;
};

}  // namespace server
