/*
 * Keeps the unlocked item IDs in memory and saves them as a JSON array whenever a new one is
 * added. Elements that are not integers in int range are set aside with their position on loading
 * and woven back in on saving.
 */
#include "game/core/道具解锁.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "game/core/工具.h"
#include "game/core/文件保存与读取.h"

void to_json(nlohmann::ordered_json& j, const 道具解锁::记录& r) {
  j = nlohmann::ordered_json::array();
  auto 条目 = r.其他条目.begin();
  for (std::size_t i = 0; i <= r.已解锁道具.size(); ++i) {
    // The position counts the IDs read before the entry: [5, "x", 7] loads as IDs 5, 7 and the
    // pair (1, "x"), so "x" is written between them again.
    for (; 条目 != r.其他条目.end() && 条目->first <= i; ++条目) j.push_back(条目->second);
    if (i < r.已解锁道具.size()) j.push_back(r.已解锁道具[i]);
  }
  for (; 条目 != r.其他条目.end(); ++条目) j.push_back(条目->second);
}

void from_json(const nlohmann::ordered_json& j, 道具解锁::记录& r) {
  if (!j.is_array()) throw std::runtime_error("道具解锁记录不是数组");
  r.已解锁道具.clear();
  r.其他条目.clear();
  for (const auto& e : j) {
    // is_number_integer is also true for unsigned numbers.
    if (!e.is_number_integer() ||
        (e.is_number_unsigned() ? e.get<std::uint64_t>() > std::numeric_limits<int>::max()
                                : (e.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                   e.get<std::int64_t>() > std::numeric_limits<int>::max()))) {
      r.其他条目.emplace_back(r.已解锁道具.size(), e);
      continue;
    }
    int id = e.get<int>();
    // A repeated ID keeps its first place and does not advance the positions of later set-aside
    // entries.
    if (std::find(r.已解锁道具.begin(), r.已解锁道具.end(), id) == r.已解锁道具.end()) r.已解锁道具.push_back(id);
  }
}

bool 道具解锁::是否解锁(int id) {
  return std::find(已解锁道具.begin(), 已解锁道具.end(), id) != 已解锁道具.end();
}

void 道具解锁::解锁道具(int id) {
  if (是否解锁(id)) return;
  已解锁道具.push_back(id);
  保存数据();
}

bool 道具解锁::保存数据() { return 工具::保存数据(记录{已解锁道具, 未识别条目}, 存档文件夹, 存档名称); }

void 道具解锁::加载数据() {
  if (std::optional<记录> r = 工具::加载数据<记录>(存档文件夹, 存档名称)) {
    已解锁道具 = std::move(r->已解锁道具);
    未识别条目 = std::move(r->其他条目);
    return;
  }
  未识别条目.clear();
  // None means missing or unreadable; an unreadable codex is kept aside so the
  // next save does not overwrite what the player had collected.
  std::optional<std::filesystem::path> path = 文件保存与读取::文件路径(存档文件夹, 存档名称);
  std::error_code ec;
  // With ec, a failed check yields false instead of throwing, and the file stays where it is.
  if (path && std::filesystem::exists(*path, ec)) {
    eng::log_warning("道具解锁记录无法读取:(" + 存档文件夹 + "/" + 存档名称 + " )");
    文件保存与读取::移开损坏文件(存档文件夹, 存档名称);
  }
}
