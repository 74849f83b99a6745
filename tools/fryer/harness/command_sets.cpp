#include "command_sets.h"

namespace harness {

CommandTable buildCommandTable() {
  CommandTable table;
  addProcessCommands(table);
  addTouchCommands(table);
  addExpectCommands(table);
  addStoreCommands(table);
#ifndef __EMSCRIPTEN__
  // In a browser page the maker's server is the one the page came from, which a scenario
  // cannot steer.
  addServerCommands(table);
#endif
  addHostCommands(table);
  addDeviceCommands(table);
  addLookCommands(table);
  addDialogCommands(table);
  addKeptCommands(table);
  addFingerCommands(table);
  addWidgetStateCommands(table);
  addPictureCommands(table);
  addMiniGameCommands(table);
  addPaintedCommands(table);
  addColourCommands(table);
  addDataCommands(table);
  return table;
}

}  // namespace harness
