#include "engine/browser_storage.h"

// The browser's side, in page_storage.js.
extern "C" {
void fryer_storage_flush();
int fryer_storage_flushing();
}

namespace engine {

void BrowserStorage::flush() { fryer_storage_flush(); }

bool BrowserStorage::isFlushing() { return fryer_storage_flushing() != 0; }

}  // namespace engine
