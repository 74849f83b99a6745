#pragma once

#include "command_table.h"

namespace harness {

// Each set adds its commands to the table; `buildCommandTable` lists every set, in order.
// A new set (the dialogs' `expect dialog`, for instance) is a function of its own file,
// declared here and added to that list.
void addProcessCommands(CommandTable& table);
void addTouchCommands(CommandTable& table);
void addExpectCommands(CommandTable& table);
void addStoreCommands(CommandTable& table);
void addServerCommands(CommandTable& table);
void addHostCommands(CommandTable& table);
void addDeviceCommands(CommandTable& table);
void addLookCommands(CommandTable& table);
void addDialogCommands(CommandTable& table);
void addKeptCommands(CommandTable& table);
void addFingerCommands(CommandTable& table);
void addWidgetStateCommands(CommandTable& table);
void addPictureCommands(CommandTable& table);
void addMiniGameCommands(CommandTable& table);
void addPaintedCommands(CommandTable& table);
void addColourCommands(CommandTable& table);
void addDataCommands(CommandTable& table);

/// Every command of the scenario language.
CommandTable buildCommandTable();

}  // namespace harness
