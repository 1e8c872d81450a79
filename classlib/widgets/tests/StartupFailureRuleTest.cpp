// A failure before the message loop runs: the "Application Error" box and exit code 1, on the
// in-memory test widget set.
#include "classlib/core/Exception.h"
#include "classlib/widgets/Application.h"
#include "classlib/widgets/FailureText.h"
#include "classlib/widgets/Form.h"
#include "classlib/widgets/tests/TestFormClasses.h"
#include "testsupport/TestWidgetSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>

namespace {

// Keeps the start-up failure boxes past the end of the program that showed them.
class RecordingWidgetSet : public TestWidgetSet {
public:
  // Keeps a reference to a vector the test owns, because RunProgram ends together with the widget
  // set it was given.
  explicit RecordingWidgetSet(std::vector<std::string>& shown) : shown_(shown) {}
  void ShowStartupFailureBox(std::string_view text) override { shown_.emplace_back(text); }

private:
  std::vector<std::string>& shown_;
};

} // namespace

// The address is written as sixteen upper-case hex digits, so 0x45A2B1 becomes 000000000045A2B1.
// The message gets the same stop rule, and an empty message leaves the text ending at the line
// break.
TEST(StartupFailure, TheTextNamesClassModuleAddressAndMessage) {
  EXPECT_EQ(StartupFailureText("EFOpenError", "varnex.exe", 0x45A2B1, "Cannot open file x"),
            "Exception EFOpenError in module varnex.exe at 000000000045A2B1.\n"
            "Cannot open file x.");
  EXPECT_EQ(StartupFailureText("Exception", "varnex", 0, "Done."),
            "Exception Exception in module varnex at 0000000000000000.\nDone.");
  EXPECT_EQ(StartupFailureText("Exception", "varnex", 0, ""),
            "Exception Exception in module varnex at 0000000000000000.\n");
}

// Building the main window throws inside CreateForm, so the message loop is never reached.
// RunProgram shows one box naming the class, module and message, returns 1 and leaves Application
// null.
TEST(StartupFailure, AFormThatFailsToBuildShowsTheBoxAndEndsTheProgramWithExitCodeOne) {
  std::vector<std::string> shown;
  bool loopRan = false;
  const int exitCode = RunProgram(std::make_unique<RecordingWidgetSet>(shown),
                                  [&] { StartWithAFailingMainWindow(loopRan); });
  EXPECT_EQ(exitCode, 1);
  EXPECT_FALSE(loopRan);
  EXPECT_EQ(Application, nullptr);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(std::regex_match(shown[0], std::regex("Exception EFOpenError in module "
                                                    "varnex-test\\.exe at [0-9A-F]{16}\\.\n"
                                                    "Cannot open file TFORM9\\.")))
      << shown[0];

  // A start that does nothing returns 0 and shows no box.
  shown.clear();
  EXPECT_EQ(RunProgram(std::make_unique<RecordingWidgetSet>(shown), [] {}), 0);
  EXPECT_TRUE(shown.empty());
}
