#include "content/scenes/调试子弹种类.h"

#include <memory>

#include "content/templates/子弹种类.h"
#include "engine/core/engine.h"
#include "game/combat/伤害参数类.h"
#include "game/core/物体相关处理.h"
#include "game/items/物品缓存.h"
#include "game/player/玩家状态.h"
#include "game/ui/界面构建.h"

namespace content {
namespace {

struct 种类按键 {
  eng::Key 键;
  const char* 模板;
};
constexpr 种类按键 k种类[] = {
    {eng::Key::F1, k普通子弹},  {eng::Key::F2, k黑洞},       {eng::Key::F3, k导弹},
    {eng::Key::F4, k追踪导弹},  {eng::Key::F5, k追踪火箭},   {eng::Key::F6, k电流束},
    {eng::Key::F7, k空对地导弹}, {eng::Key::F8, k地雷},       {eng::Key::F9, k光弹},
    {eng::Key::F10, k弹射光弹}, {eng::Key::F11, "物体/子弹/推力子弹"}, {eng::Key::F12, "物体/子弹/直线子弹"},
};
constexpr int k伤害 = 30;

class 调试子弹种类控制 : public eng::Comp<调试子弹种类控制> {
 public:
  void on_frame() override {
    for (const 种类按键& k : k种类)
      if (eng::input().pressed(k.键)) 发射(k.模板);
  }

 private:
  static void 发射(const char* 路径) {
    eng::Object* 玩家 = 玩家状态::玩家物体();
    eng::Object* 模板 = eng::load(路径);
    if (!玩家 || !模板) return;
    eng::Object* 目标 = eng::find("练习目标");
    eng::Vec3 起点 = 玩家->position();
    eng::Vec3 朝向 = 目标 ? 物体相关处理::计算两点角度(起点, 目标->position(), {0, 0, 玩家->angle()})
                          : eng::Vec3{0, 0, 玩家->angle()};
    eng::Object* 子弹 = 物品缓存::取_普通缓存组(模板, 起点, 朝向, nullptr);
    if (!子弹) return;
    auto 记录 = std::make_shared<伤害参数类>(k伤害, 伤害参数类型::物理伤害, 玩家->ref(), 玩家状态::Player,
                                          目标 ? 目标->ref() : eng::Ref<eng::Object>(), 阵营::Player);
    eng::send(子弹, "设置子弹伤害", 记录);
  }
};

}  // namespace

void 放置调试子弹种类() {
  eng::create("调试子弹种类").add<调试子弹种类控制>();
  if (eng::Object* canvas = eng::find("Canvas"))
    界面::文字(*canvas, "子弹种类说明",
               "F1 普通  F2 黑洞  F3 导弹  F4 追踪导弹  F5 追踪火箭  F6 电流束  F7 空对地  F8 地雷  F9 光弹  "
               "F10 弹射光弹  F11 推力  F12 直线",
               界面::下, {0, 170}, {1800, 40}, 26, 界面::颜色::提示);
}

}  // namespace content
