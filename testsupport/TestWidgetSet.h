#pragma once

#include "classlib/core/Exception.h"
#include "classlib/widgets/Control.h"
#include "classlib/widgets/WidgetSet.h"
#include "testsupport/MessageBoxAnswerer.h"

#include <map>
#include <string>
#include <vector>

// An in-memory widget set for the portable class library's tests, in every build: no display
// and no platform. Its windows, controls, timers and message boxes are plain objects that
// record what the class library asked of them; a test reads them and acts as the user would
// (presses a button, closes a window, lets a timer tick).
//
// Its rules stand in for a platform's: the text height of a font is 13/11 of its character
// height, rounded (13 for the 11-pixel "MS Sans Serif"); a window's frame adds kFrame to its
// client size; a GIF is bytes "TESTGIF width height delay..." with one frame per delay.

// What every test native records.
struct TestNativeState {
  TRect bounds;
  std::string caption;
  std::string accessibleName;
  TFont font;
  bool visible = true;
  int focusRequests = 0;
  int invalidations = 0;
  bool failToInvalidate = false; // a test's way to make a handler fail part way
};

template <class Base> class TestNative : public Base, public TestNativeState {
public:
  void SetBounds(const TRect& box) override { bounds = box; }
  void SetCaption(std::string_view utf8) override { caption = utf8; }
  void SetAccessibleName(std::string_view utf8) override { accessibleName = utf8; }
  void SetFont(const TFont& value) override { font = value; }
  void SetVisible(bool value) override { visible = value; }
  void SetFocus() override { ++focusRequests; }
  void Invalidate() override {
    if (failToInvalidate) {
      throw Exception("the test made Invalidate fail");
    }
    ++invalidations;
  }
};

class TestWindow : public TestNative<NativeWindow> {
public:
  static constexpr TSize kFrame{8, 27};

  TestWindow(TForm& form, const TWindowStyle& style) : form(form), style(style) {}
  void SetClientSize(TSize size) override { clientSize = size; }
  TSize OuterSize() override {
    return {clientSize.width + kFrame.width, clientSize.height + kFrame.height};
  }
  void MoveTo(TPoint outerTopLeft) override { position = outerTopLeft; }
  void BringToFront() override { ++raised; }
  void SetIcon(const TPicture& picture) override { icon = picture; }
  void SetTabOrder(const std::vector<NativeControl*>& order) override { tabOrder = order; }

  TForm& form;
  TWindowStyle style;
  TSize clientSize;
  TPoint position;
  int raised = 0;
  TPicture icon;
  std::vector<NativeControl*> tabOrder;
};

class TestMemo : public TestNative<NativeMemo> {
public:
  void SetText(std::string_view value) override { text = value; }
  std::string text;
};

class TestButton : public TestNative<NativeButton> {
public:
  explicit TestButton(TButton& button) : button(button) {}
  void SetGlyph(const TPicture& picture) override { glyph = picture; }
  // What a click, Enter or Space on the button does.
  void Press();

  TButton& button;
  TPicture glyph;
};

class TestPaintBox : public TestNative<NativeControl> {
public:
  explicit TestPaintBox(TControl& control) : control(control) {}
  TControl& control;
};

class TestTimer : public NativeTimer {
public:
  explicit TestTimer(std::function<void()> tick) : tick(std::move(tick)) {}
  void Start(int intervalMs) override {
    interval = intervalMs;
    running = true;
  }
  void Stop() override { running = false; }
  // One tick, as the timer would call it when its interval is up.
  void Fire() { tick(); }

  std::function<void()> tick;
  int interval = 0;
  bool running = false;
};

// One operation of a paint, as a test reads it.
struct TestPaintOperation {
  enum class Kind { Fill, Draw, Text } kind;
  TRect box;         // Fill and Text; Draw: left and top are where, the size the picture's
  TColor colour = 0; // Fill
  std::string text;  // Text
};

// The test native behind a component.
template <class Native> Native& TestNativeOf(const TControl& control) {
  return dynamic_cast<Native&>(control.Handle());
}

class TestWidgetSet : public WidgetSet {
public:
  std::unique_ptr<NativeWindow> CreateFormWindow(TForm& form, const TWindowStyle& style) override;
  std::unique_ptr<NativeMemo> CreateMemo(NativeControl& parent) override;
  std::unique_ptr<NativeButton> CreateButton(TButton& button, NativeControl& parent) override;
  std::unique_ptr<NativeControl> CreatePaintBox(TControl& control, NativeControl& parent) override;
  std::unique_ptr<NativeTimer> CreateTimer(std::function<void()> tick) override;

  void SetTitle(std::string_view utf8) override { title = utf8; }
  void RunMessageLoop() override { ++messageLoops; }
  void ProcessMessages() override { ++messagePasses; }
  void PostQuit() override { ++quitRequests; }
  void ReleaseMouseCapture() override { ++captureReleases; }
  void ShowFailureBox(std::string_view caption, std::string_view text) override {
    failureBoxes.push_back({std::string(caption), std::string(text)});
  }
  void ShowStartupFailureBox(std::string_view text) override {
    startupFailureBoxes.push_back({"Application Error", std::string(text)});
  }
  std::string ModuleName() override { return "varnex-test.exe"; }

  TSize ScreenSize() override { return screen; }
  int PixelsPerInch() override { return pixelsPerInch; }
  TSize TextExtent(const TFont& font, std::string_view utf8) override;
  std::optional<std::string> ReadResource(std::string_view name) override;
  TGifImage DecodeGif(std::string_view bytes) override;

  // The operations that painting a paint box's control makes, in order.
  std::vector<TestPaintOperation> Paint(TControl& control);

  // What tests set.
  TSize screen{1024, 768};
  int pixelsPerInch = 96;
  std::map<std::string, std::string, std::less<>> resources;

  // What the class library did.
  std::string title;
  int messageLoops = 0;
  int messagePasses = 0;
  int quitRequests = 0;
  int captureReleases = 0;
  std::vector<SeenMessageBox> failureBoxes;
  std::vector<SeenMessageBox> startupFailureBoxes;
  std::vector<TestTimer*> timers; // each lives as long as the control that made it
};

// The application's widget set, in a test program whose application runs on the test one.
TestWidgetSet& TestWidgets();
