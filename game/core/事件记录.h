// The records the in-run event bus hands to its subscribers. A raiser builds
// one record per raise and every subscriber of that raise sees the same one;
// the damage record inside is shared, so a subscriber that changes it changes
// what the raiser applies afterwards.
#pragma once
#include <memory>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/伤害参数类.h"

/// The kinds of events items react to, by name. No operation of the bus takes it.
enum class 事件类型 : int { 发起攻击时 = 0, 攻击敌人成功时 = 1, 击杀敌人时 = 2, 受击时 = 3, 拾取道具 = 4 };

class 事件基础类 {};

class 事件_攻击类 : public 事件基础类 {
 public:
  std::shared_ptr<伤害参数类> 伤害参数;
  explicit 事件_攻击类(std::shared_ptr<伤害参数类> 伤害参数_) : 伤害参数(std::move(伤害参数_)) {}
};

class 事件_拾取道具类 : public 事件基础类 {
 public:
  int 道具ID = 0;
  explicit 事件_拾取道具类(int 道具ID_) : 道具ID(道具ID_) {}
};

/// 坐标 is the enemy's world position when the record is built.
class 事件_敌人死亡类 : public 事件基础类 {
 public:
  eng::Ref<eng::Object> 目标;
  eng::Vec3 坐标;
  std::shared_ptr<伤害参数类> 伤害参数;
  事件_敌人死亡类(eng::Object* 目标_, std::shared_ptr<伤害参数类> 伤害参数_)
      : 目标(目标_), 坐标(目标_ ? 目标_->position() : eng::Vec3{}), 伤害参数(std::move(伤害参数_)) {}
};

/// 坐标 is the target's position when the record is built.
class 事件_发起攻击类 : public 事件基础类 {
 public:
  eng::Ref<eng::Object> 目标;
  eng::Vec3 坐标;
  std::shared_ptr<伤害参数类> 参数;
  事件_发起攻击类(eng::Object* 目标_, std::shared_ptr<伤害参数类> 参数_)
      : 目标(目标_), 坐标(目标_ ? 目标_->position() : eng::Vec3{}), 参数(std::move(参数_)) {}
};

/// 坐标 is the hit enemy's position when the record is built.
class 事件_攻击判定成功类 {
 public:
  eng::Ref<eng::Object> 判定目标;
  eng::Vec3 坐标;
  std::shared_ptr<伤害参数类> 参数;
  事件_攻击判定成功类(eng::Object* 判定目标_, std::shared_ptr<伤害参数类> 参数_)
      : 判定目标(判定目标_), 坐标(判定目标_ ? 判定目标_->position() : eng::Vec3{}), 参数(std::move(参数_)) {}
};

/// The damage about to be applied to the player; lowering 参数->伤害 lowers what the player takes.
class 事件_受伤类 {
 public:
  std::shared_ptr<伤害参数类> 参数;
  explicit 事件_受伤类(std::shared_ptr<伤害参数类> 参数_) : 参数(std::move(参数_)) {}
};

class 事件_破盾类 {};

class 事件_buff_火种 {
 public:
  eng::Ref<eng::Object> 目标;
  eng::Ref<eng::Object> buff;
  事件_buff_火种(eng::Object* 目标_, eng::Object* buff_) : 目标(目标_), buff(buff_) {}
};

class 事件_生命回复 {
 public:
  int 回复量 = 0;
  explicit 事件_生命回复(int 回复量_) : 回复量(回复量_) {}
};

/// An enemy's own death hook (per template), raised with the death record.
using 带参事件_事件_敌人死亡类 = eng::Event<事件_敌人死亡类&>;
