/*
 * Runs KeepToKnownSessionBus under combinations of DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR,
 * and checks the address left behind. A temporary folder holds one directory with a bound Unix
 * socket named bus and one with a plain file of that name, so only a real socket counts as a known
 * bus.
 */
#include "classlib/widgetsets/qt/QtSessionBus.h"

#include "testsupport/TemporaryWorkingDirectory.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// "(unset)" stands for a missing variable, so each case compares plain strings.
std::string Address() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  return address == nullptr ? "(unset)" : address;
}

// A null value in a case removes the variable instead of setting it.
void SetOrUnset(const char* name, const char* value) {
  if (value == nullptr) {
    unsetenv(name);
  } else {
    setenv(name, value, 1);
  }
}

TEST(QtSessionBusTest, AKnownBusIsKeptAndNoneIsNeverLaunched) {
  TemporaryWorkingDirectory folder;
  const std::string withBus = (folder.Path() / "with").string();
  const std::string withFile = (folder.Path() / "file").string();
  std::filesystem::create_directories(withBus);
  std::filesystem::create_directories(withFile);
  std::ofstream(withFile + "/bus") << "not a socket";
  // Binding alone creates the socket file; no listen is needed, as only the file's type is
  // checked.
  const int bus = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un where{};
  where.sun_family = AF_UNIX;
  // Copying at most one byte less than sun_path leaves the zeroed last byte as the terminator.
  std::strncpy(where.sun_path, (withBus + "/bus").c_str(), sizeof where.sun_path - 1);
  ASSERT_EQ(bind(bus, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);

  struct Case {
    const char* address;
    const char* runtime;
    const char* expected;
  };
  // The last case sets both variables empty, which must count as unset.
  const Case cases[] = {
      {"unix:path=/run/user/1000/bus", nullptr, "unix:path=/run/user/1000/bus"},
      {"autolaunch:", withFile.c_str(), "autolaunch:"}, // asked for by name
      {nullptr, withBus.c_str(), "(unset)"},            // libdbus finds the user's bus
      {nullptr, withFile.c_str(), "disabled:"},
      {nullptr, nullptr, "disabled:"},
      {"", "", "disabled:"},
  };
  for (const Case& c : cases) {
    SetOrUnset("DBUS_SESSION_BUS_ADDRESS", c.address);
    SetOrUnset("XDG_RUNTIME_DIR", c.runtime);
    KeepToKnownSessionBus();
    EXPECT_EQ(Address(), c.expected) << (c.address ? c.address : "(unset)") << ", "
                                     << (c.runtime ? c.runtime : "(unset)");
  }
  close(bus);
}

} // namespace
