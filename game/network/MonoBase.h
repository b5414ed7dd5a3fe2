// The base of the online layer's components that take events by code: a
// registry (ManagerBase) calls Execute on every component registered for a code.
#pragma once
#include <any>

#include "engine/core/component.h"

namespace 客户端 {

class MonoBase : public eng::Comp<MonoBase> {
 public:
  /// One event; the message's type depends on the code. Does nothing by default.
  virtual void Execute(int eventCode, const std::any& message) {
    (void)eventCode;
    (void)message;
  }
};

}  // namespace 客户端
