// The main window and the About window on the Win32 widget set, driven through the Windows
// API as a user's input would reach them.
#include "about/Unit2.h"
#include "classlib/widgets/Application.h"
#include "classlib/widgetsets/win32/Win32WidgetSet.h"
#include "shell/Unit1.h"
#include "testsupport/SmallWordLists.h"
#include "testsupport/TemporaryWorkingDirectory.h"
#include "testsupport/win32/Win32MessageBoxAnswerer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Handles messages for at least the given time, one ProcessMessages call and then a 5 ms sleep per
// round; the do-while handles them once even for zero milliseconds, and Pump(50) makes about ten
// rounds.
void Pump(int milliseconds = 50) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  do {
    Application->ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (std::chrono::steady_clock::now() < end);
}

// Handles messages until the condition holds, for at most 20 seconds: a machine under load
// may take long, and a passing test takes no longer for it.
bool PumpUntil(const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition() && std::chrono::steady_clock::now() < end) {
    Pump(10);
  }
  return condition();
}

HWND Handle(const TControl* control) { return Win32Handle(*control); }

// Reads the caption through the ANSI call into a zeroed 4096-byte buffer, so text longer than 4095
// characters comes back cut short.
std::string Text(HWND window) {
  char text[4096] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// The window's place in its parent's client area.
RECT Box(HWND child) {
  // GetWindowRect gives screen coordinates; MapWindowPoints, with the screen as its source, turns
  // the rectangle's two corners into the parent's client coordinates.
  RECT box;
  GetWindowRect(child, &box);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&box), 2);
  // The RECT is reused: right holds the width and bottom the height, so Button1 at (8, 112), 121
  // wide and 25 high, reads {8, 112, 121, 25}.
  return {box.left, box.top, box.right - box.left,
          box.bottom - box.top}; // left, top, width, height
}

// The key-up's lParam sets bit 30 (the key was down) and bit 31 (it is being released), with a
// repeat count of one; both messages are posted, so they are handled only in the Pump that
// follows.
void Press(HWND target, WPARAM key) {
  PostMessageW(target, WM_KEYDOWN, key, 1);
  PostMessageW(target, WM_KEYUP, key, 0xC0000001);
  Pump();
}

// BM_CLICK is sent and handled at once; the Pump then handles whatever the click posts.
void Click(const TControl* button) {
  SendMessageW(Handle(button), BM_CLICK, 0, 0);
  Pump();
}

LONG_PTR Style(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }
LONG_PTR ExStyle(HWND window) { return GetWindowLongPtrW(window, GWL_EXSTYLE); }

// Both halves use integer division: a window 281 pixels wide on a 1920-pixel screen must stand at
// (1920 - 281) / 2 = 819.
bool CentredOnTheScreen(HWND window) {
  RECT outer;
  GetWindowRect(window, &outer);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  return outer.left == (GetSystemMetrics(SM_CXSCREEN) - width) / 2 &&
         outer.top == (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
}

const std::regex kIdentity(kSmallIdentity);

// Both forms live for the whole suite; each test gets a fresh working directory and word lists, an
// empty memo, a hidden About window and an active main window.
class Win32WindowsTest : public ::testing::Test {
protected:
  // Runs once before the first test: both forms are created, only Form1 is shown, and the shown
  // window gets 200 ms of messages.
  static void SetUpTestSuite() {
    Application->SetTitle("Varnex");
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Form1->Show();
    Pump(200);
  }

  // directory_ is constructed before this body runs, so the word lists are written after it is set
  // up. An About window left open by an earlier test is closed through its OK button.
  Win32WindowsTest() {
    WriteSmallWordLists();
    Form1->Memo1->Clear();
    if (Form2->Visible()) {
      Click(Form2->BitBtn1);
    }
    SetActiveWindow(Handle(Form1));
    Pump();
  }

  // The reference dynamic_cast throws std::bad_cast unless the widget set is the Win32 one.
  static HWND ApplicationWindow() {
    return dynamic_cast<Win32WidgetSet&>(Application->Widgets()).ApplicationWindow();
  }

  TemporaryWorkingDirectory directory_;
};

} // namespace

TEST_F(Win32WindowsTest, TheMainWindowStandsAsDesigned) {
  HWND main = Handle(Form1);
  RECT client;
  GetClientRect(main, &client);
  // The client area must be 265 by 177 pixels.
  EXPECT_EQ(client.right, 265);
  EXPECT_EQ(client.bottom, 177);
  EXPECT_TRUE(CentredOnTheScreen(main));
  EXPECT_EQ(Text(main), "Varnex v3.0");
  EXPECT_EQ(Text(ApplicationWindow()), "Varnex");
  EXPECT_EQ(GetWindow(main, GW_OWNER), ApplicationWindow());
  EXPECT_EQ(GetWindow(Handle(Form2), GW_OWNER), ApplicationWindow());
  EXPECT_TRUE(Style(main) & WS_SYSMENU);
  EXPECT_FALSE(Style(main) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  EXPECT_TRUE(IsWindowVisible(main));
  EXPECT_FALSE(IsWindowVisible(Handle(Form2)));

  HWND memo = Handle(Form1->Memo1);
  // Box's right and bottom are width and height: the memo is 249 by 97 at (8, 8).
  EXPECT_EQ(Box(memo).left, 8);
  EXPECT_EQ(Box(memo).top, 8);
  EXPECT_EQ(Box(memo).right, 249);
  EXPECT_EQ(Box(memo).bottom, 97);
  EXPECT_TRUE(Style(memo) & ES_MULTILINE);
  EXPECT_TRUE(Style(memo) & ES_READONLY);
  EXPECT_TRUE(Style(memo) & ES_WANTRETURN);
  EXPECT_FALSE(Style(memo) & (WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL));
  EXPECT_TRUE(ExStyle(memo) & WS_EX_CLIENTEDGE);
  EXPECT_EQ(GetFocus(), memo);

  // The memo's own font is selected into its device context, so the metrics read are that font's
  // height.
  HDC dc = GetDC(memo);
  SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(memo, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  ReleaseDC(memo, dc);
  EXPECT_EQ(metrics.tmHeight, 13) << "MS Sans Serif at 96 pixels per inch";

  const struct {
    TButton* button;
    RECT box;
    const char* caption;
  } buttons[] = {
      {Form1->Button1, {8, 112, 121, 25}, "Create Male Info"},
      {Form1->Button2, {136, 112, 121, 25}, "Create Female Info"},
      {Form1->Button3, {8, 144, 83, 25}, "Clear"},
      {Form1->Button4, {96, 144, 75, 25}, "About"},
      {Form1->Button5, {176, 144, 81, 25}, "Exit"},
  };
  // SCOPED_TRACE names the button whose check fails.
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.caption);
    const RECT box = Box(Handle(b.button));
    EXPECT_EQ(box.left, b.box.left);
    EXPECT_EQ(box.top, b.box.top);
    EXPECT_EQ(box.right, b.box.right);
    EXPECT_EQ(box.bottom, b.box.bottom);
    EXPECT_EQ(Text(Handle(b.button)), b.caption);
    // No button is the default push button, which is why Enter presses only the focused one.
    EXPECT_FALSE(Style(Handle(b.button)) & BS_DEFPUSHBUTTON);
  }
}

TEST_F(Win32WindowsTest, TabVisitsTheControlsInOrderAndEnterPressesOnlyTheFocusedButton) {
  HWND memo = Handle(Form1->Memo1);
  SetFocus(memo);
  Form1->Memo1->SetText("kept");
  // Enter in the read-only memo must neither change its text nor press any button.
  Press(memo, VK_RETURN); // stays in the box, which is read-only
  EXPECT_EQ(Form1->Memo1->Text(), "kept");
  EXPECT_EQ(Text(memo), "kept");
  // Each Tab must move focus to the next button, in the order the list gives.
  for (const TButton* button :
       {Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4, Form1->Button5}) {
    Press(GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), Handle(button)) << button->Caption();
  }
  Press(GetFocus(), VK_TAB);
  EXPECT_EQ(GetFocus(), memo);
  // Shift is marked down in the keyboard state for this one Press and cleared right after, so
  // later keys and tests see it up.
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_SHIFT] = 0x80;
  SetKeyboardState(keys);
  Press(GetFocus(), VK_TAB); // Shift+Tab goes back round
  keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);
  EXPECT_EQ(GetFocus(), Handle(Form1->Button5));

  // Enter and then Space both press the focused Clear button; the memo is filled again in between,
  // so the second check would fail if Space did nothing.
  SetFocus(Handle(Form1->Button3)); // "Clear"
  Press(GetFocus(), VK_RETURN);
  EXPECT_EQ(Text(memo), "");
  Form1->Memo1->SetText("kept");
  Press(GetFocus(), VK_SPACE);
  EXPECT_EQ(Text(memo), "");
}

TEST_F(Win32WindowsTest, GeneratingFillsTheMemoAndAFailureIsShownInTheFailureBox) {
  HWND main = Handle(Form1);
  Click(Form1->Button1);
  const std::string male = Text(Handle(Form1->Memo1));
  EXPECT_TRUE(std::regex_match(male, kIdentity)) << male;
  EXPECT_EQ(male, Form1->Memo1->Text());

  // With areas.txt gone, generating a female identity fails and shows the failure box.
  std::filesystem::remove("areas.txt");
  {
    // The answerer is scoped to the block, so it is gone before the main window's state is checked
    // again.
    Win32MessageBoxAnswerer answerer(main);
    Click(Form1->Button2);
    ASSERT_TRUE(answerer.seen.has_value());
    EXPECT_EQ(answerer.seen->caption, "Varnex");
    EXPECT_EQ(answerer.seen->text, "Cannot open file areas.txt.");
    EXPECT_EQ(answerer.owner, ApplicationWindow());
    EXPECT_FALSE(answerer.watchedEnabled) << "the main window is disabled meanwhile";
  }
  // The messages left over when the box closes are handled before the window is checked.
  Pump();
  EXPECT_TRUE(IsWindowEnabled(main));
  EXPECT_EQ(GetActiveWindow(), main);
  EXPECT_EQ(Text(Handle(Form1->Memo1)), male) << "the box keeps what it showed";
}

TEST_F(Win32WindowsTest, AboutShowsCentredOkHidesRewindsAndTheLogoTurnsMeanwhile) {
  HWND about = Handle(Form2);
  Click(Form1->Button4);
  EXPECT_TRUE(IsWindowVisible(about));
  EXPECT_TRUE(CentredOnTheScreen(about));
  RECT client;
  GetClientRect(about, &client);
  EXPECT_EQ(client.right, 201);
  EXPECT_EQ(client.bottom, 207);
  EXPECT_FALSE(Style(about) & (WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  EXPECT_TRUE(ExStyle(about) & WS_EX_DLGMODALFRAME);
  EXPECT_EQ(GetActiveWindow(), about);
  EXPECT_EQ(GetFocus(), Handle(Form2->BitBtn1));
  EXPECT_EQ(Text(Handle(Form2->BitBtn1)), "OK");

  // Ticks come on the GUI thread, every 150 ms.
  EXPECT_TRUE(PumpUntil([] { return Form2->RxGIFAnimator1->FrameIndex() >= 2; }));
  // Escape must not close the About window; only its OK button does.
  Press(GetFocus(), VK_ESCAPE);
  EXPECT_TRUE(IsWindowVisible(about));
  // The window is moved so that the next showing can prove it keeps its place and is not centred
  // again.
  SetWindowPos(about, nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER); // dragged away
  Press(GetFocus(), VK_RETURN);
  EXPECT_FALSE(IsWindowVisible(about));
  EXPECT_FALSE(Form2->RxGIFAnimator1->Animate());
  // Closing stops the animation and rewinds it to frame 0.
  EXPECT_EQ(Form2->RxGIFAnimator1->FrameIndex(), 0);

  Click(Form1->Button4);
  RECT outer;
  GetWindowRect(about, &outer);
  EXPECT_EQ(outer.left, 30);
  EXPECT_EQ(outer.top, 40);
  Press(GetFocus(), VK_SPACE);
  EXPECT_FALSE(IsWindowVisible(about));
}

TEST_F(Win32WindowsTest, OkLooksPressedWhileTheMouseHoldsItAndTheReleaseClicks) {
  Click(Form1->Button4);
  HWND ok = Handle(Form2->BitBtn1);
  // Where the glyph's white letters are, within the face.
  const auto letters = [ok] {
    std::vector<POINT> white;
    RECT face;
    GetClientRect(ok, &face);
    HDC dc = GetDC(ok);
    for (LONG y = 4; y < face.bottom - 4; ++y) {
      for (LONG x = 4; x < face.right - 4; ++x) {
        if (GetPixel(dc, x, y) == RGB(255, 255, 255)) {
          white.push_back({x, y});
        }
      }
    }
    ReleaseDC(ok, dc);
    return white;
  };
  const std::vector<POINT> up = letters();
  ASSERT_FALSE(up.empty());
  // The press is sent straight to the button and UpdateWindow paints it before the pixels are
  // read; pressed, every white point must sit one pixel right and one down.
  SendMessageW(ok, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  UpdateWindow(ok);
  const std::vector<POINT> down = letters();
  ASSERT_EQ(down.size(), up.size());
  for (std::size_t i = 0; i < up.size(); ++i) {
    EXPECT_EQ(down[i].x, up[i].x + 1);
    EXPECT_EQ(down[i].y, up[i].y + 1);
  }
  EXPECT_TRUE(IsWindowVisible(Handle(Form2))) << "pressing is not yet clicking";
  SendMessageW(ok, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  Pump();
  EXPECT_FALSE(IsWindowVisible(Handle(Form2)));
  // Releasing must give up the mouse capture the press took.
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Win32WindowsTest, TheIconStandsAtItsOwnSizeOnThePanelAndOnEveryWindow) {
  Click(Form1->Button4);
  HWND about = Handle(Form2);
  UpdateWindow(about);
  HDC dc = GetDC(about);
  // Icon pixel (x, y) lies at (16 + x, 16 + y): the panel at 8, the image at 8 within it.
  const auto at = [dc](int x, int y) { return GetPixel(dc, 16 + x, 16 + y); };
  const COLORREF white = RGB(255, 255, 255);
  const COLORREF black = RGB(0, 0, 0);
  EXPECT_EQ(at(2, 7), white) << "the card's left edge";
  EXPECT_EQ(at(29, 7), white) << "the card's right edge, neither stretched nor centred";
  EXPECT_EQ(at(30, 7), black) << "the outline";
  EXPECT_EQ(at(0, 0), black) << "a transparent pixel shows the panel";
  EXPECT_EQ(at(31, 7), black) << "a transparent pixel shows the panel";
  // The icon is 32 pixels wide, so column 32 lies past it and must show the panel.
  EXPECT_EQ(at(32, 7), black) << "the image's 33rd column is the panel";
  ReleaseDC(about, dc);
  Click(Form2->BitBtn1);

  for (HWND window : {Handle(Form1), about}) {
    EXPECT_NE(SendMessageW(window, WM_GETICON, ICON_BIG, 0), 0);
  }
  // The class icon of the application window is the one the taskbar shows.
  EXPECT_NE(GetClassLongPtrW(ApplicationWindow(), GCLP_HICON), 0u) << "the taskbar entry's icon";
}

TEST_F(Win32WindowsTest, Label5StaysAboveTheLogoAndLabel4ShowsThroughIt) {
  Click(Form1->Button4);
  // The animation is stopped so the frames set by hand below stay until read.
  Form2->RxGIFAnimator1->SetAnimate(false);
  HWND about = Handle(Form2);
  // Both rectangles are in the About window's client coordinates, the panel's offset of 8
  // included.
  const RECT label5 = {8 + 32, 8 + 136, 8 + 32 + Form2->Label5->BoundsRect().width, 8 + 149};
  const RECT label4UnderLogo = {8 + 42, 8 + 64, 8 + 8 + Form2->Label4->BoundsRect().width, 8 + 75};
  const auto pixels = [&](const RECT& area) {
    std::vector<COLORREF> seen;
    HDC dc = GetDC(about);
    for (LONG y = area.top; y < area.bottom; ++y) {
      for (LONG x = area.left; x < area.right; ++x) {
        seen.push_back(GetPixel(dc, x, y));
      }
    }
    ReleaseDC(about, dc);
    return seen;
  };
  const auto hasWhite = [](const std::vector<COLORREF>& seen) {
    return std::find(seen.begin(), seen.end(), RGB(255, 255, 255)) != seen.end();
  };
  std::vector<COLORREF> first;
  // For each of frames 0 to 14, Label5's pixels must equal those of frame 0, and the part of
  // Label4 under the logo must still show white.
  for (int frame = 0; frame < 15; ++frame) {
    SCOPED_TRACE(frame);
    Form2->RxGIFAnimator1->SetFrameIndex(frame);
    UpdateWindow(about);
    const std::vector<COLORREF> now = pixels(label5);
    if (frame == 0) {
      first = now;
      EXPECT_TRUE(hasWhite(now));
    }
    EXPECT_EQ(now, first);
    EXPECT_TRUE(hasWhite(pixels(label4UnderLogo)));
  }
  Click(Form2->BitBtn1);
}

TEST_F(Win32WindowsTest, MinimizeOnTheTaskbarHidesEveryWindowUntilRestore) {
  Click(Form1->Button4);
  // Minimizing goes through the application window, as a taskbar click does, and must hide both
  // forms.
  SendMessageW(ApplicationWindow(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  Pump();
  EXPECT_FALSE(IsWindowVisible(Handle(Form1)));
  EXPECT_FALSE(IsWindowVisible(Handle(Form2)));
  SendMessageW(ApplicationWindow(), WM_SYSCOMMAND, SC_RESTORE, 0);
  Pump();
  EXPECT_TRUE(IsWindowVisible(Handle(Form1)));
  EXPECT_TRUE(IsWindowVisible(Handle(Form2)));
  EXPECT_TRUE(Form2->Visible());
  // GetMenuState returns -1 for an item not in the menu: the menu may close but not maximize, size
  // or move.
  HMENU menu = GetSystemMenu(ApplicationWindow(), FALSE);
  EXPECT_EQ(GetMenuState(menu, SC_MAXIMIZE, MF_BYCOMMAND), static_cast<UINT>(-1));
  EXPECT_EQ(GetMenuState(menu, SC_SIZE, MF_BYCOMMAND), static_cast<UINT>(-1));
  EXPECT_EQ(GetMenuState(menu, SC_MOVE, MF_BYCOMMAND), static_cast<UINT>(-1));
  EXPECT_NE(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND), static_cast<UINT>(-1));
}
