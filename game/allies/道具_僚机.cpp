#include "game/allies/道具_僚机.h"

#include "engine/core/engine.h"
#include "game/core/消息.h"
#include "game/player/属性加成.h"
#include "game/player/玩家状态.h"

void 道具_僚机::messages(eng::MessageTable& t) { t.on<&道具_僚机::生成僚机>(消息::生成僚机); }

void 道具_僚机::on_first_run() {
  if (eng::Object* p = 玩家状态::玩家物体()) player = p->ref();
  // A deployable adds nothing to the player; it only keeps the period's rhythm.
  属性加成::开始贡献(*this, [](属性加成类&) {});
}

void 道具_僚机::生成僚机() {
  if (已销毁_ || 部署中_) return;
  const int* n = 玩家状态::玩家道具.find(ID);
  if (!n || *n <= 0) return;
  const eng::Object* 模板 = 僚机.get();
  eng::Object* p = player.get();
  if (!p) p = 玩家状态::玩家物体();
  if (!模板 || !p) return;
  const eng::Vec3 出生点 = p->position() + eng::Vec3{p->up() * k生成高度, 0};
  eng::Object* o = eng::instantiate(*模板, 出生点, p->angle(), nullptr);
  if (!o) return;
  eng::send(o, 消息::初始化_召唤道具, object().ref());
  o->set_position(p->position());
  o->set_active(true);
  o->set_parent(nullptr, true);
  僚机组.push_back(o->ref());
  // Giving up the last unit removes this entry from inside the grant; that waits until
  // the deployment has finished with it.
  部署中_ = true;
  玩家状态::道具数量变化(ID, -1);
  if (!待销毁_) 刷新道具数量();
  部署中_ = false;
  if (待销毁_) 销毁();
}

void 道具_僚机::删除僚机() {
  if (已坠毁 > 0) {
    --已坠毁;
    玩家状态::道具数量变化(ID, -1);
    return;
  }
  if (僚机组.empty()) return;
  eng::Ref<eng::Object> 首 = 僚机组.front();
  僚机组.erase(僚机组.begin());
  if (eng::Object* o = 首.get()) eng::destroy(o);
}

void 道具_僚机::刷新道具数量() {
  if (已销毁_) return;
  被动道具::刷新道具数量();
}

void 道具_僚机::销毁() {
  if (已销毁_) return;
  if (部署中_) {
    待销毁_ = true;
    return;
  }
  已销毁_ = true;
  // The deployed units stay in the world; the entry only forgets them.
  僚机组.clear();
  被动道具::销毁();
}
