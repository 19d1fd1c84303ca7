#pragma once

#include <vector>

namespace dialtally {

// Keeps the program to the session's own bus. Asked for a session bus that the environment
// does not name, the bus library would start one of its own for the X display (dbus-launch),
// which outlives the program; with the address said to be unusable, every part that wants the
// bus (the keyring, the tray, the desktop's services) finds none and does without. Call before
// anything in the process opens a bus. True when there is a session bus: the one
// DBUS_SESSION_BUS_ADDRESS names, or the socket $XDG_RUNTIME_DIR/bus, which the bus library
// finds there itself.
bool KeepToTheSessionBus();

// The environment for the programs the meter starts: its own, without the unusable bus address
// that KeepToTheSessionBus may have set, so they find their bus as they would without the meter.
// The pointers are the environment's own, valid until it changes.
std::vector<char*> EnvironmentForPrograms();

}  // namespace dialtally
