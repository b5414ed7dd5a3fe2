/*
 * Creates objects from templates and destroys those handed back. The path version loads its
 * template and passes it to the template version, which does the actual creating; the take with
 * Euler angles goes there too, using z alone.
 */
#include "game/core/物品缓存.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"

void 物品缓存::存_普通缓存组(eng::Object* 物体) {
  if (物体) eng::destroy(物体);
}

eng::Object* 物品缓存::取_普通缓存组(std::string_view 名称) {
  auto* list = 普通缓存组.find(std::string(名称));
  if (!list) return nullptr;
  while (!list->empty()) {
    eng::Object* o = list->front().get();
    // Erased before the test, so dead entries are dropped on the way to a live one.
    list->erase(list->begin());
    if (o && !o->destroyed_pending()) return o;
  }
  return nullptr;
}

eng::Object* 物品缓存::取_普通缓存组(const eng::Object* 模板, eng::Vec3 位置, eng::Vec3 旋转, eng::Object* 父物体) {
  return 创建(模板, 位置, 旋转.z, 父物体);
}

eng::Object* 物品缓存::创建(const eng::Object* 模板, eng::Vec3 位置, float 角度, eng::Object* 父物体) {
  if (!模板) {
    eng::log_warning("物品缓存: 模板不存在, 没有创建物体");
    return nullptr;
  }
  eng::Object* o = eng::instantiate(*模板, 位置, 角度, 父物体);
  if (!o) return nullptr;
  o->name = 模板->name;
  o->set_active(true);
  return o;
}

eng::Object* 物品缓存::创建(std::string_view 路径, eng::Vec3 位置, float 角度, eng::Object* 父物体) {
  eng::Object* 模板 = eng::load(路径);
  if (!模板) {
    eng::log_warning("物品缓存: 找不到模板 " + std::string(路径));
    return nullptr;
  }
  return 创建(模板, 位置, 角度, 父物体);
}
