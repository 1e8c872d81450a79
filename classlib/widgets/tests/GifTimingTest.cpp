// The animated GIF's timing rules, on the in-memory test widget set: LOGO has fifteen frames
// of 150 ms, SINGLE one frame of 50 ms.
#include "classlib/widgets/Application.h"
#include "classlib/widgets/Form.h"
#include "classlib/widgets/GifAnimator.h"
#include "classlib/widgets/tests/TestFormClasses.h"
#include "testsupport/TestWidgetSet.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Form reading that resolves no handler and turns a height into pixels by negating it, which is
// enough to set a flag property.
class NoHandlers : public FormReading {
public:
  TNotifyEvent Handler(const FormProperty&) const override { return {}; }
  int FontPixels(std::int64_t height) const override { return static_cast<int>(-height); }
};

// Builds an identifier property of True or False, the way form data gives a boolean.
FormProperty Flag(const std::string& name, bool on) {
  FormProperty property{name, {}, 1};
  property.value.kind = FormValue::Kind::Identifier;
  property.value.text = on ? "True" : "False";
  return property;
}

// Members are set up in declaration order. The form builds both animators and their timers before
// the references to the logo and its timer are taken.
class GifTimingTest : public ::testing::Test {
protected:
  AnimatedForm form;
  TRxGIFAnimator& animator = *form.logo;
  // The logo's timer: the first of the two the form made.
  TestTimer& timer = **(TestWidgets().timers.end() - 2);
};

} // namespace

// Delays are in hundredths of a second, and the largest one is multiplied by ten: {2, 7, 4} gives
// 70 ms. A zero or an empty list gives 1 ms.
TEST(GifDisplayTime, IsTheLargestDelayBeforeTheFrameAndNeverZero) {
  const struct {
    std::vector<int> delays;
    int ms;
  } cases[] = {{{15}, 150}, {{0}, 1}, {{3}, 30}, {{2, 7, 4}, 70}, {{}, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(DisplayTime(c.delays), c.ms);
  }
}

// Sixteen ticks at 150 ms each pass through all fifteen frames, wrap from 14 back to 0 and move on
// to 1.
TEST_F(GifTimingTest, StartsStillOnTheFirstFrameAndEachTickMovesOnRoundAllFifteen) {
  EXPECT_FALSE(animator.Animate());
  EXPECT_FALSE(timer.running);
  EXPECT_EQ(animator.FrameIndex(), 0);
  EXPECT_EQ(animator.FrameCount(), 15);
  animator.SetAnimate(true);
  EXPECT_TRUE(timer.running);
  EXPECT_EQ(timer.interval, 150);
  std::vector<int> seen;
  for (int tick = 0; tick < 16; ++tick) {
    timer.Fire();
    seen.push_back(animator.FrameIndex());
    EXPECT_EQ(timer.interval, 150);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 1}));
  EXPECT_TRUE(animator.Animate()); // Loop is on: it never stops by itself
  animator.SetAnimate(false);
  EXPECT_FALSE(timer.running);
}

// Setting the index already shown, a negative index, or one at or past the count of fifteen
// changes nothing.
TEST_F(GifTimingTest, FrameIndexIgnoresTheCurrentAndOutOfRangeIndexes) {
  animator.SetFrameIndex(7);
  EXPECT_EQ(animator.FrameIndex(), 7);
  for (const int ignored : {7, -1, 15, 1000}) {
    animator.SetFrameIndex(ignored);
    EXPECT_EQ(animator.FrameIndex(), 7) << ignored;
  }
  animator.SetFrameIndex(0);
  EXPECT_EQ(animator.FrameIndex(), 0);
}

// While the logo is hidden, a tick leaves the frame where it was; once it is shown again, a tick
// moves it on. The one-frame picture still gets its 50 ms interval, but a tick never moves it.
TEST_F(GifTimingTest, ATickDoesNothingWhileTheControlIsHiddenOrWithOneFrame) {
  animator.SetAnimate(true);
  animator.SetVisible(false);
  timer.Fire();
  EXPECT_EQ(animator.FrameIndex(), 0);
  animator.SetVisible(true);
  timer.Fire();
  EXPECT_EQ(animator.FrameIndex(), 1);

  ASSERT_EQ(form.single->FrameCount(), 1);
  form.single->SetAnimate(true);
  EXPECT_EQ(form.single->TimerInterval(), 50);
  form.single->Tick();
  EXPECT_EQ(form.single->FrameIndex(), 0);
}

// With Loop off, the fifteenth tick returns to frame 0, turns Animate off and stops the timer.
TEST_F(GifTimingTest, WithLoopOffTheAnimationStopsBackOnTheFirstFrame) {
  ASSERT_TRUE(animator.SetProperty(Flag("Loop", false), NoHandlers()));
  animator.SetAnimate(true);
  for (int tick = 0; tick < 15; ++tick) {
    timer.Fire();
  }
  EXPECT_EQ(animator.FrameIndex(), 0);
  EXPECT_FALSE(animator.Animate());
  EXPECT_FALSE(timer.running);
}

// The logo is 101 x 91 in a control 105 wide, so it lands at left (105 - 101) / 2 = 2. The single
// frame is drawn at the corner.
TEST_F(GifTimingTest, EachFrameIsDrawnCentredOrAtTheCorner) {
  animator.SetFrameIndex(3);
  const std::vector<TestPaintOperation> logo = TestWidgets().Paint(animator);
  ASSERT_EQ(logo.size(), 1u); // transparent: no ground of its own
  EXPECT_EQ(logo[0].kind, TestPaintOperation::Kind::Draw);
  EXPECT_EQ(logo[0].box, (TRect{2, 0, 101, 91})); // centred in 105 x 91
  const std::vector<TestPaintOperation> single = TestWidgets().Paint(*form.single);
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(single[0].box, (TRect{0, 0, 20, 20}));
}

// An Invalidate that throws during a tick puts up one box with the message and a stop. The
// animation is then stopped, so it does not fail again on each tick.
TEST_F(GifTimingTest, AFailureInATickReachesTheFailureDialogAndStopsTheAnimation) {
  TestWidgets().failureBoxes.clear();
  animator.SetAnimate(true);
  TestNativeOf<TestNativeState>(animator).failToInvalidate = true;
  timer.Fire();
  ASSERT_EQ(TestWidgets().failureBoxes.size(), 1u);
  EXPECT_EQ(TestWidgets().failureBoxes[0].text, "the test made Invalidate fail.");
  EXPECT_FALSE(animator.Animate());
  EXPECT_FALSE(timer.running);
}
