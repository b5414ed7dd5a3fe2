/*
 * Turns a decoded client message into an Outcome: handle dispatches on its codes, the private
 * methods fill in the replies, and a storage failure becomes either a substitute reply or silence.
 * Submissions take a longer path: submit checks and queues them, one deferred task runs
 * commit_submissions, and commit_group stores the group in a single storage call before each
 * client is answered through its own callback. First pages keep their encoded packet for reuse.
 * The queue and the page cache have no lock, so calls must not overlap between threads.
 */
#include "server/game_service.h"

#include <algorithm>
#include <ctime>
#include <memory>

#include "server/log.h"
#include "server/submission_rules.h"
#include "server/text.h"

namespace server {
namespace Dto = Protocol::Dto;
using 客户端::EncodeTool;
using 客户端::SocketMsg;

namespace {

SocketMsg game_reply(int32_t sub, std::optional<Protocol::Payload> value = std::nullopt) {
  // Without a value the reply carries only its codes, which is how an unranked record or an
  // unknown full record is answered.
  return SocketMsg(codes::kGame, sub, std::move(value));
}

/// The page request's mode and vehicle, from the detailed or the plain entry.
std::optional<std::pair<int32_t, int32_t>> page_key(const SocketMsg& msg) {
  if (const auto* d = Protocol::payload_as<Dto::排行榜详细数据>(msg.Value)) return std::pair{d->游戏模式, d->载具id};
  if (const auto* b = Protocol::payload_as<Dto::排行榜基础数据>(msg.Value)) return std::pair{b->游戏模式, b->载具id};
  return std::nullopt;
}

std::optional<int32_t> record_id(const SocketMsg& msg) {
  if (const auto* d = Protocol::payload_as<Dto::排行榜详细数据>(msg.Value)) return d->id;
  if (const auto* b = Protocol::payload_as<Dto::排行榜基础数据>(msg.Value)) return b->id;
  return std::nullopt;
}

/// The version a greeting client runs, bounded.
std::string client_version(const SocketMsg& msg) {
  const auto* info = Protocol::payload_as<Dto::游戏信息>(msg.Value);
  // A greeting without its payload or version gives an empty string; the cut bounds what hello
  // echoes back.
  return info && info->游戏版本 ? cut_to_code_points(*info->游戏版本, limits::kVersionCodePoints) : std::string();
}

/// First pages whose encoded answer is kept: every mode's page of every vehicle.
constexpr std::size_t kKeptPagePackets = 512;

// The four-iterator form also compares lengths, so a page that grew or shrank differs. A field
// missing from the list could change in the storage while page went on sending the old packet.
bool same_entries(const std::vector<Dto::排行榜基础数据>& a, const std::vector<Dto::排行榜基础数据>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.id == y.id && x.name == y.name && x.分数 == y.分数 && x.游戏时间 == y.游戏时间 && x.载具id == y.载具id &&
           x.平台 == y.平台 && x.游戏模式 == y.游戏模式;
  });
}

// Without an address the peer, port included, becomes the limiter's key, so each connection is
// then counted by itself.
const std::string& client_address(const Session& session) {
  return session.address.empty() ? session.peer : session.address;
}

/// "record from 1.2.3.4:5 refused: …", rate-limited per address under `what`.
void client_warning(const Session& session, std::string_view what, std::string_view subject, const std::string& outcome) {
  log_client(LogLevel::warning, client_address(session), what, outcome,
             std::string(subject) + " from " + session.peer + " " + outcome);
}

}  // namespace

GameService::GameService(Storage& storage, const ServerSettings& settings)
    : storage_(storage), settings_(settings), self_(std::make_shared<GameService*>(this)) {}

// The pointer is cleared first, so a deferred task still holding self_ does nothing. The commit
// then uses storage_ and runs the clients' callbacks, so the storage and whatever the callbacks
// touch must outlive the service.
GameService::~GameService() {
  *self_ = nullptr;
  commit_submissions();
}

GameService::Outcome GameService::handle(Session& session, const SocketMsg& msg, Clock::time_point now,
                                         const Later& later) {
  Outcome out;
  try {
    // A keep-alive gets the default Outcome: no reply, and the connection stays.
    if (msg.OpCode == codes::kSystem && msg.SubCode == codes::kAlive) return out;
    if (msg.OpCode == codes::kGame) {
      switch (msg.SubCode) {
        case codes::kHello: hello(out, msg); return out;
        case codes::kPage: page(session, out, msg); return out;
        case codes::kSubmit: submit(session, out, msg, now, later); return out;
        case codes::kFullRecord: full_record(out, msg); return out;
        case codes::kFeedback: feedback(session, msg, now); return out;
        case codes::kSponsors: sponsors(out); return out;
        default: break;
      }
    }
  } catch (const StorageUnavailable& e) {
    log_client(LogLevel::error, client_address(session), "requests", "not answered: the database is unavailable",
               "no reply to " + session.peer + ", the database is unavailable: " + e.what());
    // hello may have queued the announcement before its second lookup threw, so partial replies
    // are dropped. keep is still true: the client hears nothing but stays connected.
    out.replies.clear();
    return out;
  } catch (const StorageError& e) {
    // The request fails alone; the client gets the reply of the "nothing found" case.
    log_error("storage failure for " + session.peer + ": " + e.what());
    out.replies.clear();
    out.packets.clear();
    switch (msg.SubCode) {
      case codes::kHello:
        out.replies.push_back(game_reply(codes::kAnnouncement, Dto::公告{std::string()}));
        out.replies.push_back(game_reply(codes::kLatestVersion, Dto::游戏信息{client_version(msg)}));
        break;
      case codes::kPage: out.replies.push_back(game_reply(codes::kPage, Protocol::RecordArray<Dto::排行榜基础数据>{})); break;
      case codes::kSubmit: out.replies.push_back(game_reply(codes::kSubmit)); break;
      case codes::kFullRecord: out.replies.push_back(game_reply(codes::kFullRecord)); break;
      case codes::kSponsors: out.replies.push_back(game_reply(codes::kSponsors, Protocol::RecordArray<Dto::赞助详细数据>{})); break;
      // Feedback ends up here: it has no reply on success either.
      default: break;
    }
    return out;
  }
  // Every handled code has returned by now, so only unknown codes get this far and cost the client
  // its connection.
  log_client(LogLevel::warning, client_address(session), "connections", "closed: unexpected message",
             "closing " + session.peer + ": unexpected message (" + std::to_string(msg.OpCode) + ", " +
                 std::to_string(msg.SubCode) + ")");
  out.keep = false;
  return out;
}

// One greeting gets two messages, the announcement and then the version. Either lookup can throw,
// and handle then replaces both.
void GameService::hello(Outcome& out, const SocketMsg& msg) {
  out.replies.push_back(game_reply(codes::kAnnouncement, Dto::公告{storage_.setting(kAnnouncementKey).value_or("")}));
  // Until the operator publishes a version, every client is told it runs the latest.
  out.replies.push_back(
      game_reply(codes::kLatestVersion, Dto::游戏信息{storage_.setting(kLatestVersionKey).value_or(client_version(msg))}));
}

void GameService::page(const Session& session, Outcome& out, const SocketMsg& msg) {
  const auto key = page_key(msg);
  // Modes run from 0 to kLastMode inclusive, while a vehicle id has only a lower bound: an id that
  // no vehicle has still reaches the storage and the cache.
  if (!key || key->first < 0 || key->first > limits::kLastMode || key->second < 0) {
    client_warning(session, "page requests", "page request",
                   std::string("answered empty: ") + (key ? "no such mode or vehicle" : "not a page request"));
    out.replies.push_back(game_reply(codes::kPage, Protocol::RecordArray<Dto::排行榜基础数据>{}));
    return;
  }
  std::shared_ptr<const std::vector<Dto::排行榜基础数据>> found = storage_.first_page(key->first, key->second);
  // The pointer comparison is the cheap test; comparing the entries catches a page the storage
  // built anew with the same content.
  if (const auto it = page_packets_.find(*key);
      it != page_packets_.end() && (it->second.entries == found || same_entries(*it->second.entries, *found))) {
    // Taking over the new pointer lets the next request match without comparing entries again.
    it->second.entries = std::move(found);
    out.replies.push_back(game_reply(codes::kPage, it->second.shared));
    // Packets are matched to replies by index; this is the first of both.
    out.packets.push_back(it->second.packet);
    return;
  }
  Protocol::RecordArray<Dto::排行榜基础数据> entries;
  entries.reserve(found->size());
  for (const auto& e : *found) entries.push_back(std::make_shared<Dto::排行榜基础数据>(e));
  // Copied rather than moved, because the cache entry takes the same array below.
  out.replies.push_back(game_reply(codes::kPage, entries));
  // Pages for vehicles that do not exist must not grow the map without end.
  if (page_packets_.size() >= kKeptPagePackets) page_packets_.clear();
  // Replaces an outdated entry or makes a new one. With 512 pages kept, the next page to be
  // encoded empties the map and is then the only one in it.
  PagePacket& kept = page_packets_[*key];
  kept.packet = std::make_shared<const 客户端::Bytes>(EncodeTool::EncodePacket(EncodeTool::EncodeMsg(out.replies.back())));
  kept.entries = std::move(found);
  kept.shared = std::move(entries);
  out.packets.push_back(kept.packet);
}

void GameService::submit(Session& session, Outcome& out, const SocketMsg& msg, Clock::time_point now,
                         const Later& later) {
  const auto* record = Protocol::payload_as<Dto::排行榜玩家战绩>(msg.Value);
  if (!record) {
    client_warning(session, "records", "record", "refused: not a record");
    out.replies.push_back(game_reply(codes::kSubmit));
    return;
  }
  // A returned string is the reason for refusal. This comes before the interval check and before
  // the time is noted, so a refused record does not start the interval.
  if (auto why = check_submission(*record)) {
    client_warning(session, "records", "record", "refused: " + *why);
    out.replies.push_back(game_reply(codes::kSubmit));
    return;
  }
  // The first record of a connection has no earlier time and passes. With an interval of 10 s, a
  // record 9 s after the last accepted one is refused and one at exactly 10 s is taken.
  if (session.last_ranked_submission && now - *session.last_ranked_submission < settings_.submission_interval) {
    client_warning(session, "records", "record", "refused: too soon after the last one");
    out.replies.push_back(game_reply(codes::kSubmit));
    return;
  }
  // Noted before the commit, so the interval counts from acceptance, whatever the storage then
  // answers.
  session.last_ranked_submission = now;
  // The entry owns copies of the record, the peer and the callback, since it can outlast the
  // message and session passed in.
  Waiting w{normalised_submission(*record), session.peer, later};
  if (defer_ && later) {
    // The first of a group asks for the commit; the ones handled before it runs join.
    if (waiting_.empty())
      defer_([self = std::weak_ptr<GameService*>(self_)] {
        // The task may run after the service is gone: then the lock fails or the pointer is null,
        // and the destructor has already committed the queue.
        if (const auto s = self.lock(); s && *s) (*s)->commit_submissions();
      });
    // Queued only after defer_ was called, so defer_ must schedule the task and not run it on the
    // spot: it would find the queue empty and leave this record waiting.
    waiting_.push_back(std::move(w));
    out.pending = true;
    return;
  }
  // Without deferral the record goes through commit_group as a group of one, and pending stays
  // false because the answer is already here.
  std::vector<Waiting> alone;
  alone.push_back(std::move(w));
  Outcome answer = std::move(commit_group(alone).front());
  out.replies = std::move(answer.replies);
  out.keep = answer.keep;
}

void GameService::commit_submissions() {
  if (waiting_.empty()) return;
  std::vector<Waiting> group;
  // The queue is emptied before any callback runs, so a submission made from one starts a new
  // group with its own task.
  group.swap(waiting_);
  std::vector<Outcome> answers;
  try {
    answers = commit_group(group);
  } catch (const std::exception& e) {
    // Whatever else went wrong closes the group's connections, as a failed request does.
    log_error("storing " + std::to_string(group.size()) + " records failed: " + e.what());
    // The exception left answers empty; it needs one element per submission again for the loop
    // below.
    answers.assign(group.size(), Outcome{});
    for (Outcome& a : answers) a.keep = false;
  }
  for (std::size_t i = 0; i < group.size(); ++i)
    if (group[i].later) group[i].later(std::move(answers[i]));
}

// Makes answers[i] for group[i], in the same order, after one storage call for the whole group.
// Storage errors become answers here; other exceptions pass to the caller.
std::vector<GameService::Outcome> GameService::commit_group(std::vector<Waiting>& group) {
  std::vector<Outcome> answers(group.size());
  std::vector<const Dto::排行榜玩家战绩*> records;
  records.reserve(group.size());
  // These pointers reach into group, which must not be resized until add_records returns.
  for (const Waiting& w : group) records.push_back(&w.record);
  std::vector<StoredRecord> stored;
  try {
    stored = storage_.add_records(records, static_cast<int64_t>(std::time(nullptr)));
    // The loop below indexes stored by the group's positions, so a differing count is treated as a
    // storage failure.
    if (stored.size() != group.size()) throw StorageError("the storage answered for another number of records");
  } catch (const StorageUnavailable& e) {
    // Whether the database kept them is unknown: no answer at all, so no client takes
    // "not ranked" for the truth; each may send its record again.
    log_error("no reply to " + std::to_string(group.size()) + (group.size() == 1 ? " record from " : " records from ") +
              group.front().peer + (group.size() == 1 ? "" : " and others") + ", the database is unavailable: " + e.what());
    return answers;
  } catch (const StorageError& e) {
    // Nothing of the group counts as stored: every one gets the "not ranked" reply.
    log_error("storage failure for " + std::to_string(group.size()) + (group.size() == 1 ? " record from " : " records from ") +
              group.front().peer + (group.size() == 1 ? "" : " and others") + ": " + e.what());
    for (Outcome& a : answers) a.replies.push_back(game_reply(codes::kSubmit));
    return answers;
  }
  for (std::size_t i = 0; i < group.size(); ++i) {
    Dto::排行榜玩家战绩& record = group[i].record;
    record.数据->id = stored[i].id;
    const Dto::排行榜详细数据& d = *record.数据;
    log_info("record " + std::to_string(d.id) + " from " + group[i].peer + " stored, score " + std::to_string(d.分数) +
             (stored[i].ranked ? ", ranked" : ", not ranked"));
    // Moving the record comes last, because d refers into it for the log line. A ranked client
    // gets its record back with the new id; an unranked one gets the bare reply, though its record
    // was stored too.
    if (stored[i].ranked) answers[i].replies.push_back(game_reply(codes::kSubmit, std::move(record)));
    else answers[i].replies.push_back(game_reply(codes::kSubmit));
  }
  return answers;
}

void GameService::full_record(Outcome& out, const SocketMsg& msg) {
  std::optional<Dto::排行榜玩家战绩> found;
  // A missing, zero or negative id skips the lookup and gets the same bare reply as an unknown
  // record.
  if (const auto id = record_id(msg); id && *id > 0) found = storage_.record(*id);
  if (found) out.replies.push_back(game_reply(codes::kFullRecord, std::move(*found)));
  else out.replies.push_back(game_reply(codes::kFullRecord));
}

void GameService::feedback(Session& session, const SocketMsg& msg, Clock::time_point now) {
  const auto* fb = Protocol::payload_as<Dto::反馈数据>(msg.Value);
  if (!fb) {
    client_warning(session, "feedback messages", "feedback", "ignored: not a feedback record");
    return;
  }
  // Times are appended in order, so the oldest is in front. With a limit of 3 and messages at 0,
  // 10 and 20 s, one at 30 s is dropped and one at 60 s is accepted. Dropped messages are not
  // noted and do not prolong the wait.
  while (!session.recent_feedback.empty() && now - session.recent_feedback.front() >= std::chrono::minutes(1))
    session.recent_feedback.pop_front();
  if (session.recent_feedback.size() >= static_cast<std::size_t>(settings_.feedback_per_minute)) {
    client_warning(session, "feedback messages", "feedback", "dropped: too many in a minute");
    return;
  }
  session.recent_feedback.push_back(now);
  // The dereferences below need all three texts to be set in the bounded copy.
  const Dto::反馈数据 kept = bounded_feedback(*fb);
  FeedbackEntry entry;
  entry.kind = kept.类型;
  entry.text = *kept.内容;
  entry.name = *kept.名称;
  entry.version = *kept.游戏版本;
  entry.received_at = static_cast<int64_t>(std::time(nullptr));
  storage_.add_feedback(entry);
  // The text itself stays in the database; list-feedback shows it.
  log_info("feedback from " + session.peer + " stored: kind " + std::to_string(entry.kind) + ", " +
           std::to_string(code_points(entry.text)) + " characters");
}

void GameService::sponsors(Outcome& out) {
  Protocol::RecordArray<Dto::赞助详细数据> entries;
  for (auto& s : storage_.sponsors()) entries.push_back(std::make_shared<Dto::赞助详细数据>(std::move(s)));
  out.replies.push_back(game_reply(codes::kSponsors, std::move(entries)));
}

SocketMsg GameService::notice_message(const Notice& notice) {
  Dto::服务器返回信息 info;
  info.标题 = notice.title;
  info.信息 = notice.text;
  // Only a panel notice carries a duration. The kind's numeric value goes out as the sub-code.
  info.响应代码 = notice.kind == NoticeKind::panel ? notice.seconds : 0;
  return SocketMsg(codes::kSystem, static_cast<int32_t>(notice.kind), std::move(info));
}

}  // namespace server
