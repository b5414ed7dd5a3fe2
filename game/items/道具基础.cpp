#include "game/items/道具基础.h"

#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "game/core/字典.h"
#include "game/core/消息.h"
#include "game/player/玩家状态.h"

void 道具基础::messages(eng::MessageTable& t) { t.on<&道具基础::刷新道具数量>(消息::刷新道具数量); }

void 道具基础::on_create() {
  if (auto* h = object().get<eng::UiHover>()) {
    h->on_enter.add<&道具基础::指针进入>(this);
    h->on_exit.add<&道具基础::指针离开>(this);
  }
}

std::string 道具基础::名称() const {
  if (const 配件类* row = 字典::道具.find(ID)) return row->Name;
  return object().name;
}

void 道具基础::创建道具(eng::Object* 父) {
  eng::Object& self = object();
  const 配件类* row = 字典::道具.find(ID);
  if (row) self.name = row->Name;
  if (父) {
    // A leftover of the same item (a grant racing its own removal) gives way to the new one.
    for (const auto& ch : 父->children())
      if (eng::Object* o = ch.get(); o && o != &self && !o->destroyed_pending() && o->name == self.name)
        eng::destroy(o);
  }
  道具说明 = eng::Engine::current() ? eng::Engine::current()->find(道具说明路径) : nullptr;
  if (const int* n = 玩家状态::玩家道具.find(ID)) 道具数量 = *n;
  if (父) {
    self.set_parent(父, false);
    self.set_local_position({0, 0, 0});
    self.set_local_scale({1, 1, 1});
  }
  if (eng::Object* icon = self.find_child("道具"))
    if (auto* img = icon->get<eng::UiImage>(); img && row) img->sprite = row->图片;
  // A name label, when the object has one, reads even before the icon has loaded.
  if (eng::Object* n = self.find_child("名称"))
    if (auto* t = n->get<eng::UiText>(); t && row) t->text = row->Name;
  刷新数量();
  after(延迟时间, [this] { 延迟(); });
}

void 道具基础::延迟() { 刷新道具数量(); }

void 道具基础::刷新道具数量() {
  const int* n = 玩家状态::玩家道具.find(ID);
  if (n && *n > 0) {
    道具数量 = *n;
    刷新数量();
  } else {
    删除道具();
  }
}

void 道具基础::刷新数量() {
  if (eng::Object* t = object().find_child("数量"))
    if (auto* text = t->get<eng::UiText>()) text->text = std::to_string(道具数量);
}

void 道具基础::删除道具() { 销毁(); }

void 道具基础::销毁() {
  if (eng::Object* p = 道具说明.get()) p->set_position(隐藏位置);
  eng::destroy(&object());
}

void 道具基础::指针进入() {
  刷新描述();
  eng::Object* p = 道具说明.get();
  if (!p) return;
  // The tooltip's pivot sits above its top edge, so it opens just below the item.
  p->set_position(object().position());
  if (eng::Object* n = p->find_child("名称"))
    if (auto* t = n->get<eng::UiText>()) t->text = 名称();
  if (eng::Object* d = p->find_child("描述"))
    if (auto* t = d->get<eng::UiText>()) t->text = 描述;
}

void 道具基础::指针离开() {
  if (eng::Object* p = 道具说明.get()) p->set_position(隐藏位置);
}
