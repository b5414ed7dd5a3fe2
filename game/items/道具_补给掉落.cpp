#include "game/items/道具_补给掉落.h"

#include <cstdint>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "game/core/事件记录.h"
#include "game/items/物品掉落.h"
#include "game/items/能量包.h"
#include "game/items/血包.h"

namespace {
/// The death's roll: true when a pack drops for n units.
bool 掉落(int n) { return static_cast<int64_t>(eng::rng().range(0, 100)) < static_cast<int64_t>(n) + 3; }

/// An active instance of the pack template at the death place, or none (told once).
eng::Object* 生成(const eng::Ref<eng::Object>& 模板, eng::Vec3 坐标, const char* 名) {
  const eng::Object* t = 模板.get();
  if (!t) {
    static bool 已警告 = false;
    if (!已警告) eng::log_warning(std::string(名) + ": 没有补给包模板");
    已警告 = true;
    return nullptr;
  }
  // With the other drops, so the run's cleanup takes it too.
  eng::Object* o = eng::instantiate(*t, 坐标, 0, eng::find(物品掉落::掉落物容器));
  if (o) o->set_active(true);
  return o;
}

std::string 描述文字(int n, const char* 包) {
  return "  击杀敌人后" + std::to_string(eng::sat_int(static_cast<int64_t>(n) + 3)) + "%概率掉落" + 包 + "  \n ";
}
}  // namespace

void 道具_能量包::启动效果() { 订阅事件<事件_敌人死亡类>(this); }

void 道具_能量包::事件(事件_敌人死亡类& e) {
  if (!掉落(道具数量)) return;
  if (eng::Object* o = 生成(能量包, e.坐标, "道具_能量包"))
    if (auto* p = o->get<::能量包>()) p->初始化(eng::sat_int(基础 + static_cast<int64_t>(增加) * 道具数量), e.坐标);
}

void 道具_能量包::刷新描述() { 描述 = 描述文字(道具数量, "能量包"); }

void 道具_血包::启动效果() { 订阅事件<事件_敌人死亡类>(this); }

void 道具_血包::事件(事件_敌人死亡类& e) {
  if (!掉落(道具数量)) return;
  if (eng::Object* o = 生成(血包, e.坐标, "道具_血包"))
    if (auto* p = o->get<::血包>()) p->初始化(eng::sat_int(基础回血 + static_cast<int64_t>(回血增加) * 道具数量), e.坐标);
}

void 道具_血包::刷新描述() { 描述 = 描述文字(道具数量, "血包"); }
