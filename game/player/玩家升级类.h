// One row of the player's level table: the experience the level needs before
// the next one, and the life and shield that belong to it.
#pragma once

class 玩家升级类 {
 public:
  int 等级 = 1;
  int 下一等级所需经验 = 0;
  int 生命 = 0;
  int 护盾 = 0;
};
