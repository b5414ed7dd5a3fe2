/*
 * Publishes each new centre through Instance and, on destruction, clears it only if that same
 * centre is still published.
 */
#include "game/network/MsgCenter.h"

#include "engine/core/object.h"

namespace 客户端 {

void MsgCenter::on_create() {
  Instance = eng::Ref<MsgCenter>(this);
  object().keep_alive();
}

void MsgCenter::on_destroy() {
  if (Instance.get() == this) Instance.reset();
}

void MsgCenter::Dispatch(int areaCode, int eventCode, const std::any& message) {
  (void)areaCode;
  (void)eventCode;
  (void)message;
}

}  // namespace 客户端
