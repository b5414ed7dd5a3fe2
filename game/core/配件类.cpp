/*
 * Derives an item's resource paths from its kind, name and ID or picture key. The template path is
 * always folder plus name; the icon folder depends on the kind. The short constructor delegates to
 * the item form, then replaces slot and picture for turrets.
 */
#include "game/core/配件类.h"

#include <optional>
#include <utility>

#include "game/core/字典.h"

std::string 配件类::模板前缀(::道具种类 种类) {
  switch (种类) {
    case ::道具种类::被动道具: return "物体/道具/被动道具/";
    case ::道具种类::主动道具: return "物体/道具/主动道具/";
    case ::道具种类::炮台: return "物体/道具/炮台/";
    case ::道具种类::芯片: return "物体/道具/芯片/";
  }
  return "物体/道具/被动道具/";
}

配件类::配件类(int id, std::string name, std::string 描述_, const std::string& 图片key, int 材料,
               ::道具种类 种类, 配件部位 部位_)
    : ID(id), Name(std::move(name)), 描述(std::move(描述_)), 所需材料数(材料), 道具种类(种类) {
  // Must be set before the turret branch, which looks up the energy cost by this path.
  地址 = 模板前缀(种类) + Name;
  if (种类 == ::道具种类::炮台) {
    图片 = 炮台图片前缀 + 图片key;
    部位 = 部位_;
    // The shop and menus show a turret's upkeep instead of its text.
    if (std::optional<int> 消耗 = 字典::模板能量消耗(地址)) 描述 = "消耗能量: " + std::to_string(*消耗);
  } else {
    图片 = 道具图片前缀 + 图片key;
  }
}

配件类::配件类(int id, std::string name, std::string 描述_, int 材料, ::道具种类 种类)
    : ID(id), Name(std::move(name)), 描述(std::move(描述_)), 所需材料数(材料), 道具种类(种类) {
  地址 = 模板前缀(种类) + Name;
  图片 = 道具图片前缀 + std::to_string(ID);
  if (种类 == ::道具种类::炮台) 部位 = 配件部位::通用;
}

配件类::配件类(int id, std::string name, ::道具种类 种类) : 配件类(id, std::move(name), "", 0, 种类) {
  if (种类 == ::道具种类::炮台) {
    部位 = 配件部位::攻击A;
    图片 = 炮台图片前缀;
  }
}
