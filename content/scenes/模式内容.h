// The enemies, spawners and map of each mode scene.
#pragma once

namespace content {

/// Places the content of the mode scene with this build index (2–7).
void 放置模式内容(int 场景索引);

}  // namespace content
