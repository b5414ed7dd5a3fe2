// The game's scenes by build index: 0 boot, 1 main menu, 2–7 the mode scenes.
#pragma once

namespace content {
void define_boot_scene();
void define_main_menu_scene();
void define_mode_scenes();
}  // namespace content
