#pragma once

#include "native/connect_native_delegate.h"

// The one process-wide registration of the screen that receives host results. It is read and
// written on the game thread only: host threads never touch it (they post to the game thread).
extern "C" void setDelegateJni(native_plugin::ConnectNativeDelegate* delegate);

namespace native_plugin {

/// The delegate registered last, or null.
ConnectNativeDelegate* registeredDelegate();

}  // namespace native_plugin
