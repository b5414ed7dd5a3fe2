// Shows the device's own IPv4 address in its text `cs`.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace 客户端 {

class 本机IP : public eng::Comp<本机IP> {
 public:
  eng::Ref<eng::Object> cs;

  void on_first_run() override;
  /// The first IPv4 unicast address (loopback skipped) of the first interface
  /// that has one, dotted; empty when there is none.
  static std::string 地址();
};

}  // namespace 客户端
