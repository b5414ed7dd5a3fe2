// The map block templates under "地图区块/" (one per block kind, with their
// terrain variants and chest spots) and the map's scene objects.
#pragma once
#include <string_view>

namespace content {

/// Where the blocks look for the chest and lottery machine templates.
inline constexpr std::string_view k宝箱模板 = "物体/宝箱";
inline constexpr std::string_view k抽奖机模板 = "物体/抽奖机";

/// Smoothness and crest threshold of the adventure map: regions of tens to a few
/// hundred blocks, about a quarter of the blocks special.
inline constexpr float k地图大小 = 0.99f;
inline constexpr float k地图峰值 = 0.6f;

/// Registers "地图区块/普通区块", "地图区块/特殊区块1" and their terrain variants.
void 注册地图区块模板();

/// The scene objects of a block map: "区块" with the block registry, the chest and
/// lottery machine holders under "场景组件/特殊建筑", and the map boundary that
/// creates the blocks around the player.
void 放置地图区块(float 大小 = k地图大小, float 峰值 = k地图峰值);

}  // namespace content
