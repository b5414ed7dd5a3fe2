#include "game/player/玩家状态.h"

#include "engine/core/engine.h"
#include "game/core/生物列表.h"

void 玩家状态::on_create() {
  if (!脚本) 脚本 = eng::Ref<玩家状态>(this);
  Player = object().ref();
}

void 玩家状态::on_destroy() {
  if (脚本.get() == this) 脚本.reset();
}

void 玩家状态::on_frame() { 游戏时间 += eng::dt(); }

void 玩家状态::状态初始化() {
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
  玩家道具.clear();
  玩家武器.clear();
  for (auto& [id, obj] : 被动道具追踪) eng::destroy(obj.get());
  被动道具追踪.clear();
  重生倒计时 = -1;
  玩家已死亡 = false;
  if (生物列表* list = 生物列表::脚本.get()) list->添加生物(&object());
  ++初始化次数;
}
