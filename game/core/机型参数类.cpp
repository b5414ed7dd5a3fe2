/*
 * Builds the vehicle catalogue from a fixed table and keeps the unlocked vehicles in a JSON file.
 * Loading turns each row into a record for the catalogue; unlocking sets the flag on that record
 * and saves at once, gathering the IDs from the catalogue again. Reading only returns the stored
 * IDs, so its caller has to apply them. 未识别条目 links the two directions: a read refills it and a
 * save appends it, so the file must be read before the first save or its earlier content is lost.
 */
#include "game/core/机型参数类.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/core/字典.h"
#include "game/core/工具.h"
#include "game/core/文件保存与读取.h"

机型参数类::机型参数类(int id, std::string name, int 生命, int 护盾, float 移速, float 攻击力, 操作模式 模式,
                       int 最大能量, int 能量生成, bool 解锁_)
    : ID(id),
      Name(std::move(name)),
      基础生命(生命),
      基础护盾(护盾),
      基础移速(移速),
      基础攻击力(攻击力),
      基础最大能量(最大能量),
      基础能量生成(能量生成),
      图片地址(图片前缀 + std::to_string(id)),
      操作_模式(模式),
      解锁(解锁_) {
  // Outside a running engine (tables built in tests) the vehicle simply has no template.
  if (eng::Engine::current()) 物体 = eng::Ref<eng::Object>(eng::load(模板前缀 + Name));
}

void 字典::加载机型参数() {
  struct 行 {
    int ID;
    const char* Name;
    int 生命, 护盾;
    float 移速, 攻击力;
    操作模式 模式;
    int 最大能量, 能量生成;
    bool 解锁;
    const char* 条件;
    const char* 描述;
  };
  // Rows are positional: the first has health 2000, shield 80, speed 8, attack 2, energy 1000 and
  // energy gain 20.
  static const 行 表[] = {
      {1, "战车", 2000, 80, 8, 2, 操作模式::经典, 1000, 20, true, "",
       "特殊的记忆装甲可在能量充足时快速修复装甲。"},
      {2, "战车-移动堡垒", 4000, 80, 7, 1.8f, 操作模式::经典, 1000, 30, false, "在梦魇模式中至少打到37关",
       "传说:人类守护神在与恶魔虫族在攻破第37层最终失败,但从那取回的材料和技术制作出了太最强的机甲"},
      {101, "战机", 1000, 200, 8, 2, 操作模式::战机, 1000, 20, true, "",
       "拥有的高速引擎可短时间提高速度快速脱离战场"},
      {102, "战机_风暴雨燕", 500, 200, 9, 2, 操作模式::战机, 1000, 20, false, "使用战机突破梦魇模式20关",
       "它的设计者把全部心血都押在了那台超频引擎上:冲刺时机身化作一道银线,能直接撞穿虫群。"
       "设计者说,真正的装甲是速度。"},
      {201, "A1", 2000, 100, 9.5f, 2, 操作模式::战机1, 1000, 20, true, "",
       "引擎可短距离内穿梭空间是躲避子弹袋好手段，并且拥有四自瞄机动炮塔凹槽，极其具有杀伤力。"},
      {202, "A1-冠军的荣耀", 2000, 100, 9.5f, 2, 操作模式::战机1, 1000, 20, false, "获得排行榜冠军.",
       "为一位从未输过比赛的竞速冠军量身打造,涂装上刻着他每一次夺冠的日期。"
       "只有站上排行榜顶端的人才配驾驶它。"},
      {301, "猎手", 2000, 100, 8, 2, 操作模式::猎手, 1000, 20, true, "",
       "拥有不错的速度和多数量的机动炮台凹槽，并且可以发射数个火箭弹作为防御手段，是一个强力的尖端载具武器。"},
      {401, "坦克", 5000, 0, 7, 2, 操作模式::坦克, 1000, 25, true, "",
       "拥有一架双炮筒158MM滑膛炮，且有着所有尖端载具武器最多的机动炮塔凹槽，是一个强力的载具武器。"},
      {501, "虫王", 10000, 0, 8, 2, 操作模式::虫王, 1000, 10, false, "在梦魇模式中使用毒来击败虫王.",
       "50%的伤害免疫和高额的生命值,并且召唤的每一段身体触碰到敌人时都能造成毒伤害,还能为本体提升10%的生命上限"},
      {601, "飞碟", 1000, 0, 8, 2, 操作模式::飞碟, 1000, 25, true, "",
       "全部炮台都是自动瞄准的先进载具,最适合新手"},
  };
  for (const 行& r : 表) {
    机型参数类 v(r.ID, r.Name, r.生命, r.护盾, r.移速, r.攻击力, r.模式, r.最大能量, r.能量生成, r.解锁);
    v.描述 = r.描述;
    v.解锁条件说明 = r.条件;
    配置机型(std::move(v));
  }
}

void 机型参数类::解锁机型(int id) {
  机型参数类* v = 字典::机型.find(id);
  if (!v) return;
  // The flag stays set for this launch even if the save fails, since the result is not used.
  v->解锁 = true;
  保存战机();
}

bool 机型参数类::保存战机() {
  解锁记录 记录;
  // Vehicles unlocked by the table itself are written too, not just those earned in play.
  for (const auto& [id, v] : 字典::机型)
    if (v.解锁) 记录.ID组.push_back(id);
  记录.其他条目 = 未识别条目;
  return 工具::保存数据(记录, 存档文件夹, 存档名称);
}

namespace {

bool 只有空白(const std::string& s) {
  // A byte-order mark alone counts as empty too.
  std::string_view v = s;
  if (v.substr(0, 3) == "\xEF\xBB\xBF") v.remove_prefix(3);
  return std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

/// A JSON number that is a whole number inside the int range.
std::optional<int> 整数值(const nlohmann::ordered_json& e) {
  // Unsigned must be tested first, because is_number_integer is true for it as well:
  // 18446744073709551615 read as int64 would become -1 and pass the range check. A number such as
  // 3.0 is stored as floating point and gives none.
  if (e.is_number_unsigned()) {
    auto u = e.get<std::uint64_t>();
    if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
    return std::nullopt;
  }
  if (e.is_number_integer()) {
    auto i = e.get<std::int64_t>();
    if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace

std::vector<int> 机型参数类::读取战机解锁文档() {
  std::vector<int> out;
  // Cleared before any return, so reading twice does not double the entries a save writes back.
  未识别条目.clear();
  std::optional<std::string> text = 文件保存与读取::读取(存档文件夹, 存档名称);
  if (!text || 只有空白(*text)) return out;
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_array()) {
    // Keep the unreadable record aside rather than overwriting it on the next unlock.
    eng::log_warning("战机解锁记录无法读取:(" + 存档文件夹 + "/" + 存档名称 + " )");
    文件保存与读取::移开损坏文件(存档文件夹, 存档名称);
    return out;
  }
  bool 有无效项 = false;
  // Example: [1, 101, 1, "x", 2.5] returns 1 and 101 and keeps "x" and 2.5. An ID that no vehicle
  // has is returned like the others; the table is not consulted here.
  for (const auto& e : j) {
    std::optional<int> id = 整数值(e);
    if (!id) {
      有无效项 = true;
      未识别条目.push_back(e);
      continue;
    }
    if (std::find(out.begin(), out.end(), *id) == out.end()) out.push_back(*id);
  }
  if (有无效项) eng::log_warning("战机解锁记录中有无效的项,已保留原样");
  return out;
}
