#include "game/items/道具_零件回收机.h"

#include "engine/core/log.h"

void 道具_零件回收机::on_first_run() {
  if (auto* d = object().get<物品掉落>()) 掉落 = eng::Ref<物品掉落>(d);
  // A period of 0 or less would drop every instant; such a structure drops every 20 s.
  double 周期 = 获得道具频率;
  if (!(周期 > 0)) {
    eng::log_warning("道具_零件回收机: 获得道具频率不是正数, 改为 20 秒");
    周期 = 20;
  }
  every(周期, 周期, [this] { 回收(); });
}

void 道具_零件回收机::回收() {
  if (物品掉落* d = 掉落.get()) d->掉落();
}
