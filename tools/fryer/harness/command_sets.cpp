/*
 * Fills one command table by passing it through the sets in turn. Commands with equally long
 * matching names are later tried in the order they were added here.
 */
#include "command_sets.h"

namespace harness {

CommandTable buildCommandTable() {
  CommandTable table;
  addProcessCommands(table);
  addTouchCommands(table);
  addExpectCommands(table);
  addStoreCommands(table);
  addServerCommands(table);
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
  addDataCommands(table);
  return table;
}

}  // namespace harness
