// What the leaderboard and the personal-record panel share: rows filled from
// entries, the detail window, time spans, and the text from the server made
// safe to show (valid UTF-8, length-capped, colour tags shown as written).
//
// A row has the texts "排名", "名称", "积分", "游戏时间" and the pictures "载具"
// and "操作" (the platform icon). The detail window has the texts "名称",
// "分数", "游戏时间" and the pictures "载具", "操作"; its item lists hold entries
// named after the item id with a picture "Image" and a text ("数量" for passive
// items, "Text" with the item's name for weapons). Missing rows and entries are
// copies of the first one.
#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/core/游戏设置.h"
#include "proto/records/DtoTypes.h"

namespace 排行榜显示 {

/// Longest name shown, in code points (the server's limit).
inline constexpr std::size_t 名称上限 = 32;
/// Most rows a page shows (what the panel's two columns hold), and most entries a detail list shows.
inline constexpr std::size_t 最多行数 = 50;
inline constexpr std::size_t 最多列表项 = 64;

/// Platform value and its icon.
using 平台图标 = std::vector<std::pair<::发布平台, std::string>>;

/// A server string as it may be shown: null as "", tidied by 服务器文本 and cut to `上限` code points.
std::string 安全文本(const Protocol::Dto::String& s, std::size_t 上限 = 名称上限);
/// Whole seconds as "hh:mm:ss", with "d." in front from one day on; negative counts as 0.
std::string 时间跨度文本(long long 秒);
/// The icon of the platform whose name is `平台`; empty when none matches.
std::string 平台图片(const 平台图标& 图标, const std::string& 平台);
/// The vehicle's picture; empty when the vehicle table has no such id.
std::string 载具图片(int 载具id);

/// Sets the text of child `路径` (plain text, no colour tags).
void 写字(eng::Object& 父, const char* 路径, const std::string& text);
/// Sets the picture of child `路径`.
void 设图(eng::Object& 父, const char* 路径, const std::string& sprite);

/// One row of a list.
struct 行内容 {
  std::string 名称;  // row object name
  std::string 排名;
  std::string 玩家;
  std::string 积分;
  std::string 游戏时间;
  int 载具id = 0;
  std::string 平台;
};
/// Fills row i of the container (cloned from the first when missing) and shows it; null when
/// the container has no row at all.
eng::Object* 填行(eng::Object& 列表, std::size_t i, const 行内容& 内容, const 平台图标& 图标);
/// Hides the rows from index `from` on.
void 隐藏其余(eng::Object& 列表, std::size_t from);

/// The detail window and its three item lists.
struct 详细窗口 {
  eng::Ref<eng::Object> 窗口;
  eng::Ref<eng::Object> 被动道具列表;
  eng::Ref<eng::Object> 主武器列表;
  eng::Ref<eng::Object> 僚机武器列表;
};
struct 详细内容 {
  std::string 名称;
  std::string 分数;
  std::string 游戏时间;
  int 载具id = 0;
  std::string 平台;
  std::vector<std::pair<int, int>> 被动道具;  // id, count
  std::vector<int> 主武器;
  std::vector<int> 僚机武器;
};
/// Fills and shows the detail window.
void 显示详细(const 详细窗口& w, const 详细内容& d, const 平台图标& 图标);

/// Rows are named after an integer; 0 when the name is no number.
int 行编号(const eng::Object& 行, bool* ok = nullptr);

}  // namespace 排行榜显示
