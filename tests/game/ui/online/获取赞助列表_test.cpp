// The sponsor list: merging by name, the order by total, totals beyond the
// int range, untrusted entries, the ten-minute cache on an injected clock,
// and the rows a reply fills.
#include "game/ui/online/获取赞助列表.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ui_widgets.h"
#include "proto/records/Dto.h"
#include "game/ui/online/赞助内容.h"
#include "在线测试夹具.h"

namespace {

namespace Dto = Protocol::Dto;
using 列表 = Protocol::RecordArray<Dto::赞助详细数据>;
using 赞助数据 = 获取赞助列表::赞助数据;

// Feeds sponsor entries to the merge and to the reply handler, then compares the merged totals,
// the rows on the panel and the number of requests sent. The merge tests are pure: a list goes in,
// a sorted vector comes out. The panel tests work on the list's static state, which holds the
// cached data, the clock and the time of the last good reply. Their fixture therefore installs its
// own clock and resets that state before each test. Time moves only when a test assigns 秒, so the
// ten-minute limit is checked without waiting.
std::shared_ptr<Dto::赞助详细数据> 条(int id, std::optional<std::string> 名称, int 数值,
                                      std::optional<std::string> 留言) {
  auto e = std::make_shared<Dto::赞助详细数据>();
  e->id = id;
  e->名称 = std::move(名称);
  e->数值 = 数值;
  e->留言 = std::move(留言);
  return e;
}

// One merged sponsor: the id comes from the sponsor's first entry, the messages keep the order of
// the entries.
struct 期望 {
  int id;
  std::string 名称;
  int 总金额;
  std::vector<std::string> 留言;
};

void 比较(const std::vector<赞助数据>& got, const std::vector<期望>& want) {
  // Leaves this helper on a size mismatch, before the loop could index past the end of got; the
  // caller goes on with its next case.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].id, want[i].id);
    EXPECT_EQ(got[i].名称, want[i].名称);
    EXPECT_EQ(got[i].总金额, want[i].总金额);
    EXPECT_EQ(got[i].留言, want[i].留言);
  }
}

TEST(赞助合并, MergesByNameAndOrdersByTotal) {
  struct 例 {
    const char* 名称;
    列表 条目;
    std::vector<期望> 结果;
  };
  // In the saturation case 乙 adds up to 4294967294 and 甲 to 2147483647, yet both display INT_MAX.
  // 乙 must still come first, although 甲 was entered earlier, so the sort has to use the exact sum
  // and not the clamped one. In the null case the absent name counts as an empty one: 3 + 4 = 7
  // under id 7, and the null entries are skipped.
  const 例 cases[] = {
      {"one sponsor, three entries", {条(1, "甲", 5, "a"), 条(2, "甲", 10, "b"), 条(3, "甲", 20, "c")},
       {{1, "甲", 35, {"a", "b", "c"}}}},
      {"largest first", {条(1, "甲", 5, "x"), 条(2, "乙", 50, "y"), 条(3, "丙", 20, "z")},
       {{2, "乙", 50, {"y"}}, {3, "丙", 20, {"z"}}, {1, "甲", 5, {"x"}}}},
      {"equal totals keep the order of first entries",
       {条(1, "甲", 10, ""), 条(2, "乙", 20, ""), 条(3, "丙", 10, ""), 条(4, "乙", -10, "")},
       {{1, "甲", 10, {""}}, {2, "乙", 10, {"", ""}}, {3, "丙", 10, {""}}}},
      {"null entries and texts", {nullptr, 条(7, std::nullopt, 3, std::nullopt), nullptr, 条(8, "", 4, "x")},
       {{7, "", 7, {"", "x"}}}},
      {"totals beyond the int range saturate, and still order exactly",
       {条(1, "甲", INT_MAX, ""), 条(2, "乙", INT_MAX, ""), 条(3, "乙", INT_MAX, ""), 条(4, "丙", INT_MIN, ""),
        条(5, "丙", -1, "")},
       {{2, "乙", INT_MAX, {"", ""}}, {1, "甲", INT_MAX, {""}}, {4, "丙", INT_MIN, {"", ""}}}},
      {"nothing", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.名称);
    比较(获取赞助列表::合并(c.条目), c.结果);
  }
}

TEST(赞助合并, NamesAndMessagesAreCleanedBeforeTheyAreCompared) {
  const std::string 长名(40, 'n');
  // Both names shrink to the same 32 characters and merge. The control character is dropped, and
  // the lone 0xff, which is not valid UTF-8, becomes U+FFFD. The literal is split because "\x01b"
  // would be read as a single hex escape.
  const auto got = 获取赞助列表::合并({条(1, 长名, 1, "a\x01" "b"), 条(2, 长名 + "tail", 2, "\xff")});
  ASSERT_EQ(got.size(), 1u) << "names equal once cut to the label's length";
  EXPECT_EQ(got[0].名称, std::string(32, 'n'));
  EXPECT_EQ(got[0].留言, (std::vector<std::string>{"ab", "\xEF\xBF\xBD"}));
}

struct 赞助面板测试 : 在线测试 {
  using 时刻 = 获取赞助列表::时钟类型::time_point;
  时刻 起点{};
  // Seconds since 起点, read anew at each call of the clock; a double, so a test can stand between
  // two whole seconds.
  double 秒 = 0;
  获取赞助列表* p = nullptr;
  eng::Object* 列 = nullptr;

  // The clock goes in before the reset, so the program's start time is 0 on the test's own scale.
  赞助面板测试() {
    获取赞助列表::时钟 = [this] {
      return 起点 + std::chrono::duration_cast<获取赞助列表::时钟类型::duration>(std::chrono::duration<double>(秒));
    };
    获取赞助列表::重置();  // the start time read from the test's clock
  }

  // Wires the panel while it is inactive and activates it last, so it starts with its list set.
  // The single hidden row is the pattern for further rows, and the closed position makes the move
  // on opening visible.
  void 建面板() {
    eng::Object& o = e.create("赞助列表");
    o.set_active(false);
    p = o.add<获取赞助列表>();
    列 = &e.create("列表", &o);
    eng::Object& 行 = e.create("行", 列);
    e.create("名称", &行).add<eng::UiText>();
    e.create("金额", &行).add<eng::UiText>();
    行.add<赞助内容>();
    行.set_active(false);
    p->赞助列表 = 列->ref();
    o.set_local_position(获取赞助列表::k关闭位置);
    o.set_active(true);
  }
  // Counts the requests that arrived since the previous call: the ten-minute test expects 1, then
  // 0 while cached, then 1 again.
  int 请求数() {
    int n = 0;
    for (const auto& m : 收到()) n += m.SubCode == 获取赞助列表::子码;
    return n;
  }
  static std::optional<Protocol::Payload> 回复(列表 l) { return Protocol::Payload{std::move(l)}; }
  /// (名称, 金额) of the shown rows.
  std::vector<std::pair<std::string, std::string>> 显示的行() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& ch : 列->children())
      if (ch && ch->active_self())
        out.emplace_back(ch->find_child("名称")->get<eng::UiText>()->text,
                         ch->find_child("金额")->get<eng::UiText>()->text);
    return out;
  }
};

TEST_F(赞助面板测试, AReplyFillsOneRowPerSponsorAndHidesTheRest) {
  连接();
  建面板();
  p->打开();
  EXPECT_EQ(p->object().local_position(), (eng::Vec3{0, 0, 0}));
  获取赞助列表::响应服务器_获取赞助列表(
      回复({条(1, "甲", 5, "a"), 条(2, "乙", 30, "b"), 条(3, "甲", 10, "c"), 条(4, "丙", 1, "d")}));
  using 行 = std::pair<std::string, std::string>;
  EXPECT_EQ(显示的行(), (std::vector<行>{{"乙", "30"}, {"甲", "15"}, {"丙", "1"}}));
  const auto& rows = 列->children();
  // Three sponsors need three rows and 建面板 made one, so that row is reused and two are added.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1]->get<赞助内容>()->数据.留言, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(rows[2]->local_scale(), (eng::Vec3{1, 1, 1}));

  // A shorter list must leave no earlier sponsor showing.
  获取赞助列表::响应服务器_获取赞助列表(回复({条(9, "丁", 2, "")}));
  EXPECT_EQ(显示的行(), (std::vector<行>{{"丁", "2"}}));
  p->关闭();
  EXPECT_EQ(p->object().local_position(), 获取赞助列表::k关闭位置);
}

TEST_F(赞助面板测试, TheListIsAskedForAtMostOnceInTenMinutes) {
  连接();
  建面板();
  p->打开();
  EXPECT_EQ(请求数(), 1) << "nothing cached yet";
  秒 = 100;
  获取赞助列表::响应服务器_获取赞助列表(回复({条(1, "甲", 5, "a")}));
  struct 例 {
    double 回复后;
    bool 再问;
  };
  // Whole seconds since the reply: up to 600 the cached list is shown.
  for (const 例 c : {例{1, false}, 例{599, false}, 例{600.9, false}}) {
    SCOPED_TRACE(c.回复后);
    // Counted from the reply at 100, not from the request at 0: 599 seconds after the reply the
    // clock reads 699, and no new request may go out. 600.9 truncates to 600 and still counts as
    // cached.
    秒 = 100 + c.回复后;
    p->打开();
    EXPECT_EQ(请求数(), 0);
    EXPECT_EQ(显示的行().size(), 1u);
  }
  秒 = 100 + 601;
  p->打开();
  EXPECT_EQ(请求数(), 1);
}

TEST_F(赞助面板测试, AReplyThatIsNoSponsorListEmptiesItAndKeepsTheFetchTime) {
  连接();
  建面板();
  秒 = 50;
  获取赞助列表::响应服务器_获取赞助列表(回复({条(1, "甲", 5, "a")}));
  秒 = 300;
  Dto::公告 other;
  other.内容 = "x";
  获取赞助列表::响应服务器_获取赞助列表(Protocol::Payload{other});
  ASSERT_TRUE(获取赞助列表::数据列表.has_value());
  EXPECT_TRUE(获取赞助列表::数据列表->empty());
  秒 = 50 + 600;
  p->打开();
  EXPECT_EQ(请求数(), 0) << "still within ten minutes of the good reply";
  EXPECT_TRUE(显示的行().empty());
  // Had the wrong reply at 300 renewed the fetch time, only 351 seconds would have passed here and
  // no request would follow.
  秒 = 50 + 601;
  p->打开();
  EXPECT_EQ(请求数(), 1);
}

TEST_F(赞助面板测试, ABadFirstReplyCountsFromTheStartOfTheProgram) {
  建面板();
  秒 = 10;
  获取赞助列表::响应服务器_获取赞助列表(std::nullopt);
  EXPECT_TRUE(获取赞助列表::缓存有效());
  // 601 seconds from the start but only 591 from the failed reply, so the false result shows which
  // of the two counts.
  秒 = 601;
  EXPECT_FALSE(获取赞助列表::缓存有效());
}

// 建面板 is not called: the handler must store the list with no panel to fill.
TEST_F(赞助面板测试, AReplyWithoutAPanelIsStillKept) {
  获取赞助列表::响应服务器_获取赞助列表(回复({条(1, "甲", 5, "a")}));
  ASSERT_TRUE(获取赞助列表::数据列表.has_value());
  EXPECT_EQ(获取赞助列表::数据列表->size(), 1u);
}

}  // namespace
