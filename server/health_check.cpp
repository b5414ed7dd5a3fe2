/*
 * Greets a server over a private io_context and reports the result as a CheckResult. Probe::run
 * starts the timer and the name lookup together; connecting, sending and reading follow as
 * callbacks, each starting the next. The first to call finish settles the result and cancels the
 * rest, which leaves io_ without work and lets run return.
 */
#include "server/health_check.h"

#include <array>
#include <optional>

#include <asio.hpp>

#include "proto/codec/EncodeTool.h"
#include "proto/codec/PacketStream.h"
#include "proto/records/Dto.h"
#include "server/game_service.h"
#include "server/text.h"

namespace server {
namespace {
using asio::ip::tcp;
namespace Dto = Protocol::Dto;

/// One check: every step is asynchronous so that a single timer bounds them all.
class Probe {
 public:
  Probe(const std::string& host, uint16_t port, std::chrono::milliseconds timeout)
      : host_(host), port_(port), timeout_(timeout), resolver_(io_), socket_(io_), timer_(io_),
        stream_(客户端::EncodeTool::MaxBodyLength) {}

  // Good for one call per Probe, since done_ is never reset and io_ is not restarted.
  CheckResult run() {
    timer_.expires_after(timeout_);
    timer_.async_wait([this](const asio::error_code& ec) {
      // An error means the timer was cancelled; done_ covers a timer that had already expired when
      // another step finished.
      if (ec || done_) return;
      finish(false, "no version reply within " + std::to_string(timeout_.count()) + " ms");
    });
    resolver_.async_resolve(host_, std::to_string(port_),
                            [this](const asio::error_code& ec, const tcp::resolver::results_type& found) {
                              if (done_) return;
                              if (ec) return finish(false, "cannot resolve " + host_ + ": " + ec.message());
                              connect(found);
                            });
    io_.run();
    return result_;
  }

 private:
  std::string where() const { return host_ + ":" + std::to_string(port_); }

  void connect(const tcp::resolver::results_type& found) {
    // Tries the resolved endpoints in turn, so an error means that none accepted.
    asio::async_connect(socket_, found, [this](const asio::error_code& ec, const tcp::endpoint&) {
      if (done_) return;
      if (ec) return finish(false, "cannot connect to " + where() + ": " + ec.message());
      // Kept in a member because the buffer must live until the write completes. The version is
      // empty, so a server with none published echoes an empty one, reported as "not set".
      request_ = 客户端::EncodeTool::EncodePacket(客户端::EncodeTool::EncodeMsg(
          客户端::SocketMsg(codes::kGame, codes::kHello, Dto::游戏信息{std::string()})));
      asio::async_write(socket_, asio::buffer(request_), [this](const asio::error_code& wec, std::size_t) {
        if (done_) return;
        if (wec) return finish(false, "cannot send to " + where() + ": " + wec.message());
        read();
      });
    });
  }

  void read() {
    socket_.async_read_some(asio::buffer(buffer_), [this](const asio::error_code& ec, std::size_t n) {
      if (done_) return;
      if (ec) return finish(false, where() + " closed the connection before the version reply");
      auto got = stream_.Feed(std::span<const uint8_t>(buffer_.data(), n));
      // One read can complete several messages or none; those before the version reply are
      // skipped.
      for (const auto& msg : got.messages) {
        if (msg.OpCode != codes::kGame || msg.SubCode != codes::kLatestVersion) continue;
        const auto* info = Protocol::payload_as<Dto::游戏信息>(msg.Value);
        if (!info) return finish(false, where() + " sent a version reply without its record");
        const std::string version = printable(cut_to_code_points(info->游戏版本.value_or(""), 64));
        return finish(true, where() + " is serving (latest version " + (version.empty() ? "not set" : version) + ")");
      }
      // Checked after the messages, so a version reply ahead of a bad packet still counts as
      // success.
      if (!got.ok()) return finish(false, where() + " sent a bad packet: " + printable(got.error));
      read();
    });
  }

  void finish(bool ok, std::string message) {
    // Set before cancelling: the cancelled operations still complete, with an error, and must not
    // overwrite the result.
    done_ = true;
    result_ = {ok, (ok ? "ok: " : "failed: ") + std::move(message)};
    asio::error_code ignored;
    resolver_.cancel();
    socket_.close(ignored);
    timer_.cancel();
  }

  std::string host_;
  uint16_t port_;
  std::chrono::milliseconds timeout_;
  // Declared before the resolver, socket and timer, which are built on it and must be destroyed
  // first.
  asio::io_context io_;
  tcp::resolver resolver_;
  tcp::socket socket_;
  asio::steady_timer timer_;
  客户端::PacketStream stream_;
  std::array<uint8_t, 4096> buffer_{};
  客户端::Bytes request_;
  bool done_ = false;
  CheckResult result_;
};

}  // namespace

CheckResult check_server(const std::string& host, uint16_t port, std::chrono::milliseconds timeout) {
  Probe probe(host, port, timeout);
  return probe.run();
}

}  // namespace server
