/*
 * Implements the test widget set's factories and its platform rules for text extent, resources and
 * GIF decoding. Painting is recorded through a canvas that logs each operation in order.
 */
#include "testsupport/TestWidgetSet.h"

#include "classlib/core/Exception.h"
#include "classlib/widgets/Application.h"
#include "classlib/widgets/Button.h"

#include <cmath>
#include <sstream>

void TestButton::Press() { button.Click(); }

namespace {

// Records what a control paints.
class TestCanvas : public TCanvas {
public:
  void FillRect(const TRect& box, TColor colour) override {
    operations.push_back({TestPaintOperation::Kind::Fill, box, colour, {}});
  }
  void Draw(TPoint at, const TPicture& picture) override {
    operations.push_back(
        {TestPaintOperation::Kind::Draw, {at.x, at.y, picture.width, picture.height}, 0, {}});
  }
  void TextRect(const TRect& box, std::string_view utf8, const TFont&, TAlignment,
                TTextLayout) override {
    operations.push_back({TestPaintOperation::Kind::Text, box, 0, std::string(utf8)});
  }
  std::vector<TestPaintOperation> operations;
};

} // namespace

std::unique_ptr<NativeWindow> TestWidgetSet::CreateFormWindow(TForm& form,
                                                              const TWindowStyle& style) {
  return std::make_unique<TestWindow>(form, style);
}

std::unique_ptr<NativeMemo> TestWidgetSet::CreateMemo(NativeControl&) {
  return std::make_unique<TestMemo>();
}

std::unique_ptr<NativeButton> TestWidgetSet::CreateButton(TButton& button, NativeControl&) {
  return std::make_unique<TestButton>(button);
}

std::unique_ptr<NativeControl> TestWidgetSet::CreatePaintBox(TControl& control, NativeControl&) {
  return std::make_unique<TestPaintBox>(control);
}

std::unique_ptr<NativeTimer> TestWidgetSet::CreateTimer(std::function<void()> tick) {
  auto timer = std::make_unique<TestTimer>(std::move(tick));
  // The set keeps a non-owning pointer, and the caller owns the timer.
  timers.push_back(timer.get());
  return timer;
}

TSize TestWidgetSet::TextExtent(const TFont& font, std::string_view utf8) {
  // For example, a font height of 11 gives 13; each byte of text is then 13 / 2 = 6 pixels wide,
  // so "abc" measures 18 by 13.
  const int height = static_cast<int>(std::lround(font.height * 13.0 / 11.0));
  return {static_cast<int>(utf8.size()) * (height / 2), height};
}

std::optional<std::string> TestWidgetSet::ReadResource(std::string_view name) {
  // The map's std::less<> comparator finds a string_view key without building a std::string.
  const auto found = resources.find(name);
  if (found == resources.end()) {
    return std::nullopt;
  }
  return found->second;
}

TGifImage TestWidgetSet::DecodeGif(std::string_view bytes) {
  std::istringstream in{std::string(bytes)};
  std::string magic;
  TGifImage image;
  in >> magic >> image.width >> image.height;
  if (magic != "TESTGIF" || !in) {
    throw Exception("not a GIF");
  }
  // Each frame fills a 10 x 10 box at the top left with one colour: its own number.
  for (int delay = 0; in >> delay;) {
    TGifImage::Frame frame;
    frame.box = {0, 0, 10, 10};
    // Every pixel takes index 0, the frame's only colour.
    frame.indexes.assign(100, 0);
    frame.colours = {static_cast<TColor>(image.frames.size())};
    frame.delays = {delay};
    image.frames.push_back(std::move(frame));
  }
  return image;
}

std::vector<TestPaintOperation> TestWidgetSet::Paint(TControl& control) {
  TestCanvas canvas;
  control.Paint(canvas);
  return canvas.operations;
}

// The reference form of dynamic_cast throws std::bad_cast when the application runs on another
// widget set.
TestWidgetSet& TestWidgets() { return dynamic_cast<TestWidgetSet&>(Application->Widgets()); }
