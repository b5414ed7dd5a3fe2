/*
 * Builds the damage record in two forms; the shorter one leaves 判断点 at its default, so 取判断点
 * answers with the caller's own position.
 */
#include "game/core/伤害参数类.h"

#include <utility>

伤害参数类::伤害参数类(int32_t 伤害_, 伤害参数类型 类型_, eng::Ref<eng::Object> 发射器_, eng::Ref<eng::Object> 发起_,
                       eng::Ref<eng::Object> 目标_, ::阵营 阵营_)
    : 伤害(伤害_), 类型(类型_), 发射器(std::move(发射器_)), 发起(std::move(发起_)), 目标(std::move(目标_)), 阵营(阵营_) {}

// A 判断点_ equal to Vec3{} still counts as unset.
伤害参数类::伤害参数类(int32_t 伤害_, 伤害参数类型 类型_, eng::Ref<eng::Object> 发射器_, eng::Ref<eng::Object> 发起_,
                       eng::Ref<eng::Object> 目标_, ::阵营 阵营_, eng::Vec3 判断点_)
    : 伤害(伤害_), 类型(类型_), 发射器(std::move(发射器_)), 发起(std::move(发起_)), 目标(std::move(目标_)),
      判断点(判断点_), 阵营(阵营_) {}
