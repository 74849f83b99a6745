#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "native/delegate_slot.h"
#include "native/host_calls.h"

#include <string>

namespace {

constexpr const char* kTag = "ConnectNative";

void deliverShareResult(int result) {
  if (auto* delegate = native_plugin::registeredDelegate()) delegate->shareResult(result);
}

void deliverVideoResult(int code, int amount) {
  auto* delegate = native_plugin::registeredDelegate();
  if (delegate == nullptr) {
    engine::log(kTag, "==================delegate is NULL===========");
    return;
  }
  engine::log(kTag, "==================delegate NOT NULL===========" + std::to_string(code));
  delegate->videoResult(code, amount);
}

}  // namespace

// The delegate is looked up when the posted task runs, not now: the screen registered at
// arrival may be torn down before the game thread gets to it.
extern "C" void shareResultFromHost(int result) {
  engine::MainThreadQueue::instance().post([result] { deliverShareResult(result); });
}

extern "C" void videoResultFromHost(int code, int amount) {
  engine::MainThreadQueue::instance().post([code, amount] { deliverVideoResult(code, amount); });
}
