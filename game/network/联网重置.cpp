#include "game/network/联网重置.h"

#include "game/core/运行重置.h"
#include "game/network/MsgCenter.h"
#include "game/network/NetManager.h"
#include "game/network/个人战绩.h"
#include "game/network/排行榜.h"
#include "game/network/提交战绩.h"
#include "game/network/游戏模块.h"
#include "game/network/获取赞助列表.h"
#include "game/network/赞助内容展示.h"
#include "game/network/连接服务器初始化.h"

void 登记联网重置() {
  // The connection and the server's replies belong to the launch, not to a run.
  运行重置::登记("NetManager", [] { 客户端::NetManager::Instance.reset(); });
  运行重置::登记("MsgCenter", [] { 客户端::MsgCenter::Instance.reset(); });
  运行重置::登记("游戏模块", &客户端::游戏模块::清除回复);
  运行重置::登记("连接服务器初始化", [] { 连接服务器初始化::连接中 = true; });
  运行重置::登记("个人战绩", [] {
    个人战绩::重置();
    个人战绩::脚本.reset();
  });
  运行重置::登记("提交战绩", [] {
    提交战绩::脚本.reset();
    提交战绩::成就_冠军 = nullptr;
  });
  运行重置::登记("排行榜", [] { 排行榜::脚本.reset(); });
  运行重置::登记("获取赞助列表", [] {
    获取赞助列表::时钟 = [] { return 获取赞助列表::时钟类型::now(); };
    获取赞助列表::重置();
    获取赞助列表::脚本.reset();
  });
  运行重置::登记("赞助内容展示", [] { 赞助内容展示::脚本.reset(); });
}
