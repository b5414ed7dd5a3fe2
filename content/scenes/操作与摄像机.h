// The controls, the camera rig, the touch joysticks and the frame-rate text
// of a run scene.
#pragma once

namespace content {

/// Adds the controls to the player object when it has none (the player lives
/// across scenes, so they are added once), and places the camera rig, the
/// joystick overlay on touch builds and the frame-rate text in the current scene.
void 放置操作与摄像机();

}  // namespace content
