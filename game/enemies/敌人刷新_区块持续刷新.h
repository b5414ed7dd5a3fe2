// The block continuous spawner, one per scene: map blocks register their
// spawn rows under their name, and every 0.1 s the rows of the block the
// player is in count down and send their waves just outside the view.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ordered_map.h"
#include "game/enemies/区块敌人持续刷新刷新.h"
#include "game/enemies/敌人刷新_生成.h"

class 敌人刷新_区块持续刷新 : public eng::Comp<敌人刷新_区块持续刷新> {
 public:
  /// Block name → its rows (their cool-downs live here).
  static inline eng::OrderedMap<std::string, std::vector<区块敌人持续刷新刷新>> 刷新组;
  /// The block the player is in; empty: none.
  static inline std::string 当前所在区块名;

  /// The shared generator every row's waves run through.
  敌人刷新_生成 生成;

  /// Clears the registry (the previous scene's blocks are gone) and starts the 0.1 s tick.
  void on_create() override;

  /// Registers a block's rows; a name already registered keeps its first rows.
  static void 添加区块持续刷新敌人(const std::string& 区块名, const std::vector<区块敌人持续刷新刷新>& 行);
  static void 进入区块(const std::string& 区块名) { 当前所在区块名 = 区块名; }
  /// One 0.1 s tick over the current block's rows.
  void 刷怪();
  /// Program-start values of the statics.
  static void 重置为初始值() {
    刷新组.clear();
    当前所在区块名.clear();
  }
};
