// Every record that travels as a message payload.
#pragma once
#include "proto/records/公告.h"
#include "proto/records/动态数据.h"
#include "proto/records/反馈数据.h"
#include "proto/records/服务器返回信息.h"
#include "proto/records/排行榜数据_被动道具.h"
#include "proto/records/排行榜玩家战绩.h"
#include "proto/records/排行榜基础数据.h"
#include "proto/records/排行榜详细数据.h"
#include "proto/records/游戏信息.h"
#include "proto/records/赞助基础数据.h"
#include "proto/records/赞助详细数据.h"
