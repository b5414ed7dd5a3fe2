#include "game/player/玩家状态.h"

#include <cstdint>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/message.h"
#include "game/core/字典.h"
#include "game/core/消息.h"
#include "game/core/游戏设置.h"
#include "game/core/物体相关处理.h"
#include "game/core/生物列表.h"
#include "game/core/玩家物体.h"
#include "game/core/道具解锁.h"
#include "game/player/加载机型.h"
#include "game/player/操作.h"

void 玩家状态::messages(eng::MessageTable& t) {
  t.on<&玩家状态::受到伤害>(消息::生命变化);
  t.on<&玩家状态::检测是否升级>(消息::检测是否升级);
}

// ---- creation and timers ----

void 玩家状态::on_create() {
  if (!脚本) 脚本 = eng::Ref<玩家状态>(this);
  玩家::设置物体来源(&玩家状态::玩家物体);
  Player = object().ref();
}

void 玩家状态::on_enable() {
  // The player object is switched off and on around every run; only the
  // first enable starts the player state.
  if (已启动_) return;
  已启动_ = true;
  填写等级表();
  重置状态();
  // The three timers run for the whole program, in the menu too.
  every(0, 1.0, [this] { 自动回复(); });
  every(0, 游戏设置::属性刷新频率, [this] { 刷新属性(); });
  every(0, 0.5, [this] { 强制2D(); });
  // Nothing of a run goes on in the main menu: a respawn countdown ends there.
  eng::engine().scene_loaded.add(this, this, [this](int) {
    if (eng::engine().scene_name() == "主菜单") 取消重生();
  });
}

void 玩家状态::on_destroy() {
  if (eng::Engine* e = eng::Engine::current()) e->scene_loaded.remove(this, this);
  if (脚本.get() == this) 脚本.reset();
}

void 玩家状态::on_frame() { 游戏时间 += eng::dt(); }

void 玩家状态::填写等级表() {
  static const 玩家升级类 表[] = {
      {1, 10000, 150, 80},   {2, 20000, 230, 120},  {3, 30000, 310, 160},  {4, 40000, 400, 200},
      {5, 50000, 500, 240},  {6, 50000, 600, 300},  {7, 50000, 700, 300},  {8, 50000, 800, 300},
      {9, 50000, 900, 300},  {10, 50000, 1000, 300}, {11, 50000, 1100, 300},
  };
  升级.clear();
  for (const 玩家升级类& r : 表) 升级.insert(r.等级, r);
}

// ---- run reset ----

void 玩家状态::状态初始化() {
  // The buffs on the kept-alive player end just before this, and the weapon
  // slot lists are emptied just after it: both are the combat folder's steps
  // of the run start (game/combat/战斗重置.cpp).
  重置状态();
  ++初始化次数;
}

void 玩家状态::重置状态() {
  城市威胁度 = 0;
  困难等级 = 1;
  等级 = 1;
  经验 = 0;
  伤害免疫 = 0;
  最大生命 = 150;
  最大护盾 = 80;
  最大能量 = 100;
  能量 = 100;
  能量生成 = 10;
  生命 = 150;
  护盾 = 80;
  材料 = 1;
  移动速度 = 1;
  攻击力加成 = 0;
  生命回复 = 0;
  护盾回复 = 0;
  护盾回复冷却 = 5;
  当前护盾回复冷却 = 0;
  最大道具数量 = 50;
  当前道具数量 = 0;
  游戏时间 = 0;
  本局击杀 = 0;
  本局击杀Boss = 0;
  本局花费材料 = 0;
  本局拾取道具箱 = 0;
  玩家道具.clear();
  玩家武器.clear();
  for (auto& [id, obj] : 被动道具追踪)
    if (eng::Object* o = obj.get()) eng::destroy(o);
  被动道具追踪.clear();
  等级属性设置();
  玩家属性加成 = 新属性加成();
  最大生命 = 玩家属性加成->生命_基础;
  生命 = 最大生命;
  最大护盾 = 玩家属性加成->护盾_基础;
  护盾 = 最大护盾;
  // A respawn of the previous run must not reach into this one.
  取消重生();
  玩家已死亡 = false;
  本局已结算_ = false;
  // A death of the previous run may have locked the movement.
  操作::是否移动 = 0;
  if (生物列表* list = 生物列表::脚本.get()) list->添加生物(&object());
}

std::shared_ptr<属性加成类> 玩家状态::新属性加成() {
  if (const 机型参数类* r = 字典::机型.find(加载机型::加载机型ID))
    return std::make_shared<属性加成类>(r->基础生命, r->基础护盾, r->基础移速, r->基础攻击力, r->基础最大能量,
                                         r->基础能量生成);
  // Without the chosen vehicle the run keeps the reset's numbers (told once per vehicle).
  static int 已警告机型 = 0;
  if (已警告机型 != 加载机型::加载机型ID) {
    已警告机型 = 加载机型::加载机型ID;
    eng::log_warning("玩家状态: 没有机型 " + std::to_string(加载机型::加载机型ID));
  }
  return std::make_shared<属性加成类>(150, 80, 1.0f, 0.0f, 100, 10);
}

void 玩家状态::刷新属性() {
  if (玩家属性加成) 玩家属性加成->计算玩家属性();
  玩家属性加成 = 新属性加成();
}

void 玩家状态::强制2D() { 物体相关处理::强制2D(object()); }

// ---- levels ----

void 玩家状态::等级属性设置() {
  // A level brings the life and shield its row adds over the previous row;
  // the maxima follow from the bonus record at the next refresh.
  const 玩家升级类* now = 升级.find(等级);
  const 玩家升级类* before = 升级.find(等级 - 1);
  if (!now || !before) return;
  生命 = eng::sat_int(static_cast<int64_t>(生命) + now->生命 - before->生命);
  护盾 = eng::sat_int(static_cast<int64_t>(护盾) + now->护盾 - before->护盾);
}

void 玩家状态::检测是否升级() {
  if (等级 > 10) return;
  const 玩家升级类* row = 升级.find(等级);
  if (!row || 经验 < row->下一等级所需经验) return;
  等级 += 1;
  经验 -= row->下一等级所需经验;
  等级属性设置();
}

void 玩家状态::获得经验(int val) {
  经验 = eng::sat_int(static_cast<int64_t>(经验) + val);
  if (eng::Object* p = Player.get()) eng::send(p, 消息::检测是否升级);
}

// ---- difficulty and threat ----

void 玩家状态::困难等级变化(int val) {
  困难等级 = eng::sat_int(static_cast<int64_t>(困难等级) + val);
  // The two difficulty milestones the achievements judge; the achievement system
  // sits with the other process-wide systems.
  if (困难等级 == 20 || 困难等级 == 37)
    if (eng::Object* 系统 = 游戏设置::系统物体()) eng::send(系统, 消息::困难等级成就判定, 困难等级);
}

void 玩家状态::城市威胁度变化(float val) {
  城市威胁度 += val;
  if (城市威胁度 >= 100) {
    城市威胁度 -= 100;
    困难等级变化(1);
  }
  if (城市威胁度 <= -100) {
    城市威胁度 += 100;
    困难等级变化(-1);
  }
}

// ---- holdings ----

namespace {
/// Tells a passive item's object that its quantity changed (it destroys itself at 0).
void 刷新道具对象(int ID) {
  if (eng::Ref<eng::Object>* r = 玩家状态::被动道具追踪.find(ID))
    if (eng::Object* o = r->get()) eng::send(o, 消息::刷新道具数量);
}

/// An instance of the item's template, told which item it is; none when no engine runs or
/// the template is missing (the holding still counts, only its object is missing).
eng::Ref<eng::Object> 生成道具对象(const 配件类& item) {
  if (!eng::Engine::current()) return {};
  const eng::Object* 模板 = eng::load(item.地址);
  if (!模板) {
    eng::log_warning("道具模板不存在:" + item.地址);
    return {};
  }
  eng::Object* o = eng::Engine::current()->instantiate(*模板);
  if (!o) return {};
  eng::send(o, 消息::创建道具, item.ID);
  return o->ref();
}
}  // namespace

void 玩家状态::道具数量变化(int ID, int count) {
  const 配件类* item = 字典::道具.find(ID);
  if (!item) return;
  if (count > 0) 道具解锁::解锁道具(ID);
  switch (item->道具种类) {
    case ::道具种类::被动道具:
      if (count > 0) {
        if (int* n = 玩家道具.find(ID)) {
          *n = eng::sat_int(static_cast<int64_t>(*n) + count);
          刷新道具对象(ID);
        } else {
          // The quantity is in place before the object is made: it copies it when created.
          玩家道具[ID] = count;
          被动道具追踪[ID] = 生成道具对象(*item);
        }
      } else if (count < 0) {
        int* n = 玩家道具.find(ID);
        if (!n) return;
        *n = eng::sat_int(static_cast<int64_t>(*n) + count);
        刷新道具对象(ID);
        if (*n <= 0) {
          玩家道具.erase(ID);
          被动道具追踪.erase(ID);
        }
      }
      break;
    case ::道具种类::主动道具:
      // Using an active item is spawning it; giving one up spawns nothing.
      if (count > 0) 生成道具对象(*item);
      break;
    case ::道具种类::炮台:
      if (count > 0) 获取武器(ID, count);
      else if (count < 0) 减少武器(ID, count);
      break;
    case ::道具种类::芯片:
      // A chip goes straight into a weapon slot; only the codex remembers it.
      break;
  }
}

void 玩家状态::获取武器(int ID, int count) {
  // Six of a level become one of the next, whether the level was held before or not, and
  // the merged turret may complete a six of its own level in turn. A level with no next
  // one in the catalogue just piles up.
  for (;;) {
    int& n = 玩家武器[ID];
    n = eng::sat_int(static_cast<int64_t>(n) + count);
    if (n <= 0) {
      玩家武器.erase(ID);  // a negative grant is a loss: no entry is kept at zero
      return;
    }
    if (n <= 5 || !字典::道具.find(ID + 1)) return;
    count = n / 6;
    n %= 6;
    if (n == 0) 玩家武器.erase(ID);
    ++ID;
  }
}

void 玩家状态::减少武器(int ID, int count) {
  int* n = 玩家武器.find(ID);
  if (!n) return;
  *n = eng::sat_int(static_cast<int64_t>(*n) + count);
  if (*n <= 0) 玩家武器.erase(ID);
}

// ---- program start ----

void 玩家状态::重置为初始值() {
  城市威胁度 = 0;
  困难等级 = 1;
  Player.reset();
  等级 = 1;
  经验 = 0;
  伤害免疫 = 0;
  最大生命 = 2000;
  最大护盾 = 80;
  最大能量 = 100;
  能量 = 100;
  能量生成 = 10;
  生命 = 150;
  生命回复率 = 1.0f;
  护盾 = 80;
  材料 = 9999;
  移动速度 = 1.0f;
  攻击力加成 = 0;
  生命回复 = 0;
  护盾回复 = 0;
  护盾回复冷却 = 5.0f;
  玩家武器.clear();
  最大道具数量 = 50;
  当前道具数量 = 0;
  攻击速度 = 1.0f;
  游戏时间 = 0;
  本局击杀 = 0;
  本局击杀Boss = 0;
  本局花费材料 = 0;
  本局拾取道具箱 = 0;
  玩家道具.clear();
  被动道具追踪.clear();
  玩家属性加成.reset();
  脚本.reset();
  当前护盾回复冷却 = 0;
}
