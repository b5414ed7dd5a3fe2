// Presentation: what runs after the game logic each frame. Animators,
// particles, audio sources, UI layout and the draw list. Renderer and
// widget components register here.
#pragma once
#include <memory>

#include "engine/core/draw_list.h"

namespace eng {

class Engine;

class Presentation {
 public:
  explicit Presentation(Engine& e);
  ~Presentation();
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;

  /// Frame phase 5: pointer enter/exit and widget callbacks from this frame's input.
  void ui_events();
  /// Frame phase 12: animators, particles, audio watch, UI layout.
  void update();
  /// Builds the frame's draw list (windowed only).
  void build(DrawList& out);

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
