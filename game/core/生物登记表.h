// Summoned creatures by kind, for the weapon-loading panel, and the tag
// component that registers a creature while it lives.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/message.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/core/消息.h"

enum class 生物类型 : int { 召唤物 = 0 };

class 生物登记表 {
 public:
  /// Entries may repeat; destroyed ones stay until a reader prunes them.
  static inline std::map<生物类型, std::vector<eng::Ref<eng::Object>>> 生物表;

  /// A fresh table with an empty list for every kind (start of every run).
  static void 初始化();
  /// Appends val to the list of 类型 (created when missing); none is ignored.
  static void 登记(生物类型 类型, eng::Object* val);
  /// Removes the first occurrence of val from the list of 类型, if any.
  static void 注销(生物类型 类型, eng::Object* val);
};

class 生物登记 : public eng::Comp<生物登记> {
 public:
  生物类型 类型 = 生物类型::召唤物;
  /// The registered object; its own object when left unset.
  eng::Ref<eng::Object> 物体;
  /// The picture shown for this creature in the weapon-loading panel.
  std::string UI展示图片;

  void on_first_run() override;
  /// "敌人死亡" / "友方死亡": the creature leaves the registry.
  void 敌人死亡();
  void 友方死亡();

  static void messages(eng::MessageTable& t) {
    t.on<&生物登记::敌人死亡>(消息::敌人死亡);
    t.on<&生物登记::友方死亡>(消息::友方死亡);
  }
};
