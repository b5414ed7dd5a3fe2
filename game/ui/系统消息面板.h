// The system message panel: texts the player must see (connection state,
// refusals, the respawn countdown), posted from any thread and shown on the
// main loop. One message leaves the queue per frame and shows as its own copy
// of the panel's template for its own time, so several can be on screen at
// once, the newest last in the list. A message posted while no panel exists
// is dropped: the boot scene builds one that lives for the whole program.
#pragma once
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

class 系统消息面板 : public eng::Comp<系统消息面板> {
 public:
  struct 消息 {
    std::string 内容;
    float 持续时间 = 2;
  };
  static constexpr size_t kMaxQueued = 50;  // the oldest are dropped beyond this

  static inline eng::Ref<系统消息面板> 脚本;

  /// Queues a message for `seconds` when a panel exists, else drops it; safe from any thread.
  static void 添加消息(const std::string& text, float seconds);
  /// Takes every queued message (main loop).
  static std::deque<消息> 取出全部();
  static size_t 排队数量();
  static void 清空();
  /// Withdraws the messages that begin with 前缀, queued and on show (a countdown
  /// that no longer runs must not go on showing).
  static void 撤回(const std::string& 前缀);

  /// The message template: a copy per message, its child "Text" carrying the text.
  eng::Ref<eng::Object> 样板;
  /// Where the copies go (a list that stacks its children).
  eng::Ref<eng::Object> 列表;

  /// The texts on show, oldest first.
  std::vector<std::string> 显示中() const;
  /// The newest text on show; empty when nothing is shown.
  std::string 当前消息() const;

  void on_create() override;
  void on_destroy() override;
  void on_frame() override;

 private:
  struct 显示项 {
    eng::Ref<eng::Object> 物体;
    std::string 内容;
    float 剩余 = 0;
  };
  /// Shows one message as a copy of the template under the list.
  void 显示(消息 m);

  static inline std::mutex mutex_;
  static inline std::deque<消息> queue_;
  /// The live panel as the posting threads see it; guarded by mutex_.
  static inline const 系统消息面板* 接收面板_ = nullptr;
  std::vector<显示项> 显示中_;
  bool 已提示无样板_ = false;
};
