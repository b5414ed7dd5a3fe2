#include "content/scenes/调试射击.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/templates/攻击模式.h"
#include "engine/core/audio.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/core/伤害参数类.h"
#include "game/combat/发射器音效.h"
#include "game/combat/攻击方式_召唤.h"
#include "game/combat/攻击方式_散射.h"
#include "game/combat/攻击方式_近战.h"
#include "game/combat/攻击方式_连射.h"
#include "game/core/物体相关处理.h"
#include "game/player/玩家状态.h"
#include "game/ui/界面构建.h"

namespace content {
namespace {

/// The regular bullet, once its template exists; the plain debug bullet until then.
constexpr std::string_view k普通子弹 = "物体/子弹/普通子弹";
constexpr int k伤害 = 20;
constexpr float k近战推力 = 5;

constexpr const char* k说明 =
    "数字键射击练习目标:  1 连射  2 随机角度  3 递增随机  4 噪声  5 噪声递增  6 散射平均  7 散射随机  8 召唤  "
    "9 定点连射  0 近战";

// Looked up again on each shot, so the regular bullet takes over once its template is defined. If
// it is defined but fails to load, the debug bullet is still used.
eng::Object* 子弹模板() {
  if (eng::template_defined(k普通子弹))
    if (eng::Object* t = eng::load(k普通子弹)) return t;
  return eng::load(k调试子弹);
}

/// Digit keys fire one pattern each from the launcher, which follows the player's vehicle
/// and faces the practice target.
class 调试射击控制 : public eng::Comp<调试射击控制> {
 public:
  eng::Ref<eng::Object> 发射器;

  void on_frame() override {
    eng::Object* L = 发射器.get();
    if (!L) return;
    if (eng::Object* p = 玩家状态::玩家物体()) L->set_position(p->position());
    // Searched by name every frame, so the target may come and go. Without one the launcher keeps
    // its angle and key 0 does nothing.
    eng::Object* 目标 = eng::find("练习目标");
    if (目标) {
      物体相关处理::立刻转向(*L, 目标->position());
      可被命中(*目标);
    }
    // The position in this list is the 序号 that 发射 branches on: key 1 gives 0, key 9 gives 8 and
    // key 0 gives 9.
    static constexpr eng::Key 键[] = {eng::Key::Alpha1, eng::Key::Alpha2, eng::Key::Alpha3, eng::Key::Alpha4,
                                      eng::Key::Alpha5, eng::Key::Alpha6, eng::Key::Alpha7, eng::Key::Alpha8,
                                      eng::Key::Alpha9, eng::Key::Alpha0};
    for (int i = 0; i < 10; ++i)
      if (eng::input().pressed(键[i])) 发射(i, *L, 目标);
  }

 private:
  /// The practice target carries no collision volume of its own; bullets need one to touch it,
  /// and a melee strike a rigid body (kinematic: it stays in place).
  static void 可被命中(eng::Object& 目标) {
    // This runs every frame, so each part is added only where it is missing.
    if (!目标.get<eng::Body>()) 目标.add<eng::Body>()->kinematic = true;
    if (!目标.get<eng::Volume>()) 目标.add<eng::Volume>(eng::Volume::circle(1.0f, true));
  }

  void 发射(int 序号, eng::Object& L, eng::Object* 目标) {
    auto 记录 = std::make_shared<伤害参数类>(k伤害, 伤害参数类型::物理伤害, L.ref(), 玩家状态::Player,
                                          目标 ? 目标->ref() : eng::Ref<eng::Object>(), 阵营::Player);
    eng::Ref<eng::Object> 子弹(子弹模板());
    using 振动 = 连射_振动方式类型;
    const 振动 连射方式[] = {振动::无, 振动::随机角度, 振动::递增随机角度, 振动::柏林噪声_随机角度,
                             振动::柏林噪声_递增随机角度};
    if (序号 < 5) {
      // 序号 0 to 4 indexes 连射方式 directly, so its order must match the keys; the two noise kinds (3
      // and 4) get 40 instead of 30.
      auto p = std::make_shared<攻击方式_连射>(子弹, 0.08f, 8, 1.0f, true, 1.0f, 记录,
                                               连射振动参数(连射方式[序号], 序号 >= 3 ? 40.0f : 30.0f));
      p->宿主 = eng::Ref<eng::Component>(this);
      p->攻击();
    } else if (序号 < 7) {
      auto p = std::make_shared<攻击方式_散射>(子弹, 序号 == 5 ? 60 : 90, 序号 == 5 ? 5 : 8, 1.0f, 记录, true, 1.0f,
                                               序号 == 5 ? 散射方式类型::平均 : 散射方式类型::随机);
      p->攻击();
    } else if (序号 == 7) {
      auto p = std::make_shared<攻击方式_召唤>(std::vector<eng::Ref<eng::Object>>{子弹, 子弹, 子弹}, L.ref(),
                                               阵营::Player);
      p->宿主 = eng::Ref<eng::Component>(this);
      p->开始召唤();
    } else if (序号 == 8) {
      auto p = std::make_shared<攻击方式_连射>(子弹, 0.1f, 5, 1.0f, true, 1.0f, 记录);
      // Copies the launcher's angle at the key press; later turns of the launcher leave this value
      // alone.
      p->角度 = eng::Vec3{0, 0, L.angle()};
      p->宿主 = eng::Ref<eng::Component>(this);
      p->运行(p->连射弹幕_定点发射());
    } else if (目标) {
      攻击方式_近战(记录, k近战推力).攻击(目标);
    }
  }
};

}  // namespace

void 放置调试射击() {
  定义_攻击模式();
  eng::Object& ctl = eng::create("调试射击");
  auto* c = ctl.add<调试射击控制>();
  eng::Object& L = eng::create("调试发射器", &ctl);
  L.add<eng::AudioSource>(k发射音效, 0.6f);
  L.add<发射器音效>(k发射音效);
  c->发射器 = L.ref();

  eng::Object* canvas = eng::find("Canvas");
  if (!canvas) canvas = &界面::画布("调试射击画布");
  // Above the slot bar and its caption (which reach 282 above the bottom edge).
  界面::文字(*canvas, "调试射击说明", k说明, 界面::下, {0, 300}, {1880, 44}, 24, 界面::颜色::提示);
}

}  // namespace content
