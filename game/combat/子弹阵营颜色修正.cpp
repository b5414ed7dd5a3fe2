/*
 * Maps the object's tag to a colour and writes it to the listed renderers that still exist. The
 * tag is read once, so a later change needs another 修改颜色 call.
 */
#include "game/combat/子弹阵营颜色修正.h"

#include <string_view>

#include "engine/core/object.h"

void 子弹阵营颜色修正::on_first_run() {
  after(0.1, [this] { 修改颜色(); });
}

eng::Color 子弹阵营颜色修正::当前颜色() const {
  const std::string_view tag = object().tag();
  if (tag == "友方" || tag == "友方子弹") return 友方颜色;
  if (tag == "敌人" || tag == "敌人子弹") return 敌人颜色;
  return 玩家颜色;
}

void 子弹阵营颜色修正::修改颜色() {
  const eng::Color c = 当前颜色();
  for (auto& m : 材质组)
    if (eng::LineRenderer* l = m.get()) l->color = c;
  for (auto& s : 图片组)
    if (eng::SpriteRenderer* r = s.get()) r->color = c;
}
