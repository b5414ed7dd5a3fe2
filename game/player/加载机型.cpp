#include "game/player/加载机型.h"

#include "engine/core/object.h"
#include "game/core/游戏设置.h"

void 加载机型::on_create() {
  if (!脚本) 脚本 = eng::Ref<加载机型>(this);
  游戏设置::切换场景事件.add(this, this, [this](int i) { 场景加载完成(i); });
}

void 加载机型::on_destroy() {
  游戏设置::切换场景事件.remove(this, this);
  if (脚本.get() == this) 脚本.reset();
}

void 加载机型::加载() { ++加载次数; }

void 加载机型::场景加载完成(int index) {
  // The player takes part in run scenes only.
  if (index > 1) object().set_active(true);
}
