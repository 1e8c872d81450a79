// The real logo decoded by Qt and drawn; the timing rules are tested on the test widget set.
#include "classlib/widgets/GifAnimator.h"
#include "classlib/widgets/Form.h"
#include "classlib/widgets/tests/TestFormClasses.h"
#include "classlib/widgetsets/qt/QtWidgetSet.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

class GifAnimatorTest : public ::testing::Test {
protected:
  AnimatedForm form;
  TRxGIFAnimator& animator = *form.logo;
};

} // namespace

TEST_F(GifAnimatorTest, TheLogoDecodesToFifteenFramesOf150Milliseconds) {
  EXPECT_EQ(animator.FrameCount(), 15);
  EXPECT_EQ(form.single->FrameCount(), 1);
  animator.SetAnimate(true);
  EXPECT_EQ(animator.TimerInterval(), 150);
}

TEST_F(GifAnimatorTest, TheCentredFrameLeavesTheGroundShowingThroughItsTransparentPixels) {
  const QImage shot = QtWidget(form).grab().toImage();
  EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::white)); // a transparent corner: the white ground
  EXPECT_EQ(shot.pixelColor(104, 90), QColor(Qt::white));
  EXPECT_NE(shot.pixelColor(52, 41), QColor(Qt::white)); // the emblem's centre, offset by (2, 0)
}
