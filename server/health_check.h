// The scriptable health check: greet a running server the way the game does and
// wait for its version reply.
#pragma once
#include <chrono>
#include <string>

namespace server {

struct CheckResult {
  bool ok = false;
  /// One line for the operator, without a line break.
  std::string message;
};

/// Connects to host:port, sends the greeting (2, 1001) and waits for (2, 1007),
/// all within `timeout`. The announcement the server sends first is read past.
CheckResult check_server(const std::string& host, uint16_t port, std::chrono::milliseconds timeout);

}  // namespace server
