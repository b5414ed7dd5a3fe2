// The server's answers to the game's messages, apart from any socket: one call per
// received message, returning the replies and whether the connection may stay.
#pragma once
#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "proto/codec/SocketMsg.h"
#include "server/settings.h"
#include "server/storage.h"

namespace server {

namespace codes {
inline constexpr int32_t kGame = 2;
inline constexpr int32_t kSystem = 5;
inline constexpr int32_t kHello = 1001;
inline constexpr int32_t kAnnouncement = 1003;
inline constexpr int32_t kPage = 1004;
inline constexpr int32_t kSubmit = 1005;
inline constexpr int32_t kFullRecord = 1006;
inline constexpr int32_t kLatestVersion = 1007;
inline constexpr int32_t kFeedback = 1008;
inline constexpr int32_t kSponsors = 1009;
inline constexpr int32_t kDialogNotice = 10001;
inline constexpr int32_t kPanelNotice = 10002;
inline constexpr int32_t kAlive = 10003;
}  // namespace codes

using Clock = std::chrono::steady_clock;

/// What the service remembers about one connection.
struct Session {
  /// For the log: the peer's address and port.
  std::string peer;
  /// The peer's address alone: the log's lines about one address are rate-limited.
  std::string address;
  std::optional<Clock::time_point> last_ranked_submission;
  std::deque<Clock::time_point> recent_feedback;
};

class GameService {
 public:
  GameService(Storage& storage, const ServerSettings& settings) : storage_(storage), settings_(settings) {}

  struct Outcome {
    std::vector<客户端::SocketMsg> replies;
    /// False for a message no game client sends: the connection is then closed.
    bool keep = true;
  };

  /// The replies to one message received at `now`.
  Outcome handle(Session& session, const 客户端::SocketMsg& msg, Clock::time_point now);

  /// The message that carries a notice to a client.
  static 客户端::SocketMsg notice_message(const Notice& notice);

 private:
  void hello(Outcome& out, const 客户端::SocketMsg& msg);
  void page(const Session& session, Outcome& out, const 客户端::SocketMsg& msg);
  void submit(Session& session, Outcome& out, const 客户端::SocketMsg& msg, Clock::time_point now);
  void full_record(Outcome& out, const 客户端::SocketMsg& msg);
  void feedback(Session& session, const 客户端::SocketMsg& msg, Clock::time_point now);
  void sponsors(Outcome& out);

  Storage& storage_;
  const ServerSettings& settings_;
};

}  // namespace server
