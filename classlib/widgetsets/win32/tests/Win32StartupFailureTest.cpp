/*
 * Checks that a program whose main window fails to be built at startup shows an "Application
 * Error" box with no owner and ends with exit code 1. The answerer is made inside the function
 * RunProgram runs and is held in a pointer outside it, so its record can still be read after
 * RunProgram returns.
 */
#include "classlib/core/Exception.h"
#include "classlib/widgets/Application.h"
#include "classlib/widgets/Form.h"
#include "classlib/widgets/tests/TestFormClasses.h"
#include "testsupport/win32/Win32MessageBoxAnswerer.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>

TEST(Win32StartupFailure, AFormThatFailsToBuildShowsApplicationErrorAndGivesExitCodeOne) {
  std::unique_ptr<Win32MessageBoxAnswerer> answerer;
  const int exitCode = RunProgram(CreateWidgetSet("ignored"), [&] {
    answerer = std::make_unique<Win32MessageBoxAnswerer>();
    bool loopRan = false;
    StartWithAFailingMainWindow(loopRan);
  });
  EXPECT_EQ(exitCode, 1);
  ASSERT_TRUE(answerer->seen.has_value());
  EXPECT_EQ(answerer->seen->caption, "Application Error");
  EXPECT_EQ(answerer->owner, nullptr);
  // The address is matched as any 16 upper-case hex digits; the module name and the message must
  // match exactly.
  const std::regex format("Exception EFOpenError in module "
                          "classlib_widgetset_win32_startup_failure_test\\.exe at "
                          "[0-9A-F]{16}\\.\nCannot open file TFORM9\\.");
  EXPECT_TRUE(std::regex_match(answerer->seen->text, format));
}
