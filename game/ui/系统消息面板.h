// The system message queue: texts the player must see (connection state,
// refusals), posted from any thread and shown on the main loop.
#pragma once
#include <deque>
#include <mutex>
#include <string>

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

  /// Queues a message for `seconds`; safe from any thread.
  static void 添加消息(const std::string& text, float seconds);
  /// Takes every queued message (main loop).
  static std::deque<消息> 取出全部();
  static size_t 排队数量();
  static void 清空();

  /// The message shown now and its remaining time.
  const std::string& 当前消息() const { return 当前_.内容; }
  /// Where the message shows (a label on a kept-alive canvas); may be none.
  eng::Ref<eng::Object> 文字;
  float 剩余时间() const { return 剩余_; }

  void on_create() override;
  void on_destroy() override;
  void on_frame() override;

 private:
  static inline std::mutex mutex_;
  static inline std::deque<消息> queue_;
  std::deque<消息> 待显示_;
  消息 当前_;
  float 剩余_ = 0;
};
