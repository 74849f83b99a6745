/*
 * Hands out the settings behind a borrowed pointer, or a default-built object while that pointer
 * is null.
 */
#include "state/running_settings.h"

namespace {

const InstallSettings* running = nullptr;

}  // namespace

namespace running_settings {

const InstallSettings& get() {
  static const InstallSettings defaults;
  return running != nullptr ? *running : defaults;
}

void set(const InstallSettings* settings) { running = settings; }

}  // namespace running_settings
