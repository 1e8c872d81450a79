#pragma once

// Qt's accessibility bridge asks for the D-Bus session bus as the program starts. Where none is
// known (no address given, no socket at $XDG_RUNTIME_DIR/bus), libdbus would fork dbus-launch,
// whose bus daemon outlives the program and is no use to it: nothing that could talk to the
// program (a screen reader) knows of that bus. This gives libdbus an address it refuses at once
// instead, so the bridge stays off; a bus that exists is used as before. Call it before Qt
// starts.
void KeepToKnownSessionBus();
