// One client connection: reads packets through a size-limited PacketStream, hands
// each message to the service and writes the replies in order. A bad frame, an
// unexpected message, a client that stops reading, one that leaves a packet
// unfinished past the packet timeout, stays silent past the idle timeout or makes
// the server spend more than its address's time budget closes this connection only. Each
// connection leaves one log line, when it ends.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <asio.hpp>

#include "proto/codec/PacketStream.h"
#include "server/game_service.h"
#include "server/time_budget.h"
#include "server/turn_clock.h"

namespace server {

class Connection : public std::enable_shared_from_this<Connection>, public TurnClock::Account {
 public:
  using Closed = std::function<void(Connection&)>;

  /// `budget` is the server time of the client's address, shared by its connections;
  /// `clock` measures what this connection's requests cost.
  Connection(asio::ip::tcp::socket socket, std::string peer, GameService& service, const ServerSettings& settings,
             std::shared_ptr<TimeBudget> budget, TurnClock& clock, Closed on_closed);

  /// Starts reading and the idle watch; call once, on the server's thread.
  void start();
  /// Queues one message for the client.
  void send(const 客户端::SocketMsg& msg);
  /// Queues one message already encoded as its packet (shared, not copied: the kept
  /// answer to a first page goes to many clients).
  void send_packet(std::shared_ptr<const 客户端::Bytes> packet);
  /// Closes the socket now; pending replies are dropped. Safe to call twice.
  void close(const std::string& why);

  const std::string& peer() const { return session_.peer; }
  /// The address part of the peer, for the per-address cap.
  const std::string& address() const { return address_; }

  /// Charges the budget; a connection over it is closed.
  void charge(std::chrono::nanoseconds cost, Clock::time_point now) override;

 private:
  /// Reads what the client sends next. `drained`: the last read, in this same handler,
  /// left nothing unread, so the client has sent nothing since the event loop last
  /// looked; then the connection waits for its bytes instead of trying a read first
  /// that would find none (one system call less per request).
  void read(bool drained = false);
  /// The socket has bytes: reads them without waiting.
  void read_ready();
  void on_read(const asio::error_code& ec, std::size_t n);
  /// Handles the received messages in order; a submission waiting for its commit
  /// holds the ones after it (and further reads) until its answer comes. `began`:
  /// when this piece of work for the connection started (TurnClock::begin).
  void serve(Clock::time_point began);
  /// Sends an outcome's replies; false when the connection is closed by it.
  bool deliver(const GameService::Outcome& outcome);
  /// Writes every queued packet in one gathered write.
  void write();
  /// Waits for the nearer of the idle deadline and the packet deadline.
  void watch_deadlines();

  /// The packet deadline runs from the first byte of an unfinished packet.
  void track_partial_packet(Clock::time_point now, bool completed_any);

  asio::ip::tcp::socket socket_;
  asio::steady_timer idle_timer_;
  Clock::time_point opened_at_;
  Clock::time_point deadline_;
  std::optional<Clock::time_point> packet_deadline_;
  std::size_t messages_in_ = 0;
  std::shared_ptr<TimeBudget> budget_;
  TurnClock& clock_;
  std::string address_;
  Session session_;
  GameService& service_;
  const ServerSettings& settings_;
  Closed on_closed_;
  客户端::PacketStream stream_;
  /// Messages of the last read not handled yet, the time they were read, and how
  /// the read ended (an error text for a bad packet).
  std::deque<客户端::SocketMsg> received_;
  Clock::time_point read_at_{};
  bool completed_any_ = false;
  /// The last read took less than the buffer holds, and its messages are being served
  /// in the same handler.
  bool drained_ = false;
  std::string bad_packet_;
  std::array<uint8_t, 4096> buffer_{};
  std::deque<std::shared_ptr<const 客户端::Bytes>> outbox_;
  std::size_t outbox_bytes_ = 0;
  /// The packets of the write under way: the first ones of the outbox.
  std::vector<asio::const_buffer> writing_buffers_;
  bool writing_ = false;
  bool closed_ = false;
};

}  // namespace server
