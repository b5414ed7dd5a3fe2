/*
 * Accepts game clients over TCP, keeps the set of live connections and sends them the notices that
 * operators queue in the database. After listen() the work runs as three chains of asynchronous
 * handlers on the io_context, for accepting, polling notices and flushing the log, each of which
 * starts its own next step. A connection enters the maps in admit and leaves them in forget, which
 * it calls back when it closes. The maps have no lock, so the code relies on its handlers and
 * shutdown() not running at the same time. Once stopping_ is set, the chains end.
 */
#include "server/game_server.h"

#include "proto/codec/EncodeTool.h"
#include "server/log.h"

namespace server {
using asio::ip::tcp;

// Both callbacks post to the event loop, so their tasks run after the current handler has
// returned, never inside it. They capture this, so the server must outlive the handlers still to
// be run.
GameServer::GameServer(asio::io_context& io, Storage& storage, const ServerSettings& settings)
    : io_(io),
      storage_(storage),
      settings_(settings),
      service_(storage, settings),
      clock_([this](std::function<void()> task) { asio::post(io_, std::move(task)); }),
      acceptor_(io),
      accept_retry_(io),
      notice_timer_(io),
      log_timer_(io) {
  // Submissions handled in one turn of the event loop are committed together.
  service_.defer_commits([this](std::function<void()> task) { asio::post(io_, std::move(task)); });
}

GameServer::~GameServer() = default;

void GameServer::listen() {
  // make_address takes a numeric IPv4 or IPv6 address and throws on a host name. The address
  // family then decides which kind of socket is opened below.
  const tcp::endpoint endpoint(asio::ip::make_address(settings_.host), settings_.port);
  acceptor_.open(endpoint.protocol());
  // Must come before bind: it lets a restarted server take the port while old connections are
  // still in TIME_WAIT.
  acceptor_.set_option(tcp::acceptor::reuse_address(true));
  acceptor_.bind(endpoint);
  acceptor_.listen(asio::socket_base::max_listen_connections);
  // Read back from the socket because a configured port of 0 makes the system choose one.
  port_ = acceptor_.local_endpoint().port();
  // Notices queued before this start are old news.
  try {
    last_notice_ = storage_.last_notice_id();
  } catch (const StorageError& e) {
    log_error(std::string("cannot read the notices: ") + e.what());
  }
  accept();
  poll_notices();
  flush_log_later();
}

void GameServer::flush_log_later() {
  log_timer_.expires_after(kLogFlushInterval);
  log_timer_.async_wait([this](const asio::error_code& ec) {
    if (ec || stopping_) return;
    flush_log();
    flush_log_later();
  });
}

void GameServer::accept() {
  // One accept is outstanding at a time; the next starts after admit returns, or after the pause
  // when accepting failed.
  acceptor_.async_accept([this](const asio::error_code& ec, tcp::socket socket) {
    if (stopping_) return;
    if (ec) {
      // Out of descriptors and the like: wait a moment instead of spinning.
      log_warning("accept failed: " + ec.message());
      accept_retry_.expires_after(std::chrono::milliseconds(100));
      accept_retry_.async_wait([this](const asio::error_code& wait_ec) {
        if (!wait_ec && !stopping_) accept();
      });
      return;
    }
    admit(std::move(socket));
    accept();
  });
}

void GameServer::admit(tcp::socket socket) {
  asio::error_code ec;
  const auto remote = socket.remote_endpoint(ec);
  if (ec) return;  // gone already
  const std::string address = remote.address().to_string();
  const std::string peer = address + ":" + std::to_string(remote.port());
  // The caps are tested before the new connection is counted: with a cap of 3 per address, the
  // third is admitted at a count of 2 and the fourth refused at 3.
  if (connections_.size() >= settings_.max_connections || per_address_[address] >= settings_.max_connections_per_address) {
    log_client(LogLevel::warning, address, "connections", "refused: too many connections",
               "refusing " + peer + ": too many connections");
    // Looking up a missing address with [] creates a zero entry. It is removed again so that
    // refused addresses do not pile up in the map.
    if (per_address_[address] == 0) per_address_.erase(address);
    socket.close(ec);
    return;
  }
  // Turns off Nagle's algorithm, so small replies are not held back to be merged with later ones.
  socket.set_option(tcp::no_delay(true), ec);
  // The budget belongs to the address and stays in the map after its connections close, so
  // reconnecting does not bring a fresh one.
  auto& budget = budgets_[address];
  if (!budget) budget = std::make_shared<TimeBudget>(settings_.cpu_budget, settings_.cpu_budget_window, Clock::now());
  auto connection = std::make_shared<Connection>(std::move(socket), peer, service_, settings_, budget, clock_,
                                                 [this](Connection& c) { forget(c); });
  // Registered and counted before start(), so that forget finds both entries whenever the
  // connection closes.
  connections_.emplace(connection.get(), connection);
  ++per_address_[address];
  connection->start();
}

void GameServer::forget(Connection& connection) {
  const auto it = connections_.find(&connection);
  if (it == connections_.end()) return;
  // Keep the object alive until this call returns; its handlers hold it afterwards.
  const std::shared_ptr<Connection> keep = it->second;
  connections_.erase(it);
  if (auto a = per_address_.find(connection.address()); a != per_address_.end() && --a->second == 0)
    per_address_.erase(a);
}

void GameServer::broadcast(const 客户端::SocketMsg& msg) {
  // Sending may close a connection (full outbox), which edits the map.
  std::vector<std::shared_ptr<Connection>> targets;
  targets.reserve(connections_.size());
  for (const auto& [ptr, c] : connections_) targets.push_back(c);
  // Encoded once for everyone.
  const auto packet =
      std::make_shared<const 客户端::Bytes>(客户端::EncodeTool::EncodePacket(客户端::EncodeTool::EncodeMsg(msg)));
  // A connection closed earlier in this loop is still in the copied list, but its send_packet
  // returns at once.
  for (const auto& c : targets) c->send_packet(packet);
}

void GameServer::poll_notices() {
  notice_timer_.expires_after(settings_.notice_poll_interval);
  notice_timer_.async_wait([this](const asio::error_code& ec) {
    if (ec || stopping_) return;
    // The counts of client lines held back are written once their window is over.
    flush_client_log();
    // An address without connections is forgotten once its spent time has worn off.
    const Clock::time_point now = Clock::now();
    for (auto it = budgets_.begin(); it != budgets_.end();) {
      // A use count of 1 means that only this map still holds the budget, so no connection can be
      // charging it.
      if (it->second.use_count() == 1 && it->second->idle(now)) it = budgets_.erase(it);
      else ++it;
    }
    try {
      const std::vector<Notice> queued =
          storage_.notices_waiting() ? storage_.notices_after(last_notice_) : std::vector<Notice>{};
      for (const Notice& n : queued) {
        // Moved forward before sending, so the next poll asks only for later notices and this
        // server does not repeat one.
        last_notice_ = n.id;
        log_info("delivering notice " + std::to_string(n.id) + " to " + std::to_string(connections_.size()) +
                 " clients");
        broadcast(GameService::notice_message(n));
      }
    } catch (const StorageError& e) {
      log_error(std::string("cannot read the notices: ") + e.what());
    }
    // Also reached after a storage error, so a failed poll is retried at the next interval.
    poll_notices();
  });
}

void GameServer::shutdown() {
  if (stopping_) return;
  stopping_ = true;
  asio::error_code ignored;
  acceptor_.close(ignored);
  accept_retry_.cancel();
  notice_timer_.cancel();
  log_timer_.cancel();
  // Closing a connection calls forget, which erases from connections_, so the loop that closes
  // them runs over a copy.
  std::vector<std::shared_ptr<Connection>> all;
  for (const auto& [ptr, c] : connections_) all.push_back(c);
  for (const auto& c : all) c->close("server stopping");
  connections_.clear();
  per_address_.clear();
  budgets_.clear();
  // Comes after the closing loop, because each connection logs its last line when it closes.
  flush_client_log(true);
  flush_log();
}

}  // namespace server
