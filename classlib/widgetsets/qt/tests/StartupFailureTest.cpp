// The start-up failure box as Qt shows it; the rule is tested on the test widget set.
#include "classlib/core/Exception.h"
#include "classlib/widgets/Application.h"
#include "classlib/widgets/Form.h"
#include "classlib/widgets/tests/TestFormClasses.h"
#include "testsupport/qt/QtMessageBoxAnswerer.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <memory>

// RunProgram must catch the failure from building the main window, show the start-up box, and
// return 1 without entering the message loop.
TEST(StartupFailure, AFormThatFailsToBuildEndsTheProgramWithExitCodeOne) {
  std::unique_ptr<QtMessageBoxAnswerer> answerer;
  bool loopRan = false;
  const int exitCode = RunProgram(CreateWidgetSet("startup-failure-test"), [&] {
    answerer = std::make_unique<QtMessageBoxAnswerer>();
    StartWithAFailingMainWindow(loopRan);
  });
  EXPECT_EQ(exitCode, 1);
  EXPECT_FALSE(loopRan);
  ASSERT_TRUE(answerer->seen.has_value());
  EXPECT_EQ(answerer->seen->caption, "Application Error");
  EXPECT_EQ(answerer->icon, QMessageBox::Critical);
  // The text must name the exception class, the test executable's file name as the module, and a
  // 16-digit hex address, followed by the exception's message.
  const QRegularExpression format(
      "^Exception EFOpenError in module classlib_widgetset_qt_startup_failure_test at "
      "[0-9A-F]{16}\\.\nCannot open file TFORM9\\.$");
  EXPECT_TRUE(format.match(QString::fromStdString(answerer->seen->text)).hasMatch())
      << answerer->seen->text;
}
