/*
 * Builds the storage, then a GameServer on top of it and the io_context, and listens before the
 * constructor returns. run() drives the io_context on the calling thread; stop() and the signal
 * handler end it by having shutdown() called from a handler there.
 */
#include "server/server_host.h"

#include "server/log.h"
#include "server/open_storage.h"

namespace server {

ServerHost::ServerHost(ServerSettings settings, std::unique_ptr<Storage> storage)
    : settings_(std::move(settings)), storage_(std::move(storage)), io_(1) {
  if (settings_.database.empty()) settings_.database = default_database_path();
  if (!storage_) storage_ = open_storage(settings_, /*serving=*/true);
  server_ = std::make_unique<GameServer>(io_, *storage_, settings_);
  server_->listen();
  log_info("serving on " + settings_.host + ":" + std::to_string(server_->port()) + " with database " +
           database_for_log(settings_.database));
  // Scripts and monitors wait for this line: it is written at once.
  flush_log();
}

ServerHost::~ServerHost() {
  // Handlers still queued hold connections that refer to the server.
  server_->shutdown();
  // A stopped io_context runs no handlers until it is restarted; poll() then runs the ready ones
  // without blocking.
  io_.restart();
  io_.poll();
  signals_.reset();
  flush_log();
}

void ServerHost::run() { io_.run(); }

void ServerHost::stop() {
  asio::post(io_, [this] {
    // A pending signal wait counts as work and would keep run() from returning.
    if (signals_) signals_->cancel();
    server_->shutdown();
  });
}

void ServerHost::stop_on_signals() {
  signals_ = std::make_unique<asio::signal_set>(io_, SIGINT, SIGTERM);
  signals_->async_wait([this](const asio::error_code& ec, int signal) {
    if (ec) return;
    log_info("signal " + std::to_string(signal) + ", stopping");
    server_->shutdown();
  });
}

}  // namespace server
