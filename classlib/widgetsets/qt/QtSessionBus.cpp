/*
 * Sets DBUS_SESSION_BUS_ADDRESS to "disabled:" unless a non-empty address is already set or
 * $XDG_RUNTIME_DIR/bus exists as a socket; in either of those cases the environment is left
 * unchanged.
 */
#include "classlib/widgetsets/qt/QtSessionBus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

void KeepToKnownSessionBus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // An empty value counts as unset.
  if (address != nullptr && *address != '\0') {
    return;
  }
  // libdbus's own next choice: the user's bus at its standard place.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0') {
    struct stat bus {};
    if (stat((std::string(runtime) + "/bus").c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode)) {
      return;
    }
  }
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}
