#include "engine/browser_storage.h"

// The browser's side, in page_storage.js.
extern "C" {
void engine_storage_flush();
int engine_storage_flushing();
}

namespace engine {

void BrowserStorage::flush() { engine_storage_flush(); }

bool BrowserStorage::isFlushing() { return engine_storage_flushing() != 0; }

}  // namespace engine
