// The item-bar objects of the passive items, "物体/道具/被动道具/<名称>": a
// square with the item's icon ("道具"), name ("名称") and quantity ("数量"), a pointer
// listener for the tooltip and the common passive item component. Every
// passive item of the catalogue gets one, so gaining any of them shows in
// the item bar; an item that brings its own effect registers its own template
// under the same path, which takes the place of this one whether it is
// registered before or after.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace content {

/// Edge of an item's square in the bar, in reference pixels.
inline constexpr float k道具格尺寸 = 88;

/// The names of the catalogue's passive items (the debug item included).
const std::vector<std::string>& 被动道具名称();

/// Builds the item-bar square without its component: every item's template starts from it.
void 道具格外观(eng::Builder& b);

/// Builds the common item-bar object (the template of every passive item without its own).
void 道具格模板(eng::Builder& b);

/// Registers the common template for every passive item without one of its own.
void 定义_被动道具();

}  // namespace content
