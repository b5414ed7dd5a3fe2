// The front through which short-lived objects (projectiles, damage numbers,
// effects) are created from templates and handed back. For now handing back
// destroys the object and nothing is ever kept in the cache, so every take
// creates; a pool behind this front must keep exactly that behaviour.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"

class 物品缓存 {
 public:
  /// Cached objects by name; empty in practice (see above).
  static inline eng::OrderedMap<std::string, std::vector<eng::Ref<eng::Object>>> 普通缓存组;

  /// Hands an object back (it is destroyed). None is ignored.
  static void 存_普通缓存组(eng::Object* 物体);
  /// The first object cached under 名称, removed from the cache; none when there is none.
  static eng::Object* 取_普通缓存组(std::string_view 名称);
  /// An active instance of 模板 at 位置 with Euler angles 旋转 under 父物体, named like
  /// the template; none (with a warning) when the template is missing.
  static eng::Object* 取_普通缓存组(const eng::Object* 模板, eng::Vec3 位置, eng::Vec3 旋转,
                                    eng::Object* 父物体 = nullptr);

  /// The same with a z angle.
  static eng::Object* 创建(const eng::Object* 模板, eng::Vec3 位置, float 角度, eng::Object* 父物体 = nullptr);
  /// The same from the template under a resource path.
  static eng::Object* 创建(std::string_view 路径, eng::Vec3 位置, float 角度, eng::Object* 父物体 = nullptr);
};
