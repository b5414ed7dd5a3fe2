// Messages received from the server, waiting for the main loop. The receive
// thread puts them in; the network manager takes them out once per frame. One
// queue outlives every connection, so replies decoded just before a break are
// still handled after the reconnect.
#pragma once
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

#include "proto/codec/SocketMsg.h"

namespace 客户端 {

class SocketMsgQueue {
 public:
  void Enqueue(SocketMsg msg) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(msg));
  }
  /// The oldest message, or none when the queue is empty.
  std::optional<SocketMsg> Dequeue() {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return std::nullopt;
    SocketMsg msg = std::move(queue_.front());
    queue_.pop_front();
    return msg;
  }
  std::size_t Count() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::deque<SocketMsg> queue_;
};

}  // namespace 客户端
