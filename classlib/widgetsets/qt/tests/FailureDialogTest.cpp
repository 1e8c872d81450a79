// The failure dialog as Qt shows it; the dispatch rules are tested on the test widget set.
#include "classlib/core/Exception.h"
#include "classlib/widgets/Application.h"
#include "testsupport/qt/QtMessageBoxAnswerer.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// The window must get its focus back and lose its mouse grab after the failure box is answered. A
// later dispatch must still run, showing the program goes on.
TEST(FailureDialog, AFailureInAHandlerIsShownAndTheProgramGoesOn) {
  Application->SetTitle("Varnex");
  QWidget window;
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // A grab held when the handler fails; it is expected to be gone once Dispatch returns.
  window.grabMouse();

  QtMessageBoxAnswerer answerer;
  bool laterStepRan = false;
  Application->Dispatch([&] {
    throw EFOpenError("areas.txt");
    // Never reached: the throw ends the handler, and laterStepRan confirms that.
    laterStepRan = true;
  });
  ASSERT_TRUE(answerer.seen.has_value());
  EXPECT_EQ(answerer.seen->caption, "Varnex");
  EXPECT_EQ(answerer.seen->text, "Cannot open file areas.txt.");
  EXPECT_EQ(answerer.icon, QMessageBox::Critical);
  EXPECT_EQ(answerer.buttonCount, 1);
  EXPECT_EQ(answerer.modality, Qt::ApplicationModal);
  EXPECT_FALSE(laterStepRan);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));

  bool nextHandlerRan = false;
  Application->Dispatch([&] { nextHandlerRan = true; });
  EXPECT_TRUE(nextHandlerRan);
}
