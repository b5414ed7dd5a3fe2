// The chests and the lottery machine standing on the map: "物体/宝箱" (what the
// map blocks place and configure), one unconfigured chest per grade under
// "物体/宝箱/" + grade name (the spawner's, priced from their grade row), and
// "物体/抽奖机" (prize from its pool unless a block sets one).
#pragma once

namespace content {

inline constexpr const char* k宝箱等级模板前缀 = "物体/宝箱/";

/// Registers the templates (once per process).
void 定义_宝箱与抽奖机();

}  // namespace content
