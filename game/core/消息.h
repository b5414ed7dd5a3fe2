// Every named message of the game, declared once with its argument type.
// Senders write `eng::send(物体, 消息::生命变化, 记录)` and handler tables
// `t.on<&类::方法>(消息::生命变化)`; a wrong argument type, or a handler
// taking another type, does not compile. A message reaches every component
// of the object it is sent to, in attach order, disabled components and
// inactive objects included; nobody answering is no error.
//
// One name with several argument types is several messages (初始化 and
// 初始化_阵营 are both "初始化"). Names that scene data carries (a trigger's
// wiring, an after-death action) are sent with eng::send_dynamic and reach
// the handlers declared here under the same name; they never carry an
// argument.
//
// Kept below every other game folder: the argument types are only named here.
#pragma once
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/message.h"

class 伤害参数类;
enum class 阵营 : int;
struct 攻击判定成功事件请求;
class 炮台攻击事件;

namespace 消息 {

// ---- hits and heals ----

/// The damage record a projectile, a melee volume or a summoned unit works with. Sent by
/// the attack patterns, spawn hooks and record relays to each new projectile; received by
/// everything on the projectile that keeps a record (子弹属性 and its kinds, patterns riding
/// on the projectile, hooks, relays).
inline constexpr eng::Message<std::shared_ptr<伤害参数类>> 设置子弹伤害{"设置子弹伤害"};
/// A hit (or a heal, negative) landing: sent by the hit routing of 子弹属性 with its own copy
/// of the record to the object hit; received by 敌人属性 and its kinds, 护盾基础 and 玩家状态.
inline constexpr eng::Message<std::shared_ptr<伤害参数类>> 生命变化{"生命变化"};
/// Health restored by an amount; received by 敌人属性. Bosses heal themselves with it.
inline constexpr eng::Message<int> 生命回复{"生命回复"};
/// A hit hook asking its object which damaging component raises valid-hit events: sent by
/// 判断攻击成功事件基础 to its own object, answered by 近战伤害 filling the request.
inline constexpr eng::Message<攻击判定成功事件请求> 取攻击判定成功事件{"取攻击判定成功事件"};

// ---- projectile stages ----

/// A three-stage projectile's own stages, sent to itself (start, each flight step, end) and
/// received by its stage components and the spawners that hang on a stage.
inline constexpr eng::Message<> 阶段_前{"阶段_前"};
inline constexpr eng::Message<> 阶段_中{"阶段_中"};
inline constexpr eng::Message<> 阶段_后{"阶段_后"};

// ---- turrets, patterns, slots ----

/// A weapon slot has just created its turret or chip: received by 炮台基础 and
/// 炮台升级芯片_基础, which link themselves to the slot.
inline constexpr eng::Message<> 初始化{"初始化"};
/// A summoning pattern tells each summoned unit the camp it fights for; received by the
/// summonable units.
inline constexpr eng::Message<阵营> 初始化_阵营{"初始化"};
/// An item deployed a unit (a tower, a wingman): the unit remembers the item object that
/// summoned it. Received by 防御塔基础 and its kinds.
inline constexpr eng::Message<eng::Ref<eng::Object>> 初始化_召唤道具{"初始化"};
/// Fire once: sent to an attack pattern by its target search, by an enemy's behaviour and
/// by a three-stage projectile at its end; received by 攻击方式 and its kinds.
inline constexpr eng::Message<> 攻击{"攻击"};
/// A pattern fired: sent to the launcher, received by its sound player 发射器音效.
inline constexpr eng::Message<> 播放{"播放"};
/// A salvo ended: sent by the attack patterns to their launcher, and handed on by the weapon
/// slot to each of its chips. Chip kinds that react to their turret's salvos receive it;
/// none of the chips made so far does.
inline constexpr eng::Message<炮台攻击事件> 事件{"事件"};

/// Launch one more gear drone: sent by the carrier boss to its gear controller, received by
/// 攻击无人机控制器 (the enemies reach the allies' controller only by this name).
inline constexpr eng::Message<> 生成齿轮{"生成"};

// ---- buffs ----

/// A buff of the same kind landed again on the target: sent by Buff基础 to its own object,
/// received by Buff基础 (starts its time over).
inline constexpr eng::Message<> 刷新{"刷新"};

// ---- deaths and drops ----

/// An enemy (or an ally) has died: sent by its own death handling to its object (the
/// devourer tells its parent too). Received by 敌人死亡后, 生物登记, 基地, 生物图标显示 and
/// the behaviours that clean up on death.
inline constexpr eng::Message<> 敌人死亡{"敌人死亡"};
/// An ally has died: received by 生物登记. The allies' attributes send it to their own
/// object when they hear 敌人死亡.
inline constexpr eng::Message<> 友方死亡{"友方死亡"};
/// Roll the drop table now: sent by a dying enemy to its own object. Its receiver is the
/// item drop table 物品掉落 (game/items) that enemies, buildings and structures carry; an
/// object without one ignores it.
inline constexpr eng::Message<> 掉落{"掉落"};

// ---- spawners placed in a scene (敌人刷新_生成组件), sent by scene events ----

inline constexpr eng::Message<> 刷怪一次{"刷怪一次"};
/// The same, from a given point.
inline constexpr eng::Message<eng::Vec3> 刷怪一次_位置{"刷怪一次"};
inline constexpr eng::Message<> 刷怪一轮次{"刷怪一轮次"};
inline constexpr eng::Message<eng::Vec3> 刷怪一轮次_位置{"刷怪一轮次"};
inline constexpr eng::Message<> 开启持续刷怪{"开启持续刷怪"};
inline constexpr eng::Message<eng::Vec3> 开启持续刷怪_位置{"开启持续刷怪"};
inline constexpr eng::Message<> 关闭持续刷怪{"关闭持续刷怪"};

// ---- the map ----

/// The player's vehicle touched a trigger zone: sent by 进出区块判定 to the zone, received
/// by 玩家触发事件.
inline constexpr eng::Message<> 进入触发区{"进入触发区"};
/// A free-movement block's trigger wiring (template data) calls these on the block
/// (地图区块_自由移动块); the boundary's off-map check (地图边界限制) is reached the same way.
inline constexpr eng::Message<> 进入区块{"进入区块"};
inline constexpr eng::Message<> 离开区块{"离开区块"};
inline constexpr eng::Message<> 判断是否超出{"判断是否超出"};

// ---- the player and the items ----

/// Experience changed: 玩家状态 sends it to the player's vehicle, where 玩家状态 levels up.
inline constexpr eng::Message<> 检测是否升级{"检测是否升级"};
/// The player clicked an item crate: sent by 操作_PC to the crate. Its receiver is the crate
/// 道具箱, which then flies to the player; until crates exist a click does nothing.
inline constexpr eng::Message<> 拾取{"拾取"};
/// The quantity of a held passive item changed: sent by 玩家状态 to the item's display
/// object. Its receiver is the item base 道具基础 (shows the new quantity, removes itself at
/// zero), which the gear and heat-armour items extend to rescale their effect; until item
/// objects exist nobody answers.
inline constexpr eng::Message<> 刷新道具数量{"刷新道具数量"};
/// A passive or active item object was just made from its template for a grant: sent by
/// 玩家状态 with the item's ID. Its receiver is the item base 道具基础 (takes its place in
/// the item bar and shows icon and quantity); until item objects exist nobody answers.
inline constexpr eng::Message<int> 创建道具{"创建道具"};

/// The item bar's control of a deployable item was pressed: sent by the control
/// (道具控制按钮) to the item's display object. Received by 道具_僚机, which deploys one unit.
inline constexpr eng::Message<> 生成僚机{"生成僚机"};
/// The item bar's control of an item with a use of its own was pressed: sent by the control
/// (道具控制按钮) to the item's display object. Received by the items that have a use
/// (道具_长老之旗 detonates the drones).
inline constexpr eng::Message<> 使用道具{"使用道具"};

// ---- achievements ----

/// The difficulty level has just become exactly 20 or 37: sent by 玩家状态 with the new
/// level to the game's systems object (游戏设置::系统物体()). Received by the achievement
/// system 成就系统, which judges the difficulty achievements of that level.
inline constexpr eng::Message<int> 困难等级成就判定{"困难等级成就判定"};
/// The server ranked a submitted run: sent by the record window 提交战绩 to the game's
/// systems object. Received by the achievement system 成就系统 (the champion achievement).
inline constexpr eng::Message<> 战绩上榜{"战绩上榜"};

// ---- management mode ----

/// An entry of the weapon list was pressed: sent by the weapon list (武器列表) with the item
/// ID to the receiver it was opened for. Received by the shop 商店系统 (sells it back), the
/// merge menu 道具升级菜单 (target or material) and the weapon slot marker 武器槽UI显示
/// (mounts the turret). A receiver gone or inactive gets nothing.
inline constexpr eng::Message<int> 武器列表选中武器{"武器列表选中武器"};

// ---- on-screen ----

/// A creature's maximum health changed: received by its health bar 生物图标显示.
inline constexpr eng::Message<int> 设置最大血量{"设置最大血量"};

// ---- skills ----

/// A skill button tells the skill it is bound to to act: received by every skill
/// component (技能基础 and its kinds) on the button's skill object.
inline constexpr eng::Message<> 使用技能{"使用技能"};

}  // namespace 消息
