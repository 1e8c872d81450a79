// The one place where failures in event handlers are caught, and the text they are shown with.
#include "classlib/core/Exception.h"
#include "classlib/widgets/Application.h"
#include "classlib/widgets/FailureText.h"
#include "testsupport/TestWidgetSet.h"

#include <gtest/gtest.h>

#include <new>

// Each case that ends in a byte above '.' gains a stop: a letter, a digit, ':', '?', '/' or a byte
// above 0x7F. Cases ending in '.', '!', ')', ',', '-', a space or a line break keep their text,
// and so does the empty message.
TEST(FailureText, AppendsAStopOnlyAfterACharacterAboveIt) {
  const struct {
    std::string message;
    std::string shown;
  } cases[] = {
      {"Cannot open file last.txt", "Cannot open file last.txt."},
      {"List index out of bounds (0)", "List index out of bounds (0)"},
      {"Done.", "Done."},
      {"Stop!", "Stop!"},
      {"trailing space ", "trailing space "},
      {"line break\n", "line break\n"},
      {"ends in a digit 7", "ends in a digit 7."},
      {"ends in a colon:", "ends in a colon:."},
      {"a question?", "a question?."},
      {"slash/", "slash/."},
      {"comma,", "comma,"},
      {"hyphen-", "hyphen-"},
      {"Latin-1 \xE9", "Latin-1 \xE9."},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FailureText(c.message), c.shown) << c.message;
  }
}

// The throw ends the handler before its later step. The box takes the application's title as its
// caption and the message with its stop as its text.
TEST(Dispatch, AFailureEndsItsHandlerAndIsShownWithTheTitleAndTheProgramGoesOn) {
  TestWidgetSet& widgets = TestWidgets();
  Application->SetTitle("Varnex");
  widgets.failureBoxes.clear();
  const int releases = widgets.captureReleases;
  bool laterStepRan = false;
  Application->Dispatch([&] {
    throw EFOpenError("areas.txt");
    laterStepRan = true;
  });
  EXPECT_FALSE(laterStepRan);
  ASSERT_EQ(widgets.failureBoxes.size(), 1u);
  EXPECT_EQ(widgets.failureBoxes[0].caption, "Varnex");
  EXPECT_EQ(widgets.failureBoxes[0].text, "Cannot open file areas.txt.");
  EXPECT_EQ(widgets.captureReleases, releases + 1); // a button held down lets go

  // A second dispatch still runs its handler and adds no box, so one failure does not stop the
  // handlers after it.
  bool nextHandlerRan = false;
  Application->Dispatch([&] { nextHandlerRan = true; });
  EXPECT_TRUE(nextHandlerRan);
  EXPECT_EQ(widgets.failureBoxes.size(), 1u);
}

// EAbort shows no box but still releases the mouse capture. Failures not derived from Exception
// are shown too: std::bad_alloc with a stop added, and a thrown int as an unknown failure.
TEST(Dispatch, AnAbortIsSilentAndFailuresNotOursAreShownToo) {
  TestWidgetSet& widgets = TestWidgets();
  widgets.failureBoxes.clear();
  const int releases = widgets.captureReleases;
  Application->Dispatch([] { throw EAbort(""); });
  EXPECT_TRUE(widgets.failureBoxes.empty());
  EXPECT_EQ(widgets.captureReleases, releases + 1);

  Application->Dispatch([] { throw std::bad_alloc(); });
  Application->Dispatch([] { throw 42; });
  ASSERT_EQ(widgets.failureBoxes.size(), 2u);
  EXPECT_EQ(widgets.failureBoxes[0].text, "std::bad_alloc.");
  EXPECT_EQ(widgets.failureBoxes[1].text, "Unknown failure.");
}
