#pragma once

#include <optional>
#include <string>

// What a message box showed, in UTF-8.
struct SeenMessageBox {
  std::string caption;
  std::string text;
};

// Waits for the next message box of the program to open, notes what it shows and presses
// OK, so that a test can go on past a modal dialog. Each widget set's tests have their own
// (testsupport/qt, testsupport/win32), which note what only that platform shows besides.
class MessageBoxAnswerer {
public:
  MessageBoxAnswerer() = default;
  MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
  MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;
  virtual ~MessageBoxAnswerer() = default;

  std::optional<SeenMessageBox> seen;
};
