#include "server/connection.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "proto/codec/EncodeTool.h"
#include "server/log.h"
#include "server/text.h"

namespace server {
using 客户端::EncodeTool;

namespace {
constexpr const char* kOverBudget = "used more than its share of the server's time";
}  // namespace

Connection::Connection(asio::ip::tcp::socket socket, std::string peer, GameService& service,
                       const ServerSettings& settings, std::shared_ptr<TimeBudget> budget, TurnClock& clock, Closed on_closed)
    : socket_(std::move(socket)),
      idle_timer_(socket_.get_executor()),
      budget_(std::move(budget)),
      clock_(clock),
      service_(service),
      settings_(settings),
      on_closed_(std::move(on_closed)),
      stream_(EncodeTool::MaxServerBodyLength) {
  session_.peer = std::move(peer);
  asio::error_code ec;
  const auto endpoint = socket_.remote_endpoint(ec);
  address_ = ec ? session_.peer : endpoint.address().to_string();
  session_.address = address_;
}

void Connection::start() {
  opened_at_ = Clock::now();
  deadline_ = opened_at_ + settings_.idle_timeout;
  asio::error_code ec;
  socket_.non_blocking(true, ec);
  watch_deadlines();
  read();
}

void Connection::read(bool drained) {
  if (drained) {
    socket_.async_wait(asio::ip::tcp::socket::wait_read, [self = shared_from_this()](const asio::error_code& ec) {
      if (self->closed_) return;
      if (ec) self->on_read(ec, 0);
      else self->read_ready();
    });
    return;
  }
  socket_.async_read_some(asio::buffer(buffer_),
                          [self = shared_from_this()](const asio::error_code& ec, std::size_t n) { self->on_read(ec, n); });
}

void Connection::read_ready() {
  asio::error_code ec;
  // The socket does not block (start): a wake-up with nothing to read goes back to
  // the ordinary read.
  const std::size_t n = socket_.read_some(asio::buffer(buffer_), ec);
  if (ec == asio::error::would_block || ec == asio::error::try_again) {
    read();
    return;
  }
  on_read(ec, n);
}

void Connection::on_read(const asio::error_code& ec, std::size_t n) {
  if (closed_) return;
  if (ec) {
    close(ec == asio::error::eof ? "closed by the client" : "read failed: " + ec.message());
    return;
  }
  // The CPU time of the server's thread is what one connection's requests cost everyone else.
  const Clock::time_point began = clock_.begin();
  drained_ = n < buffer_.size();
  auto received = stream_.Feed(std::span<const uint8_t>(buffer_.data(), n));
  read_at_ = began;
  completed_any_ = !received.messages.empty();
  bad_packet_ = received.ok() ? std::string() : "bad packet: " + received.error;
  for (auto& msg : received.messages) received_.push_back(std::move(msg));
  serve(began);
}

void Connection::serve(Clock::time_point began) {
  const Clock::time_point now = read_at_;
  while (!received_.empty()) {
    const 客户端::SocketMsg msg = std::move(received_.front());
    received_.pop_front();
    ++messages_in_;
    deadline_ = now + settings_.idle_timeout;
    GameService::Outcome outcome;
    try {
      outcome = service_.handle(session_, msg, now, [self = shared_from_this()](GameService::Outcome later) {
        if (self->closed_) return;
        if (!later.keep) {
          self->close("request failed");
          return;
        }
        if (self->deliver(later)) self->serve(self->clock_.begin());
      });
    } catch (const std::exception& e) {
      // Whatever went wrong stays with this connection.
      log_client(LogLevel::error, address_, "requests", "failed", "request from " + session_.peer + " failed: " + e.what());
      close("request failed");
      return;
    }
    if (outcome.pending) {
      // The rest is served from another handler, after the event loop has looked again.
      drained_ = false;
      clock_.spent(shared_from_this(), began);
      return;
    }
    if (!deliver(outcome)) return;
  }
  // What this read's messages cost is charged at the end of the turn, which closes
  // the connection if that is over its address's budget.
  clock_.spent(shared_from_this(), began);
  if (!bad_packet_.empty()) {
    close(bad_packet_);
    return;
  }
  track_partial_packet(now, completed_any_);
  read(std::exchange(drained_, false));
}

void Connection::charge(std::chrono::nanoseconds cost, Clock::time_point now) {
  if (!closed_ && budget_ && !budget_->charge(cost, now)) close(kOverBudget);
}

bool Connection::deliver(const GameService::Outcome& outcome) {
  for (std::size_t i = 0; i < outcome.replies.size(); ++i)
    if (i < outcome.packets.size() && outcome.packets[i]) send_packet(outcome.packets[i]);
    else send(outcome.replies[i]);
  if (!outcome.keep) {
    close("unexpected message");
    return false;
  }
  return !closed_;
}

void Connection::track_partial_packet(Clock::time_point now, bool completed_any) {
  if (stream_.Pending() == 0) {
    packet_deadline_.reset();
    return;
  }
  // Unless a packet was completed by these bytes, the unfinished one is the same.
  if (packet_deadline_ && !completed_any) return;
  // Reached for a newly begun packet, which gets the full timeout. The timer is re-armed only if
  // this deadline is the nearer one; otherwise it wakes by the idle deadline anyway and picks up
  // the new value.
  packet_deadline_ = now + settings_.packet_timeout;
  if (*packet_deadline_ < deadline_) watch_deadlines();
}

void Connection::send(const 客户端::SocketMsg& msg) {
  if (closed_) return;
  send_packet(std::make_shared<const 客户端::Bytes>(EncodeTool::EncodePacket(EncodeTool::EncodeMsg(msg))));
}

void Connection::send_packet(std::shared_ptr<const 客户端::Bytes> packet) {
  if (closed_) return;
  outbox_bytes_ += packet->size();
  outbox_.push_back(std::move(packet));
  if (outbox_bytes_ > settings_.max_pending_output) {
    close("the client does not read its replies");
    return;
  }
  if (!writing_) write();
}

void Connection::write() {
  writing_ = true;
  // The replies queued meanwhile leave in one system call, not one each.
  writing_buffers_.clear();
  for (const auto& packet : outbox_) writing_buffers_.push_back(asio::buffer(*packet));
  asio::async_write(socket_, writing_buffers_, [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
    if (self->closed_) return;
    if (ec) {
      self->close("write failed: " + ec.message());
      return;
    }
    for (std::size_t i = self->writing_buffers_.size(); i > 0; --i) {
      self->outbox_bytes_ -= self->outbox_.front()->size();
      self->outbox_.pop_front();
    }
    self->writing_ = false;
    if (!self->outbox_.empty()) self->write();
  });
}

void Connection::watch_deadlines() {
  // Re-arming cancels the earlier wait, whose handler then only returns.
  idle_timer_.expires_at(packet_deadline_ ? std::min(deadline_, *packet_deadline_) : deadline_);
  idle_timer_.async_wait([self = shared_from_this()](const asio::error_code& ec) {
    if (ec || self->closed_) return;
    const Clock::time_point now = Clock::now();
    if (self->packet_deadline_ && now >= *self->packet_deadline_) {
      self->close("packet left unfinished");
      return;
    }
    if (now >= self->deadline_) {
      self->close("idle for too long");
      return;
    }
    // The deadline has moved since the timer was set. Armed for second 60 and extended to 100 by a
    // message, it wakes at 60, finds nothing due and waits again until 100.
    self->watch_deadlines();
  });
}

void Connection::close(const std::string& why) {
  if (closed_) return;
  closed_ = true;
  const auto lasted = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - opened_at_);
  // The reason may quote the client's bytes (a class name, say): bounded and escaped.
  const std::string reason = printable(cut_to_code_points(why, 200));
  // A flood of connections from one address leaves a bounded number of these lines and
  // one count per reason.
  log_client(why == kOverBudget ? LogLevel::warning : LogLevel::info, address_, "connections", "closed: " + reason,
             "connection " + session_.peer + " closed after " + std::to_string(lasted.count() / 1000) + "." +
                 std::to_string(lasted.count() % 1000 / 100) + " s, " + std::to_string(messages_in_) +
                 " messages: " + reason);
  asio::error_code ignored;
  socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  socket_.close(ignored);
  // The outbox stays until the connection is gone: a cancelled write may still hold its buffer.
  idle_timer_.cancel();
  if (on_closed_) on_closed_(*this);
}

}  // namespace server
