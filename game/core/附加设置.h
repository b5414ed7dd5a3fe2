// The settings the in-run settings menu adds to the settings file, after the
// name and the three volumes: quality, resolution, full screen, view
// distance, damage-number mode and the interact key. A setting still at its
// program-start value is not written, so a first-start file holds only the
// name and volumes; a file without a key keeps the current value.
#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/input.h"
#include "engine/core/math.h"

class 附加设置 {
 public:
  /// Index of the chosen resolution (0 1920 × 1080, 1 1280 × 720, 2 800 × 480); −1: never chosen.
  static inline int 分辨率 = -1;
  static inline bool 全屏 = true;
  /// This start's window size or full screen came from the command line: it
  /// wins over the saved resolution, which stays saved for later starts.
  static inline bool 窗口由命令行指定 = false;
  /// The key of the custom key 交互 (F unless the player chose another).
  static inline eng::Key 交互键 = eng::Key::F;
  /// The view distance: the camera's zoom the camera rig eases toward
  /// (the camera reads and clamps it as 摄像机::当前相机缩放).
  static inline float 相机缩放 = 12;

  static constexpr int k默认画质 = 2;
  static constexpr float k默认视野 = 12;
  static constexpr int k分辨率数量 = 3;
  /// Width and height of resolution i (i in 0..2).
  static eng::Vec2 分辨率尺寸(int i);

  /// Appends the keys that differ from their program-start values.
  static void 写入(nlohmann::ordered_json& j);
  /// Applies the keys j has (each checked; a bad value keeps the current one):
  /// quality and resolution to the screen, view distance to the camera,
  /// damage-number mode to the settings, the interact key to the catalogue.
  static void 读取(const nlohmann::ordered_json& j);

  /// Puts 交互键 into the catalogue's custom keys (when the catalogue has them).
  static void 应用按键();
  /// Keys the interact action may take: not Tab and Escape (they open and
  /// close panels), not the left mouse button (it presses the UI), not none.
  static bool 可绑定(eng::Key k);

  /// Program-start values (tests and a fresh process).
  static void 重置为初始值();
};
