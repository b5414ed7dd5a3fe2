// The content view of one sponsor: the gallery's pictures and sounds, and
// the sponsor's messages. A sound entry plays its clip once at the listener.
#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class 赞助内容;

class 赞助内容展示 : public eng::Comp<赞助内容展示> {
 public:
  static constexpr eng::Vec3 k关闭位置{5000, 0, 0};

  static inline eng::Ref<赞助内容展示> 脚本;

  /// Parents of the entries; each list's first child is the one the others are cloned from.
  eng::Ref<eng::Object> 图片列表;
  eng::Ref<eng::Object> 音乐列表;
  eng::Ref<eng::Object> 留言列表;
  /// Where sounds are played.
  eng::Ref<eng::Object> 主摄像机;
  /// The row being shown.
  eng::Ref<赞助内容> 内容;
  /// The sound playing now, if any.
  eng::Ref<eng::Object> 正在播放;

  /// Shows the view filled from this row.
  void 打开(赞助内容& row);
  /// Hides the view and stops its sound.
  void 按钮_关闭();
  /// Plays the clip whose index is the entry's name; the previous sound stops first.
  void 按钮_播放音效(eng::Object& entry);

  void on_create() override;
  void on_destroy() override;
};
