/*
 * Fills the static catalogue tables and answers lookups on them. Creating the component runs the
 * whole load, which empties the loaded tables and refills them in dependency order: merge rules
 * are checked against the items, and unlocks are applied to the vehicles. Entries go in through
 * the 配置 methods, which for items, rules and vehicles keep the first entry of an ID. The tables
 * belong to the class, so they outlive the component that loaded them.
 */
#include "game/core/字典.h"

#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/core/游戏设置.h"
#include "game/core/道具解锁.h"

void 字典::on_create() {
  // A second component leaves 脚本 alone but still reloads the shared tables.
  if (!脚本) 脚本 = eng::Ref<字典>(this);
  加载全部();
}

void 字典::on_destroy() {
  // A component that did not become 脚本 must not clear the reference to the one that did.
  if (脚本.get() == this) 脚本.reset();
}

// Emptying comes first because 配置道具 and its siblings refuse an ID already present: without it, a
// second load would log the items as duplicates and keep the old entries.
void 字典::加载全部() {
  // The panels' tables (怪物, 武器槽图标数据) belong to their panels and survive a reload.
  道具.clear();
  配件升级.clear();
  召唤.clear();
  机型.clear();
  按键名称.clear();
  自定义按键组.clear();
  宝箱.clear();
  道具升级.clear();

  // Items must come first, since 配置配件升级 drops a rule whose result is not yet in 道具.
  加载道具();
  加载配件升级();
  加载机型参数();
  加载自定义按键();
  加载宝箱();
  // Needs the vehicles in place: an unlocked ID not found in 机型 goes to 未识别条目 instead.
  读取文件记录();
  道具解锁::加载数据();
}

// Unlike 加载全部, this also empties the two panel tables; 脚本 and 能量消耗查询 stay set.
void 字典::清空() {
  怪物.clear();
  武器槽图标数据.clear();
  道具.clear();
  配件升级.clear();
  道具升级.clear();
  召唤.clear();
  机型.clear();
  按键名称.clear();
  自定义按键组.clear();
  宝箱.clear();
}

void 字典::加载道具() {
  // Turrets and drones: one row per family; each level costs six times the one before.
  struct 炮台族 {
    std::vector<std::pair<int, const char*>> 等级;
    // A level without its own key takes the first one: 能量护盾Lv2 shows "45", while all four 轨道炮
    // levels show "1".
    std::vector<const char*> 图片;  // one key for the family, or one per level
    // Needs one value per level, as the loop below reads it by level index.
    std::vector<int> 材料;
    配件部位 部位;
  };
  using P = 配件部位;
  // Levels of a family need consecutive IDs, because 加载配件升级 merges an ID into ID + 1. The ID after
  // the last level must stay free, or that level would merge into another family.
  const std::vector<炮台族> 炮台 = {
      {{{1, "轨道炮Lv1"}, {2, "轨道炮Lv2"}, {3, "轨道炮Lv3"}, {4, "轨道炮Lv4"}}, {"1"}, {100, 600, 3600, 21600}, P::攻击A},
      {{{11, "机枪Lv1"}, {12, "机枪Lv2"}, {13, "机枪Lv3"}, {14, "机枪Lv4"}}, {"2"}, {500, 3000, 18000, 108000}, P::攻击A},
      {{{21, "散弹Lv1"}, {22, "散弹Lv2"}, {23, "散弹Lv3"}}, {"3"}, {300, 1800, 10800}, P::攻击A},
      {{{41, "电塔Lv1"}, {42, "电塔Lv2"}, {43, "电塔Lv3"}}, {"5"}, {1000, 6000, 36000}, P::攻击A},
      {{{61, "导弹发射架Lv1"}, {62, "导弹发射架Lv2"}, {63, "导弹发射架Lv3"}, {64, "导弹发射架Lv4"}},
       {"7"}, {2000, 12000, 72000, 432000}, P::攻击A},
      {{{71, "电能炮Lv1"}, {72, "电能炮Lv2"}, {73, "电能炮Lv3"}}, {"8"}, {2000, 12000, 72000}, P::攻击A},
      {{{81, "黑洞发射器Lv1"}, {82, "黑洞发射器Lv2"}, {83, "黑洞发射器Lv3"}}, {"9"}, {1000, 6000, 36000}, P::攻击A},
      {{{91, "地雷发射器Lv1"}, {92, "地雷发射器Lv2"}, {93, "地雷发射器Lv3"}}, {"10"}, {1000, 6000, 36000}, P::攻击A},
      {{{101, "激光Lv1"}, {102, "激光Lv2"}, {103, "激光Lv3"}, {104, "激光Lv4"}},
       {"11"}, {2000, 12000, 72000, 432000}, P::攻击A},
      {{{111, "修复光线Lv1"}}, {"12"}, {50000}, P::医疗},
      {{{121, "维修站Lv1"}, {122, "维修站Lv2"}}, {"13"}, {85000, 510000}, P::医疗},
      {{{131, "能量护盾Lv1"}, {132, "能量护盾Lv2"}}, {"14", "45"}, {25000, 150000}, P::通用},
      {{{201, "喷火器Lv1"}, {202, "喷火器Lv2"}, {203, "喷火器Lv3"}}, {"21"}, {6000, 36000, 216000}, P::攻击A},
      {{{211, "蜂巢Lv1"}, {212, "蜂巢Lv2"}, {213, "蜂巢Lv3"}}, {"22"}, {6000, 36000, 216000}, P::攻击A},
      {{{221, "酸液炮Lv1"}, {222, "酸液炮Lv2"}, {223, "酸液炮Lv3"}}, {"23"}, {6000, 36000, 216000}, P::攻击A},
      {{{231, "榴弹发射器Lv1"}, {232, "榴弹发射器Lv2"}, {233, "榴弹发射器Lv3"}}, {"24"}, {6000, 36000, 216000}, P::攻击A},
      // The vehicles' own weapons and the rare drones carry no material value.
      {{{241, "'利爪'机枪Lv1"}, {242, "'利爪'机枪Lv2"}, {243, "'利爪'机枪Lv3"}, {244, "'利爪'机枪Lv4"}},
       {"'利刃'机枪"}, {0, 0, 0, 0}, P::攻击A},
      {{{251, "巨炮Lv1"}, {252, "巨炮Lv2"}}, {"巨炮"}, {0, 0}, P::攻击A},
      {{{1001, "战斗无人机MK1"}, {1002, "战斗无人机MK2"}}, {"1001"}, {45000, 270000}, P::支援},
      {{{1011, "维修无人机"}}, {"1002"}, {55000}, P::支援},
      {{{1021, "死神无人机"}}, {"1021"}, {0}, P::支援},
      {{{1031, "冰蛋无人机"}}, {"1031"}, {0}, P::支援},
  };
  for (const 炮台族& f : 炮台)
    for (size_t i = 0; i < f.等级.size(); ++i)
      配置道具(配件类(f.等级[i].first, f.等级[i].second, "123", f.图片[i < f.图片.size() ? i : 0], f.材料[i],
                      道具种类::炮台, f.部位));

  const std::pair<int, const char*> 被动[] = {
      {10001, "推进器"},   {10002, "装甲板"},     {10004, "武装"},       {10202, "齿轮"},
      {10203, "维修包"},   {10204, "追击火箭"},   {10205, "饮血"},       {10206, "零件"},
      {10211, "灵魂收割"}, {10213, "S"},          {10214, "M"},          {10215, "引爆器"},
      {10216, "血包"},     {10217, "能量包"},     {10218, "快速射击"},   {10219, "货币1000"},
      {10501, "玻璃装甲"}, {10502, "高温装甲"},   {10503, "重型装甲"},   {10505, "献血存储"},
      {10506, "备用能源"}, {10509, "诱饵"},       {10510, "长老之旗"},   {10601, "α战机"},
      {10602, "喷气战斗机"}, {10611, "固定炮台"}, {10612, "零件回收机"},
  };
  // Matched to 被动 by position: the eighth value, 30000, belongs to 10206 "零件". A new row goes at
  // the same place in both arrays.
  const int 被动材料[] = {15000, 5000,  10000, 10000, 10000, 20000, 10000, 30000, 20000,
                          50000, 50000, 30000, 30000, 30000, 30000, 1000,  100000, 20000,
                          30000, 5000,  10000, 0,     0,     50000, 50000, 10000, 10000};
  // Catches a missing or extra value, but not two values in the wrong order.
  static_assert(std::size(被动) == std::size(被动材料));
  for (size_t i = 0; i < std::size(被动); ++i)
    配置道具(配件类(被动[i].first, 被动[i].second, "123", 被动材料[i], 道具种类::被动道具));

  if (游戏设置::打开调试模式) 配置道具(配件类(100001, "作弊属性", 道具种类::被动道具));
}

void 字典::加载配件升级() {
  // The ranges may be wider than the families: 3 → 4 is kept, while 4 → 5 is dropped because 5 is
  // not an item.
  const std::pair<int, int> 范围[] = {{1, 109},     {121, 129},   {201, 209},   {211, 219},  {221, 229},
                                      {231, 239},   {241, 249},   {251, 259},   {1001, 1009}, {1011, 1019},
                                      {1021, 1029}, {9001, 9009}, {9021, 9029}};
  for (auto [from, to] : 范围)
    for (int id = from; id <= to; ++id) 配置配件升级(配件升级类{id, 3, id + 1});
}

void 字典::加载自定义按键() { 自定义按键组[自定义按键::交互] = eng::Key::F; }

void 字典::加载按键名称() {
  using K = eng::Key;
  const std::pair<K, const char*> 名称[] = {
      {K::Space, "Space"}, {K::LeftShift, "Shift"}, {K::Mouse0, "左键"},  {K::Mouse1, "右键"},
      {K::Mouse2, "中键"}, {K::UpArrow, "↑"},       {K::DownArrow, "↓"}, {K::RightArrow, "→"},
      {K::LeftArrow, "←"},
  };
  // Assignment, so a second run overwrites the names without errors.
  for (auto [k, n] : 名称) 按键名称[k] = n;
}

void 字典::加载宝箱() {
  using 池 = 物品池类型;
  const 宝箱参数类 等级[] = {
      {宝箱等级类型::低级, 800, {池::武器_低级, 池::最低级}},
      {宝箱等级类型::普通, 2000, {池::武器_中级, 池::低级}},
      {宝箱等级类型::史诗, 12000, {池::武器_高级, 池::高级}},
      {宝箱等级类型::传说, 100000, {池::低级, 池::最低级}},
  };
  for (const 宝箱参数类& b : 等级) 宝箱[b.等级] = b;
}

void 字典::读取文件记录() {
  for (int id : 机型参数类::读取战机解锁文档()) {
    if (机型参数类* v = 机型.find(id)) v->解锁 = true;
    // A vehicle of another version: its unlock is written back as it was.
    else 机型参数类::未识别条目.push_back(id);
  }
}

bool 字典::配置道具(配件类 val) {
  // Copied before val is moved into the table, because the error message still needs it.
  const int id = val.ID;
  if (!道具.insert(id, std::move(val))) {
    eng::log_error("道具ID重复: " + std::to_string(id));
    return false;
  }
  return true;
}

bool 字典::配置配件升级(配件升级类 val) {
  // Returns without logging, since 加载配件升级 offers many IDs that have no result.
  if (!道具.contains(val.合成ID)) return false;
  if (!配件升级.insert(val.ID, val)) {
    eng::log_error("配件升级ID重复: " + std::to_string(val.ID));
    return false;
  }
  // Rule 10 → 11 passes the check above because 11 is an item, but 10 is not, so it gets no chain
  // step.
  if (道具.contains(val.ID)) 道具升级.insert(val.ID, val.合成ID);
  return true;
}

bool 字典::配置机型(机型参数类 val) {
  const int id = val.ID;
  if (!机型.insert(id, std::move(val))) {
    eng::log_error("机型ID重复: " + std::to_string(id));
    return false;
  }
  return true;
}

void 字典::配置怪物(int i, 刷怪内容 val) { 怪物[i] = std::move(val); }

std::string 字典::按键显示名称(eng::Key k) {
  // The table is asked first, so a name entered for a number key wins over its digit.
  if (const std::string* n = 按键名称.find(k)) return *n;
  // Relies on the ten digit codes being consecutive from Alpha0: the key seven places on gives 7,
  // shown as "7".
  const int d = static_cast<int>(k) - static_cast<int>(eng::Key::Alpha0);
  if (d >= 0 && d <= 9) return std::to_string(d);
  return std::string(eng::key_name(k));
}

std::optional<int> 字典::模板能量消耗(const std::string& 地址) {
  // Both checks come before the load: no template is looked up without an engine, and calling an
  // empty std::function would throw.
  if (!eng::Engine::current() || !能量消耗查询) return std::nullopt;
  const eng::Object* t = eng::load(地址);
  if (!t) return std::nullopt;
  return 能量消耗查询(*t);
}
