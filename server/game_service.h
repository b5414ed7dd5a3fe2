// The server's answers to the game's messages, apart from any socket: one call per
// received message, returning the replies and whether the connection may stay.
#pragma once
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <optional>
#include <string>
#include <vector>

#include "proto/codec/EncodeTool.h"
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
  GameService(Storage& storage, const ServerSettings& settings);
  /// Submissions still waiting for their commit are committed (and answered) now.
  ~GameService();
  GameService(const GameService&) = delete;
  GameService& operator=(const GameService&) = delete;

  struct Outcome {
    std::vector<客户端::SocketMsg> replies;
    /// False for a message no game client sends: the connection is then closed.
    bool keep = true;
    /// The replies come later, through the `later` given to handle: a submission
    /// waits for the commit of its group.
    bool pending = false;
    /// The replies' packets where they are at hand already encoded (the same page
    /// asked for again), by the replies' places; a missing or null one is encoded.
    std::vector<std::shared_ptr<const 客户端::Bytes>> packets;
  };
  using Later = std::function<void(Outcome)>;
  /// Runs a task once the messages received so far have been handled (the server's
  /// event loop).
  using Defer = std::function<void(std::function<void()>)>;

  /// Group commit: submissions handled before the deferred task runs are stored in
  /// one commit, and each is answered only after it. Without it (or without a
  /// `later`) a submission is committed and answered at once.
  void defer_commits(Defer defer) { defer_ = std::move(defer); }

  /// The replies to one message received at `now`; a submission's may come later.
  Outcome handle(Session& session, const 客户端::SocketMsg& msg, Clock::time_point now, const Later& later = nullptr);

  /// Commits the submissions waiting for it and answers them.
  void commit_submissions();

  /// The message that carries a notice to a client.
  static 客户端::SocketMsg notice_message(const Notice& notice);

 private:
  void hello(Outcome& out, const 客户端::SocketMsg& msg);
  void page(const Session& session, Outcome& out, const 客户端::SocketMsg& msg);
  void submit(Session& session, Outcome& out, const 客户端::SocketMsg& msg, Clock::time_point now, const Later& later);
  void full_record(Outcome& out, const 客户端::SocketMsg& msg);
  void feedback(Session& session, const 客户端::SocketMsg& msg, Clock::time_point now);
  void sponsors(Outcome& out);

  /// A checked submission waiting for its group's commit.
  struct Waiting {
    Protocol::Dto::排行榜玩家战绩 record;
    std::string peer;
    Later later;
  };
  /// The answers to one group, computed by commit_group.
  std::vector<Outcome> commit_group(std::vector<Waiting>& group);

  /// The last answer to a first page, encoded, with the entries it was made of: a
  /// page with the same entries is not encoded again.
  struct PagePacket {
    /// The storage's page it was made from (the same pointer: the same entries).
    std::shared_ptr<const std::vector<Protocol::Dto::排行榜基础数据>> entries;
    /// The reply's entries, shared by every reply made from them (nothing edits them).
    Protocol::RecordArray<Protocol::Dto::排行榜基础数据> shared;
    std::shared_ptr<const 客户端::Bytes> packet;
  };

  Storage& storage_;
  const ServerSettings& settings_;
  std::map<std::pair<int32_t, int32_t>, PagePacket> page_packets_;
  Defer defer_;
  std::vector<Waiting> waiting_;
  /// Lets a deferred commit know the service is still there.
  std::shared_ptr<GameService*> self_;
};

}  // namespace server
