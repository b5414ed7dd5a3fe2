/*
 * Maps an achievement to its title; a value outside the enum falls through to "".
 */
#include "game/achievements/成就类.h"

std::string 成就类::标题(成就名称类型 名称) {
  switch (名称) {
    case 成就名称类型::我比你更毒呢: return "我比你更毒呢";
    case 成就名称类型::墨翁也无法触及的高度: return "墨翁也无法触及的高度";
    case 成就名称类型::冠军: return "冠军";
    case 成就名称类型::成就_奔跑吧风暴雨燕: return "成就_奔跑吧风暴雨燕";
  }
  return "";
}
