/*
 * Feeds the bars each frame, and the difficulty and threat widgets on a timer, from the numbers in
 * 玩家状态. The per-frame path first moves two stored fills, then derives both bars and their labels
 * from them, so the stored values carry the glide from one frame to the next.
 */
#include "game/ui/玩家状态显示.h"

#include <cstdint>

#include "engine/core/object.h"
#include "game/player/玩家状态.h"

namespace {

/// A value taken modulo 256 into 0–255 (C++ % keeps the sign).
int 取模256(int64_t v) {
  const int64_t m = v % 256;
  return static_cast<int>(m < 0 ? m + 256 : m);
}

float 滑向(float 当前, float 目标) {
  // The target is clamped, so life above the maximum glides to full; from 0.5 toward 1, one step
  // gives 0.55.
  return 当前 + (eng::clamp01(目标) - 当前) * 玩家状态显示::kGlide;
}

eng::UiText* 同级文字(const eng::UiImage* 条, const char* 名称) {
  if (!条) return nullptr;
  eng::Object* 父 = 条->object().parent();
  eng::Object* o = 父 ? 父->find_child(名称) : nullptr;
  return o ? o->get<eng::UiText>() : nullptr;
}

void 设置文字(const eng::Ref<eng::UiText>& t, const std::string& s) {
  if (eng::UiText* label = t.get(); label && label->text != s) label->text = s;
}

}  // namespace

float 玩家状态显示::生命填充(float 当前, int 生命, int 最大生命) {
  if (最大生命 <= 0 || 生命 <= 0) return 0;
  // A glide only nears its target, 0.9 giving 0.91, so a full bar is set outright.
  if (生命 == 最大生命) return 1;
  return 滑向(当前, float(生命) / float(最大生命));
}

float 玩家状态显示::能量填充(float 当前, int 能量, int 最大能量) {
  if (最大能量 <= 0 || 能量 <= 0) return 0;
  if (能量 >= 最大能量) return 1;
  return 滑向(当前, float(能量) / float(最大能量));
}

std::string 玩家状态显示::数值文本(float 填充, int 最大) {
  return std::to_string(eng::to_int(double(填充) * 最大)) + " / " + std::to_string(最大);
}

std::string 玩家状态显示::能量生成文本(int n) { return n > 0 ? "+" + std::to_string(n) : std::to_string(n); }

std::string 玩家状态显示::难度文本(int 困难等级) { return std::to_string(困难等级) + "级"; }

eng::Color 玩家状态显示::难度颜色(int 困难等级) {
  // Level 52 gives 255 − 260 = −5, which wraps to 251, so the colour jumps back to near white.
  const int g = 取模256(255 - 5 * int64_t(困难等级));
  return eng::Color::rgb8(255, g, g);
}

eng::Color 玩家状态显示::威胁颜色(float 城市威胁度) {
  // In single precision, so a full threat of 100 gives exactly 255.
  const float 红 = 城市威胁度 * 2.55f;
  const int g = 取模256(255 - int64_t(eng::to_int(红)));
  return eng::Color::rgb8(255, g, g);
}

void 玩家状态显示::补全引用() {
  // A reference that is already set is kept; one whose bar, parent or child is absent stays unset.
  if (!能量生成) 能量生成 = 同级文字(能量.get(), "能量生成");
  if (!血量text) 血量text = 同级文字(血量.get(), "Text");
  if (!能量text) 能量text = 同级文字(能量.get(), "Text");
}

void 玩家状态显示::on_first_run() {
  补全引用();
  刷新难度();
  every(kSlowPeriod, kSlowPeriod, [this] { 刷新难度(); });
}

void 玩家状态显示::on_frame() { 刷新数值(); }

void 玩家状态显示::刷新数值() {
  // 1. The bars glide toward the player's numbers.
  血量填充_ = 生命填充(血量填充_, 玩家状态::生命, 玩家状态::最大生命);
  能量填充_ = 能量填充(能量填充_, 玩家状态::能量, 玩家状态::最大能量);
  if (eng::UiImage* b = 血量.get()) b->fill_amount = 血量填充_;
  if (eng::UiImage* b = 能量.get()) b->fill_amount = 能量填充_;
  // 2. The numbers follow the bars, not the player's numbers.
  设置文字(材料, std::to_string(玩家状态::材料));
  设置文字(能量生成, 能量生成文本(玩家状态::能量生成));
  设置文字(血量text, 数值文本(血量填充_, 玩家状态::最大生命));
  设置文字(能量text, 数值文本(能量填充_, 玩家状态::最大能量));
}

void 玩家状态显示::刷新难度() {
  if (eng::UiText* t = 难度.get()) {
    t->text = 难度文本(玩家状态::困难等级);
    t->color = 难度颜色(玩家状态::困难等级);
  }
  if (eng::UiImage* b = 威胁.get()) {
    // The fill stops at full above 100, while the colour value wraps.
    b->fill_amount = eng::clamp01(玩家状态::城市威胁度 / 100);
    b->color = 威胁颜色(玩家状态::城市威胁度);
  }
}
