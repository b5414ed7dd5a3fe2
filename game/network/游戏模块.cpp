#include "game/network/游戏模块.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/core/游戏设置.h"
#include "proto/records/Dto.h"
#include "game/core/表现端口.h"

namespace 客户端 {

void 游戏模块::注册回复(int subCode, 回复处理 handler) {
  if (handler) 回复表_[subCode] = std::move(handler);
  else 回复表_.erase(subCode);
}

void 游戏模块::接收信息(int SubCode, const std::optional<Protocol::Payload>& value) {
  namespace Dto = Protocol::Dto;
  switch (SubCode) {
    case 公告:
      if (const auto* a = Protocol::payload_as<Dto::公告>(value)) 游戏设置::公告 = a->内容.value_or("");
      return;
    case 版本信息:
      if (const auto* info = Protocol::payload_as<Dto::游戏信息>(value)) {
        游戏设置::最新版本 = info->游戏版本.value_or("");
        游戏设置::连接中 = false;
        游戏设置::连接状态 = true;
        // The reply ends the boot wait; later in the menu it refreshes it. During a
        // run, a late or unasked reply must not throw the run away.
        const int scene = eng::engine().scene_index();
        if (scene == 0 || scene == 1) 表现::端口().载入主菜单();
      }
      return;
    default:
      break;
  }
  auto it = 回复表_.find(SubCode);
  if (it == 回复表_.end()) {
    eng::log_info("未处理的消息: OpCode 2 SubCode " + std::to_string(SubCode));
    return;
  }
  // A copy: the handler may register or remove handlers itself.
  const 回复处理 handler = it->second;
  handler(value);
}

}  // namespace 客户端
