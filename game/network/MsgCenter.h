// The message centre: a process-wide component kept across scenes; its
// Dispatch is the hook of later message areas and does nothing yet.
#pragma once
#include <any>

#include "engine/core/handle.h"
#include "game/network/MonoBase.h"

namespace 客户端 {

class MsgCenter : public eng::Comp<MsgCenter, MonoBase> {
 public:
  static inline eng::Ref<MsgCenter> Instance;

  void on_create() override;
  void on_destroy() override;
  void Dispatch(int areaCode, int eventCode, const std::any& message);
};

}  // namespace 客户端
