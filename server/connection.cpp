#include "server/connection.h"

#include <exception>

#include "game/network/codec/EncodeTool.h"
#include "server/log.h"

namespace server {
using 客户端::EncodeTool;

Connection::Connection(asio::ip::tcp::socket socket, std::string peer, GameService& service,
                       const ServerSettings& settings, Closed on_closed)
    : socket_(std::move(socket)),
      idle_timer_(socket_.get_executor()),
      service_(service),
      settings_(settings),
      on_closed_(std::move(on_closed)),
      stream_(EncodeTool::MaxServerBodyLength) {
  session_.peer = std::move(peer);
  asio::error_code ec;
  const auto endpoint = socket_.remote_endpoint(ec);
  address_ = ec ? session_.peer : endpoint.address().to_string();
}

void Connection::start() {
  deadline_ = Clock::now() + settings_.idle_timeout;
  watch_idle();
  read();
}

void Connection::read() {
  socket_.async_read_some(asio::buffer(buffer_),
                          [self = shared_from_this()](const asio::error_code& ec, std::size_t n) { self->on_read(ec, n); });
}

void Connection::on_read(const asio::error_code& ec, std::size_t n) {
  if (closed_) return;
  if (ec) {
    close(ec == asio::error::eof ? "closed by the client" : "read failed: " + ec.message());
    return;
  }
  auto received = stream_.Feed(std::span<const uint8_t>(buffer_.data(), n));
  const Clock::time_point now = Clock::now();
  for (const auto& msg : received.messages) {
    deadline_ = now + settings_.idle_timeout;
    GameService::Outcome outcome;
    try {
      outcome = service_.handle(session_, msg, now);
    } catch (const std::exception& e) {
      // Whatever went wrong stays with this connection.
      log_error("request from " + session_.peer + " failed: " + e.what());
      close("request failed");
      return;
    }
    for (const auto& reply : outcome.replies) send(reply);
    if (!outcome.keep) {
      close("unexpected message");
      return;
    }
    if (closed_) return;
  }
  if (!received.ok()) {
    close("bad packet: " + received.error);
    return;
  }
  read();
}

void Connection::send(const 客户端::SocketMsg& msg) {
  if (closed_) return;
  客户端::Bytes packet = EncodeTool::EncodePacket(EncodeTool::EncodeMsg(msg));
  outbox_bytes_ += packet.size();
  outbox_.push_back(std::move(packet));
  if (outbox_bytes_ > settings_.max_pending_output) {
    close("the client does not read its replies");
    return;
  }
  if (!writing_) write();
}

void Connection::write() {
  writing_ = true;
  asio::async_write(socket_, asio::buffer(outbox_.front()),
                    [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
                      if (self->closed_) return;
                      if (ec) {
                        self->close("write failed: " + ec.message());
                        return;
                      }
                      self->outbox_bytes_ -= self->outbox_.front().size();
                      self->outbox_.pop_front();
                      self->writing_ = false;
                      if (!self->outbox_.empty()) self->write();
                    });
}

void Connection::watch_idle() {
  idle_timer_.expires_at(deadline_);
  idle_timer_.async_wait([self = shared_from_this()](const asio::error_code& ec) {
    if (ec || self->closed_) return;
    if (Clock::now() >= self->deadline_) {
      self->close("idle for too long");
      return;
    }
    self->watch_idle();
  });
}

void Connection::close(const std::string& why) {
  if (closed_) return;
  closed_ = true;
  log_info("connection " + session_.peer + " closed: " + why);
  asio::error_code ignored;
  socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  socket_.close(ignored);
  // The outbox stays until the connection is gone: a cancelled write may still hold its buffer.
  idle_timer_.cancel();
  if (on_closed_) on_closed_(*this);
}

}  // namespace server
