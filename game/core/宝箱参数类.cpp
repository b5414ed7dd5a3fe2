/*
 * Names chest grades and builds a grade's record from them.
 */
#include "game/core/宝箱参数类.h"

#include <utility>

std::string 宝箱等级名称(宝箱等级类型 等级) {
  switch (等级) {
    case 宝箱等级类型::低级: return "低级";
    case 宝箱等级类型::普通: return "普通";
    case 宝箱等级类型::史诗: return "史诗";
    case 宝箱等级类型::传说: return "传说";
  }
  // Reached only by a value outside the four grades, which yields its number.
  return std::to_string(static_cast<int>(等级));
}

宝箱参数类::宝箱参数类(宝箱等级类型 等级_, int 花费, std::vector<物品池类型> 池组)
    : 等级(等级_), 物品池组(std::move(池组)), 花费材料(花费), 图片地址(图片前缀 + 宝箱等级名称(等级_)) {}
