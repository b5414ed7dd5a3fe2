// The message panel with a row of items under its text (what a chest gave,
// what a merge takes): icon and count per item, and a heading above them.
// It opens like the message panel, with one OK action.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/ui/确认面板.h"

class 确认面板_带物品显示 : public eng::Comp<确认面板_带物品显示, 确认面板> {
 public:
  /// (item ID, count) pairs.
  using 物品组 = std::vector<std::pair<int, int>>;

  static inline eng::Ref<确认面板_带物品显示> 自身;

  eng::Ref<eng::Object> 物品标题;
  /// The container the item icons go into (a row layout).
  eng::Ref<eng::Object> 物品列表;
  /// The heading and list together: hidden when there are no items.
  eng::Ref<eng::Object> 物品列表区域;

  static constexpr float k图标大小 = 96;

  /// Opens the live item panel; items not in the catalogue are left out.
  static void 打开(const std::string& 标题, const std::string& 内容, 面板类型 类型, 动作 确认 = {},
                   const 物品组& 物品 = {}, const std::string& 物品标题文字 = "获得物品");

  void on_create() override;
  void on_destroy() override;

 private:
  void 显示物品(const 物品组& 物品, const std::string& 标题文字);
};
