// One achievement: which feat it names, what its reward does, how the page and
// the pop-up show it, and whether this device has earned it.
#pragma once
#include <functional>
#include <string>
#include <utility>

class 成就类 {
 public:
  /// The four achievements; the stored id is the value. The value's name is the
  /// achievement's title, as the pop-up and the page show it.
  enum class 成就名称类型 : int { 我比你更毒呢 = 1, 墨翁也无法触及的高度 = 2, 冠军 = 3, 成就_奔跑吧风暴雨燕 = 4 };

  成就名称类型 成就名称 = 成就名称类型::我比你更毒呢;
  /// Applies the reward; bound by the achievement system to the judge of the achievement,
  /// and run again on every load of an earned achievement (the reward may have been lost).
  std::function<void()> 完成事件;
  std::string 描述;
  /// The picture shown beside the title (a resource path).
  std::string 图标;
  bool 完成状态 = false;

  成就类() = default;
  成就类(成就名称类型 名称, std::string 描述_, std::string 图标_)
      : 成就名称(名称), 描述(std::move(描述_)), 图标(std::move(图标_)) {}

  /// The title: the value's name ("冠军", "成就_奔跑吧风暴雨燕"); "" for a value that names none.
  static std::string 标题(成就名称类型 名称);
  std::string 标题() const { return 标题(成就名称); }
  /// The number the file stores for an achievement; whether a stored number names one.
  static int 编号(成就名称类型 名称) { return static_cast<int>(名称); }
  static bool 是成就编号(int id) { return id >= 1 && id <= 4; }
};
