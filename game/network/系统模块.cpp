#include "game/network/系统模块.h"

#include <string>

#include "engine/core/log.h"
#include "proto/records/Dto.h"
#include "game/core/表现端口.h"

namespace 客户端 {

void 系统模块::接收信息(int SubCode, const std::optional<Protocol::Payload>& value) {
  const auto* notice = Protocol::payload_as<Protocol::Dto::服务器返回信息>(value);
  if (!notice) {
    eng::log_info("系统消息没有通知内容: SubCode " + std::to_string(SubCode));
    return;
  }
  const std::string 标题 = notice->标题.value_or("");
  const std::string 信息 = notice->信息.value_or("");
  switch (SubCode) {
    case 对话框通知:
      // One OK button, nothing to do when it is pressed.
      表现::端口().提示面板(标题, 信息);
      return;
    case 消息通知:
      // The response code is the number of seconds the notice stays.
      表现::端口().系统消息(信息, static_cast<float>(notice->响应代码));
      return;
    default:
      eng::log_info("未处理的消息: OpCode 5 SubCode " + std::to_string(SubCode));
  }
}

}  // namespace 客户端
