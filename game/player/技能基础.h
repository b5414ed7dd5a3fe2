// What every skill shares: the button it is bound to, its icon and the line
// the vehicle panel shows. A skill claims its button when first enabled and
// acts when the button sends it "使用技能"; the button owns the energy cost,
// the cooldown, the charges and the sustained drain, so a skill only says
// what happens.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/message.h"
#include "game/core/消息.h"
#include "game/player/技能按钮.h"
#include "game/player/技能类型.h"


/// The two operations of a skill.
class I技能基础 {
 public:
  virtual ~I技能基础() = default;
  /// Finds and claims a button; none when every button is taken.
  virtual 技能按钮* get技能脚本() = 0;
  virtual void 使用技能() = 0;
};

class 技能基础 : public eng::Comp<技能基础>, public I技能基础 {
 public:
  /// The claimed button; none while the skill is inert (no button was free).
  eng::Ref<技能按钮> 技能脚本;
  std::string 技能图片;
  /// The skill's name, the heading of its line in the vehicle panel.
  std::string 技能名称;
  /// Shown beside the vehicle in its panel.
  std::string 技能描述;

  static void messages(eng::MessageTable& t) { t.on<&技能基础::使用技能>(消息::使用技能); }

  技能按钮* get技能脚本() override { return nullptr; }
  void 使用技能() override {}

 protected:
  /// Claims a button of the kind and keeps it in 技能脚本; false (and the skill stays inert)
  /// when none is free.
  bool 领取按钮(技能按键类型 类型);
  /// Gives the button back (a turret skill whose turret goes): it switches off and the next
  /// skill may claim it.
  void 释放按钮();
};
