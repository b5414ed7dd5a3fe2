// A turret entry of the item bar and the player's item list: catalogue ID
// (0 = empty) and level.
#pragma once

struct 炮台属性类 {
  int ID = 0;
  int 等级 = 0;
  炮台属性类() = default;
  炮台属性类(int id, int level) : ID(id), 等级(level) {}
  bool 空() const { return ID == 0; }
};
