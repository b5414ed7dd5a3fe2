// A storage that fails: every request still gets the reply the game waits for,
// shaped as "nothing there".
#include <gtest/gtest.h>

#include "failing_storage.h"
#include "server/game_service.h"
#include "server_fixture.h"

namespace server_test {
namespace {

// Drives one GameService directly, without a network, over a storage built to fail. A single
// session and one fixed time run through hello, page, submission, sponsors and feedback, so each
// request also shows that the failures before it left the session usable. The size assertions come
// before any indexing, because they end the test instead of reading past the replies.
TEST(StorageFailure, EveryRequestIsStillAnswered) {
  FailingStorage storage(FailingStorage::disk_gone, "disk gone");
  server::ServerSettings settings;
  server::GameService service(storage, settings);
  server::Session session;
  const auto now = server::Clock::now();

  auto hello = service.handle(session, SocketMsg(2, 1001, Dto::游戏信息{std::string("0.4.0.4")}), now);
  ASSERT_EQ(hello.replies.size(), 2u);
  EXPECT_EQ(hello.replies[0].SubCode, 1003);
  EXPECT_EQ(hello.replies[1].SubCode, 1007);
  // Must hold before the next line dereferences the payload; the version sent in the hello comes
  // back unchanged.
  ASSERT_NE(Protocol::payload_as<Dto::游戏信息>(hello.replies[1].Value), nullptr);
  EXPECT_EQ(Protocol::payload_as<Dto::游戏信息>(hello.replies[1].Value)->游戏版本, "0.4.0.4");

  auto page = service.handle(session, page_request(4, 0), now);
  ASSERT_EQ(page.replies.size(), 1u);
  const auto entries = page_of(page.replies[0]);
  // An empty page is still a page: the payload has to be present and hold zero entries.
  ASSERT_TRUE(entries);
  EXPECT_TRUE(entries->empty());

  auto submit = service.handle(session, SocketMsg(2, 1005, make_record(1, 1, 1, 0, 0)), now);
  ASSERT_EQ(submit.replies.size(), 1u);
  EXPECT_FALSE(submit.replies[0].Value.has_value());

  auto sponsors = service.handle(session, SocketMsg(2, 1009), now);
  ASSERT_EQ(sponsors.replies.size(), 1u);
  EXPECT_NE(Protocol::payload_as<Protocol::RecordArray<Dto::赞助详细数据>>(sponsors.replies[0].Value), nullptr);

  Dto::反馈数据 fb;
  fb.内容 = "x";
  auto feedback = service.handle(session, SocketMsg(2, 1008, fb), now);
  // Feedback is the one request here that gets no reply, so only keep shows how it ended.
  EXPECT_TRUE(feedback.replies.empty());
  EXPECT_TRUE(feedback.keep && hello.keep && page.keep && submit.keep && sponsors.keep);
}

}  // namespace
}  // namespace server_test
