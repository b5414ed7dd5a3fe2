#include "game/network/联网重置.h"

#include "game/core/运行重置.h"
#include "game/network/MsgCenter.h"
#include "game/network/NetManager.h"
#include "game/network/游戏模块.h"
#include "game/network/连接服务器初始化.h"

void 登记联网重置() {
  // The connection and the server's replies belong to the launch, not to a run.
  运行重置::登记("NetManager", [] { 客户端::NetManager::Instance.reset(); });
  运行重置::登记("MsgCenter", [] { 客户端::MsgCenter::Instance.reset(); });
  运行重置::登记("游戏模块", &客户端::游戏模块::清除回复);
  运行重置::登记("连接服务器初始化", [] { 连接服务器初始化::连接中 = true; });
}
