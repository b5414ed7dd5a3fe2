// The named item pools that drops, chests and lottery machines draw from.
#pragma once

enum class 物品池类型 : int {
  最低级 = 0,
  低级 = 1,
  中级 = 2,
  高级 = 3,
  最高级 = 4,
  武器_低级 = 5,
  武器_中级 = 6,
  武器_高级 = 7,
  抽奖机 = 8,
  宝箱_武器 = 9,
  宝箱_道具 = 10,
  芯片 = 11,
};
