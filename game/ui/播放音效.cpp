#include "game/ui/播放音效.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "game/combat/炮台基础.h"
#include "game/core/游戏设置.h"
#include "game/core/生物属性.h"
#include "game/player/玩家状态.h"
#include "game/ui/UI管理.h"

float 播放音效::计算音量(音效类型 类型, float 音量) {
  const float 分类 = 类型 == 音效类型::音乐 ? 游戏设置::音乐音量 : 游戏设置::音效音量;
  const float v = 分类 * 音量 * 游戏设置::主音量;
  return std::isfinite(v) ? eng::clamp01(v) : 0.0f;
}

eng::Object* 播放音效::播放一次音效(eng::Object* 坐标, const std::vector<std::string>& 音源) {
  if (!坐标) {
    eng::log_warning("播放一次音效: no position object");
    return nullptr;
  }
  eng::Object* 模板 = eng::load(k模板路径);
  const 播放音效* 原型 = 模板 ? 模板->get<播放音效>() : nullptr;
  if (!原型) {
    eng::log_warning(std::string("播放一次音效: template without a sound player: ") + k模板路径);
    return nullptr;
  }
  // A separate object, never 坐标 itself: it removes itself when the sound ends, and
  // 坐标 may go first without cutting the sound short.
  eng::Object* o = eng::instantiate(*模板, 坐标->position(), 0);
  播放音效* p = o ? o->get<播放音效>() : nullptr;
  if (!p) return o;
  p->音效组 = 音源;
  // Creation saw the template's empty list; the one-clip rule applies to the real one.
  p->是否随机 = 原型->是否随机 && 音源.size() > 1;
  p->播放销毁 = true;
  p->播放();
  return o;
}

void 播放音效::on_create() {
  eng::AudioSource* s = object().get<eng::AudioSource>();
  if (s && !s->clip.empty()) {
    // A source set up with its own clip is kept as it is; only its volume follows the
    // settings (at once, so a muted game never hears it at full volume).
    播放器 = eng::Ref<eng::AudioSource>(s);
    更新音量();
    every(k音量刷新间隔, k音量刷新间隔, [this] { 更新音量(); });
    return;
  }
  if (!s) s = object().add<eng::AudioSource>();
  播放器 = eng::Ref<eng::AudioSource>(s);
  // 1. Fully spatial, fading linearly to silence at 30 units from the listener.
  s->spatial = true;
  s->max_distance = k最大距离;
  s->group = 播放类型 == 音效类型::音乐 ? eng::audio::Group::Music : eng::audio::Group::Effect;
  // 2.
  更新音量();
  every(k音量刷新间隔, k音量刷新间隔, [this] { 更新音量(); });
  // 3.
  if (音效组.size() <= 1) 是否随机 = false;
  // 4.
  if (是否启用时播放) 播放();
}

void 播放音效::更新音量() {
  if (eng::AudioSource* s = 播放器.get()) s->volume = 计算音量(播放类型, 音量);
}

void 播放音效::播放() {
  开关 = true;
  eng::AudioSource* s = 播放器.get();
  if (!s) return;
  if (!音效组.empty()) {
    size_t i = 0;
    if (是否随机 && 音效组.size() > 1)
      i = static_cast<size_t>(eng::rng().range(0, static_cast<int32_t>(音效组.size())));
    s->play(音效组[i]);
    已播放 = true;
  } else if (!s->clip.empty()) {
    // The source's own clip (a launcher's shot) does not count as a played sound: such
    // a source is not removed after it.
    s->play();
  }
}

void 播放音效::播放(const std::string& 音效) {
  开关 = true;
  eng::AudioSource* s = 播放器.get();
  if (!s) return;
  if (s->clip == 音效 && s->playing()) return;
  s->play(音效);
  已播放 = true;
}

void 播放音效::停止() {
  if (eng::AudioSource* s = 播放器.get()) s->stop();
}

void 播放音效::全部停止() {
  停止();
  开关 = false;
}

void 播放音效::设置音效(const std::string& 音效) {
  if (eng::AudioSource* s = 播放器.get()) s->clip = 音效;
}

std::string 播放音效::get音效(int number) const {
  if (number < 0 || static_cast<size_t>(number) >= 音效组.size()) return {};
  return 音效组[static_cast<size_t>(number)];
}

bool 播放音效::可销毁物体() const {
  const eng::Object& o = object();
  return !o.get_in_parent<炮台基础>() && !o.get<生物属性>() && !o.get<玩家状态>();
}

void 播放音效::on_frame() {
  // The game is paused while a panel is open, and the settings are changed there.
  if (UI管理::是否打开UI) {
    if (++面板帧数_ % k面板刷新帧数 == 0) 更新音量();
  } else {
    面板帧数_ = 0;
  }

  if (!开关) return;
  eng::AudioSource* s = 播放器.get();
  if (!s || s->playing()) return;
  if (是否循环播放) {
    播放();
  } else if (播放销毁 && 已播放) {
    if (可销毁物体()) {
      eng::destroy(&object());
    } else if (!已警告_) {
      已警告_ = true;
      eng::log_warning("sound player kept its object \"" + object().name +
                       "\": a turret, creature or the player is not removed after a sound");
    }
  }
}
