/*
 * Hands the listed items to 玩家状态 in order; an ID missing from 字典 costs only its own entry.
 */
#include "content/scenes/开局道具.h"

#include <string>

#include "engine/core/log.h"
#include "game/core/字典.h"
#include "game/player/玩家状态.h"

namespace content {

void 开局道具::on_first_run() {
  for (const auto& [ID, 数量] : 道具) {
    if (!字典::道具.contains(ID)) {
      eng::log_warning("开局道具: 没有道具 " + std::to_string(ID) + ", 跳过");
      continue;
    }
    玩家状态::道具数量变化(ID, 数量);
  }
}

}  // namespace content
