// Every record that travels as a message payload.
#pragma once
#include "game/network/records/公告.h"
#include "game/network/records/动态数据.h"
#include "game/network/records/反馈数据.h"
#include "game/network/records/服务器返回信息.h"
#include "game/network/records/排行榜数据_被动道具.h"
#include "game/network/records/排行榜玩家战绩.h"
#include "game/network/records/排行榜基础数据.h"
#include "game/network/records/排行榜详细数据.h"
#include "game/network/records/游戏信息.h"
#include "game/network/records/赞助基础数据.h"
#include "game/network/records/赞助详细数据.h"
