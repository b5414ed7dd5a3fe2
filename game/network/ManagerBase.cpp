/*
 * Delivers messages to the components registered under an event code. Each code in dict owns a
 * list in registration order, which is also the order of the calls.
 */
#include "game/network/ManagerBase.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace 客户端 {

// Duplicates are not filtered: a component added twice under one code is called twice per message
// and needs two removals.
void ManagerBase::Add(int eventCode, MonoBase* mono) { dict[eventCode].emplace_back(mono); }

void ManagerBase::Add(std::span<const int> eventCodes, MonoBase* mono) {
  for (int code : eventCodes) Add(code, mono);
}

void ManagerBase::Remove(int eventCode, MonoBase* mono) {
  auto it = dict.find(eventCode);
  if (it == dict.end()) {
    eng::log_warning("没有这个事件" + std::to_string(eventCode) + "注册");
    return;
  }
  // Only this component's entry goes, whoever else shares the code.
  auto& list = it->second;
  auto found = std::find_if(list.begin(), list.end(), [&](const eng::Ref<MonoBase>& r) { return r == mono; });
  if (found != list.end()) list.erase(found);
  // Dropping the emptied list makes the code count as unregistered again, so Execute warns about
  // it.
  if (list.empty()) dict.erase(it);
}

void ManagerBase::Remove(std::span<const int> eventCodes, MonoBase* mono) {
  for (int code : eventCodes) Remove(code, mono);
}

void ManagerBase::Execute(int eventCode, const std::any& message) {
  auto it = dict.find(eventCode);
  if (it == dict.end()) {
    eng::log_warning("没有注册 ： " + std::to_string(eventCode));
    return;
  }
  // A snapshot: a receiver may register or unregister while it is called.
  const std::vector<eng::Ref<MonoBase>> list = it->second;
  // A component unregistered during this pass is still called, and one added waits for the next
  // message.
  for (const auto& r : list)
    if (MonoBase* m = r.get()) m->Execute(eventCode, message);
}

}  // namespace 客户端
