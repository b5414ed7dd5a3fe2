// An event registry: components register for event codes and are called, in
// registration order, when an event of their code is executed.
#pragma once
#include <any>
#include <map>
#include <span>
#include <vector>

#include "engine/core/handle.h"
#include "game/network/MonoBase.h"

namespace 客户端 {

class ManagerBase : public eng::Comp<ManagerBase, MonoBase> {
 public:
  /// Registered components by event code; a code is present while it has any.
  std::map<int, std::vector<eng::Ref<MonoBase>>> dict;

  void Add(int eventCode, MonoBase* mono);
  void Add(std::span<const int> eventCodes, MonoBase* mono);
  /// Removes `mono` from the code's list (the code goes with its last entry).
  void Remove(int eventCode, MonoBase* mono);
  void Remove(std::span<const int> eventCodes, MonoBase* mono);
  /// Calls Execute of every component registered for the code, in order.
  void Execute(int eventCode, const std::any& message) override;
};

}  // namespace 客户端
