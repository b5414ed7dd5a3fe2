// The drop tables the enemy templates carry: rolled when the enemy dies, as
// its attributes tell it. Plain enemies now and then leave a low turret or a
// common item; tougher ones more often and sometimes better; the big ones
// (a devourer's head) leave something most of the time.
#pragma once

namespace eng {
class Object;
}

namespace content {

enum class 掉落档次 { 普通, 强, 精英 };

/// Gives the enemy template's root its drop table.
void 添加敌人掉落(eng::Object& 敌人, 掉落档次 档次);

}  // namespace content
