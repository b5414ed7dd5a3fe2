#include "game/enemies/敌人刷新_区块持续刷新.h"

#include <utility>

#include "game/enemies/敌人刷新_固定数量刷新.h"
#include "game/player/玩家状态.h"

void 敌人刷新_区块持续刷新::on_create() {
  // Reset here rather than at the first run: blocks of the same scene register
  // at their own first run, which may come before this component's.
  重置为初始值();
  敌人刷新_固定数量刷新::挂接死亡后();
  生成 = 敌人刷新_生成();
  every(0, 0.1, [this] { 刷怪(); });
}

void 敌人刷新_区块持续刷新::添加区块持续刷新敌人(const std::string& 区块名,
                                               const std::vector<区块敌人持续刷新刷新>& 行) {
  if (刷新组.contains(区块名)) return;
  刷新组[区块名] = 行;
}

void 敌人刷新_区块持续刷新::刷怪() {
  std::vector<区块敌人持续刷新刷新>* 行 = 刷新组.find(当前所在区块名);
  if (!行) return;
  // Waves start after the walk: a wave's first enemies are created at once, and
  // nothing they do may move the rows under us.
  std::vector<std::pair<eng::Ref<eng::Object>, int>> 到期;
  for (区块敌人持续刷新刷新& r : *行) {
    if (玩家状态::困难等级 < r.最低出现难度) continue;
    if (r.冷却时间 > 0) r.冷却时间 -= 0.1f;
    if (r.冷却时间 <= 0) {
      r.冷却时间 = r.刷新频率;
      到期.emplace_back(r.敌人, r.每波数量);
    }
  }
  for (auto& [模板, 数量] : 到期) start(生成.I刷怪一波_随机(模板, 数量));
}
