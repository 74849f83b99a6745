/*
 * Holds one non-owning pointer that each registration overwrites, so it must be cleared or
 * replaced before the delegate dies.
 */
#include "native/delegate_slot.h"

namespace {

native_plugin::ConnectNativeDelegate* slot = nullptr;

}  // namespace

extern "C" void setDelegateJni(native_plugin::ConnectNativeDelegate* delegate) { slot = delegate; }

namespace native_plugin {

ConnectNativeDelegate* registeredDelegate() { return slot; }

}  // namespace native_plugin
