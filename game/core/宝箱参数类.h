// A chest grade: the pools a chest of this grade draws from, its base price
// and its picture.
#pragma once
#include <string>
#include <vector>

#include "game/core/物品池类型.h"

enum class 宝箱等级类型 : int { 低级 = 0, 普通 = 1, 史诗 = 2, 传说 = 3 };

/// The grade's own name ("低级", "普通", "史诗", "传说").
std::string 宝箱等级名称(宝箱等级类型 等级);

struct 宝箱参数类 {
  宝箱等级类型 等级 = 宝箱等级类型::低级;
  std::vector<物品池类型> 物品池组;
  int 花费材料 = 0;
  /// "Texture/UI/宝箱/" + the grade's name.
  std::string 图片地址;

  static inline const std::string 图片前缀 = "Texture/UI/宝箱/";

  宝箱参数类() = default;
  宝箱参数类(宝箱等级类型 等级, int 花费材料, std::vector<物品池类型> 物品池组);
};
