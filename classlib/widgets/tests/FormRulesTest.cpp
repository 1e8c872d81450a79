// Form reading, scaling, centring, tab order and the memo, on the in-memory test widget set.
#include "classlib/core/Exception.h"
#include "classlib/widgets/Application.h"
#include "classlib/widgets/Button.h"
#include "classlib/widgets/Form.h"
#include "classlib/widgets/Memo.h"
#include "classlib/widgets/tests/TestFormClasses.h"
#include "testsupport/TestWidgetSet.h"

#include <gtest/gtest.h>

namespace {

// Builds the form only to see whether loading it throws. An empty string means it loaded.
std::string LoadFailure(const std::string& resource) {
  try {
    TestForm form(resource);
  } catch (const Exception& failure) {
    return failure.Message();
  }
  return "";
}

// The form's screen density for one test.
class AtDensity {
public:
  // Sets the test widget set's density for one scope and restores 96 on leaving, so a failing case
  // cannot leave later tests at another density.
  explicit AtDensity(int pixelsPerInch) { TestWidgets().pixelsPerInch = pixelsPerInch; }
  ~AtDensity() { TestWidgets().pixelsPerInch = 96; }
  AtDensity(const AtDensity&) = delete;
  AtDensity& operator=(const AtDensity&) = delete;
};

} // namespace

// Each density is checked against both the component's own sizes and those handed to its native
// control, so the two cannot drift apart.
TEST(FormRules, EverySizeFollowsTheTextHeightAtEachDensity) {
  // Laid out for a text height of 26 at 96 pixels per inch; the test widget set measures
  // 13/11 of the font's height.
  const struct {
    int pixelsPerInch;
    int fontHeight;
    TSize client;
    TRect button;
    TRect memo;
  } cases[] = {
      {96, 11, {133, 89}, {5, 56, 61, 13}, {4, 4, 125, 49}}, // halves away from zero
      {120, 14, {173, 116}, {6, 73, 79, 16}, {5, 5, 163, 63}},
      {144, 17, {204, 136}, {7, 86, 93, 19}, {6, 6, 192, 75}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pixelsPerInch);
    const AtDensity density(c.pixelsPerInch);
    TestForm form("TSCALED");
    auto& window = TestNativeOf<TestWindow>(form);
    EXPECT_EQ(form.ClientSize(), c.client);
    EXPECT_EQ(window.clientSize, c.client);
    EXPECT_EQ(window.font.height, c.fontHeight);
    for (const auto& [control, box] :
         {std::pair<TControl*, TRect>{form.Get<TButton>("Button1"), c.button},
          {form.Get<TMemo>("Memo1"), c.memo}}) {
      EXPECT_EQ(control->BoundsRect(), box) << control->Name();
      EXPECT_EQ(TestNativeOf<TestNativeState>(*control).bounds, box);
    }
  }
}

// Caption, border and frame buttons reach the native window from the form data. The button caption
// keeps its ampersand both in the component and on the native button.
TEST(FormRules, WindowSettingsComeFromTheFormData) {
  TestForm form("TSCALED");
  auto& window = TestNativeOf<TestWindow>(form);
  EXPECT_EQ(window.caption, "Half size");
  EXPECT_EQ(window.style.border, TBorderStyle::bsSingle);
  EXPECT_TRUE(window.style.systemMenu);
  EXPECT_FALSE(window.style.minimize);
  EXPECT_FALSE(window.style.maximize);
  EXPECT_EQ(form.Get<TButton>("Button1")->Caption(), "R&D");
  EXPECT_EQ(TestNativeOf<TestButton>(*form.Get<TButton>("Button1")).caption, "R&D");
}

// Faults in the data name the line they are on, and an absent resource is named itself. Binding a
// component name the form lacks raises as well.
TEST(FormRules, FormDataThatDoesNotFitFailsNamingTheLine) {
  EXPECT_EQ(LoadFailure("TBADPROPERTY"), "Form data, line 5: a TButton has no property Colour");
  EXPECT_EQ(LoadFailure("TBADHANDLER"), "Form data, line 3: no handler Nowhere");
  EXPECT_EQ(LoadFailure("TMISSING"), "Form data TMISSING is missing");
  TestForm form("TSCALED");
  EXPECT_THROW(form.Get<TButton>("Button9"), Exception);
}

// On the default test screen of 1024 x 768, the first Show centres the window by its outer size
// and raises it once.
TEST(FormRules, CentredAtTheFirstShowingOnlyAndHiddenWhenClosed) {
  TestForm form("TSCALED");
  auto& window = TestNativeOf<TestWindow>(form);
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(window.visible);
  form.Show();
  EXPECT_TRUE(window.visible);
  const TSize outer = window.OuterSize();
  EXPECT_EQ(window.position, (TPoint{(1024 - outer.width) / 2, (768 - outer.height) / 2}));
  EXPECT_EQ(window.raised, 1);

  window.position = {10, 20}; // as if dragged by its title bar
  form.Close();               // not the main window: it only hides
  EXPECT_FALSE(window.visible);
  // A later Show keeps the window wherever it was left instead of centring it again.
  form.Show();
  EXPECT_EQ(window.position, (TPoint{10, 20}));

  TestWidgets().screen = {100, 80}; // a screen smaller than the window: its top-left corner
  TestForm small("TSCALED");
  small.Show();
  // Centring on a 100 x 80 screen would give a negative corner, so the window goes to 0, 0
  // instead.
  EXPECT_EQ(TestNativeOf<TestWindow>(small).position, (TPoint{0, 0}));
  // Restores the default screen for the tests that follow.
  TestWidgets().screen = {1024, 768};
}

TEST(FormRules, TabOrderFollowsTheDeclaredNumbersAndAPressRunsTheHandler) {
  TestForm form("TSCALED");
  auto& window = TestNativeOf<TestWindow>(form);
  TButton* button = form.Get<TButton>("Button1");
  TMemo* memo = form.Get<TMemo>("Memo1");
  // The tab order puts the memo before the button even though the button is declared first, and
  // only the memo is asked to take the focus.
  EXPECT_EQ(window.tabOrder,
            (std::vector<NativeControl*>{&memo->Handle(), &button->Handle()})); // not as declared
  EXPECT_EQ(TestNativeOf<TestMemo>(*memo).focusRequests, 1);
  EXPECT_EQ(TestNativeOf<TestButton>(*button).focusRequests, 0);
  // A simulated press reaches the Clicked handler with the button as its sender.
  TestNativeOf<TestButton>(*button).Press();
  EXPECT_EQ(form.clickedBy, button);
}

TEST(FormRules, TheMemoKeepsItsBytesAndHandsThemOnWhole) {
  TestForm form("TSCALED");
  TMemo* memo = form.Get<TMemo>("Memo1");
  memo->AddLine("Ren\xC3\xA9 Smith");
  memo->AddLine("");
  memo->SetText(memo->Text() + "D.0.B. 3/7/69");
  // Lines are joined with CR LF and the UTF-8 bytes pass through unchanged. The native memo holds
  // the same text after each change and is emptied by Clear.
  EXPECT_EQ(memo->Text(), "Ren\xC3\xA9 Smith\r\n\r\nD.0.B. 3/7/69");
  EXPECT_EQ(TestNativeOf<TestMemo>(*memo).text, memo->Text());
  memo->Clear();
  EXPECT_EQ(TestNativeOf<TestMemo>(*memo).text, "");
}
