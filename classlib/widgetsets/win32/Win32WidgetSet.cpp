/*
 * Implements the widget set over the Windows API. Its factories make form windows, memos, buttons,
 * paint boxes and timers, and require parents that are Win32 hosts. RunMessageLoop and
 * ProcessMessages both pass every message through Dispatch, which handles quit, Tab and Enter
 * before normal translation. terminated_, set once WM_QUIT is seen, stops both loops for good.
 */
#include "classlib/widgetsets/win32/Win32WidgetSet.h"

#include "classlib/widgets/Control.h"
#include "classlib/widgetsets/win32/Win32Button.h"
#include "classlib/widgetsets/win32/Win32Font.h"
#include "classlib/widgetsets/win32/Win32Gif.h"
#include "classlib/widgetsets/win32/Win32Memo.h"
#include "classlib/widgetsets/win32/Win32PaintBox.h"
#include "classlib/widgetsets/win32/Win32Text.h"
#include "classlib/widgetsets/win32/Win32Timer.h"
#include "classlib/widgetsets/win32/Win32Window.h"

#include <algorithm>
#include <string>
#include <vector>

// The argument is ignored; there is only this one widget set.
std::unique_ptr<WidgetSet> CreateWidgetSet(const char*) {
  return std::make_unique<Win32WidgetSet>();
}

Win32WidgetSet::Win32WidgetSet() = default;

std::unique_ptr<NativeWindow> Win32WidgetSet::CreateFormWindow(TForm& form,
                                                               const TWindowStyle& style) {
  return std::make_unique<Win32Window>(form, style, application_.Handle());
}

std::unique_ptr<NativeMemo> Win32WidgetSet::CreateMemo(NativeControl& parent) {
  // A reference dynamic_cast throws std::bad_cast when the parent is not a Win32Host.
  return std::make_unique<Win32Memo>(dynamic_cast<Win32Host&>(parent));
}

std::unique_ptr<NativeButton> Win32WidgetSet::CreateButton(TButton& button, NativeControl& parent) {
  return std::make_unique<Win32Button>(button, dynamic_cast<Win32Host&>(parent));
}

std::unique_ptr<NativeControl> Win32WidgetSet::CreatePaintBox(TControl& control,
                                                              NativeControl& parent) {
  return std::make_unique<Win32PaintBox>(control, dynamic_cast<Win32Host&>(parent));
}

std::unique_ptr<NativeTimer> Win32WidgetSet::CreateTimer(std::function<void()> tick) {
  return std::make_unique<Win32Timer>(std::move(tick));
}

void Win32WidgetSet::SetTitle(std::string_view utf8) { application_.SetTitle(utf8); }

bool Win32WidgetSet::Dispatch(MSG& message) {
  if (message.message == WM_QUIT) {
    terminated_ = true;
    return false;
  }
  if (message.message == WM_KEYDOWN) {
    // The high bit of GetKeyState means the key is down. With Ctrl or Alt held, Tab and Enter go
    // to the control as usual.
    const bool modified =
        (GetKeyState(VK_CONTROL) & 0x8000) != 0 || (GetKeyState(VK_MENU) & 0x8000) != 0;
    // GA_ROOT gives the form window of the focused control, so Tab works from inside a memo too.
    Win32Window* window = Win32Window::Of(GetAncestor(message.hwnd, GA_ROOT));
    if (window != nullptr && !modified && message.wParam == VK_TAB) {
      window->MoveFocus((GetKeyState(VK_SHIFT) & 0x8000) != 0);
      // Returning before TranslateMessage means the control never receives this Tab.
      return true;
    }
    // Checks the message's own window, which for a key is the focused one.
    Win32Button* button = Win32Button::Of(message.hwnd);
    if (button != nullptr && !modified && message.wParam == VK_RETURN) {
      button->Click(); // Enter presses the focused button, and only that one
      return true;
    }
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
  return true;
}

void Win32WidgetSet::RunMessageLoop() {
  application_.Show();
  MSG message;
  while (!terminated_) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // An error return ends the loop without setting terminated_.
    if (got == -1) {
      break;
    }
    if (got == 0) {
      // A 0 return means WM_QUIT was retrieved; forcing the code makes Dispatch set terminated_.
      message.message = WM_QUIT;
    }
    Dispatch(message);
  }
}

void Win32WidgetSet::ProcessMessages() {
  MSG message;
  // terminated_ is tested first, so no message is removed once quitting has begun.
  while (!terminated_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    Dispatch(message);
  }
}

void Win32WidgetSet::PostQuit() { PostQuitMessage(0); }

void Win32WidgetSet::ReleaseMouseCapture() {
  if (HWND capture = GetCapture()) {
    // WM_CANCELMODE makes the capturing window end its capture and any mode it is in.
    SendMessageW(capture, WM_CANCELMODE, 0, 0);
  }
}

namespace {

// Called for each top-level window of the thread; returning TRUE continues the enumeration.
BOOL CALLBACK CollectEnabledWindow(HWND window, LPARAM list) {
  if (IsWindowVisible(window) && IsWindowEnabled(window)) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  }
  return TRUE;
}

} // namespace

// Makes the box modal over every visible window of this thread by disabling them, then re-enables
// only those it disabled and restores the previously active window.
void Win32WidgetSet::ShowFailureBox(std::string_view caption, std::string_view text) {
  HWND active = GetActiveWindow();
  std::vector<HWND> disabled;
  EnumThreadWindows(GetCurrentThreadId(), &CollectEnabledWindow,
                    reinterpret_cast<LPARAM>(&disabled));
  // The application window may be hidden and so not collected; it is added once, never twice.
  if (IsWindowEnabled(application_.Handle()) &&
      std::find(disabled.begin(), disabled.end(), application_.Handle()) == disabled.end()) {
    disabled.push_back(application_.Handle());
  }
  for (HWND window : disabled) {
    EnableWindow(window, FALSE);
  }
  MessageBoxA(application_.Handle(), std::string(text).c_str(), std::string(caption).c_str(),
              MB_OK | MB_ICONERROR);
  for (HWND window : disabled) {
    // A window may be destroyed while the box's own loop dispatches messages.
    if (IsWindow(window)) {
      EnableWindow(window, TRUE);
    }
  }
  if (active != nullptr && IsWindow(active)) {
    SetActiveWindow(active);
  }
}

void Win32WidgetSet::ShowStartupFailureBox(std::string_view text) {
  // With no owner, MB_TASKMODAL still disables the thread's top-level windows, so this works
  // before the application window exists.
  MessageBoxA(nullptr, std::string(text).c_str(), "Application Error",
              MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

std::string Win32WidgetSet::ModuleName() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  const std::string whole(path);
  // Either separator counts: "C:\app\demo.exe" gives "demo.exe", and a path without one is
  // returned whole.
  const std::size_t slash = whole.find_last_of("\\/");
  return slash == std::string::npos ? whole : whole.substr(slash + 1);
}

TSize Win32WidgetSet::ScreenSize() {
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

int Win32WidgetSet::PixelsPerInch() {
  HDC screen = GetDC(nullptr);
  // LOGPIXELSY is the vertical resolution, for example 96 at 100% scaling.
  const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return pixelsPerInch;
}

TSize Win32WidgetSet::TextExtent(const TFont& font, std::string_view utf8) {
  // The width comes from the text extent and the height from the font's tmHeight, so an empty
  // string still measures as 0 wide and one line high.
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, Win32Font(font));
  const std::wstring text = Widen(utf8);
  SIZE size{0, 0};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // Restores the original font before DeleteDC so the font is not left selected in a deleted DC.
  SelectObject(dc, previous);
  DeleteDC(dc);
  return {size.cx, metrics.tmHeight};
}

std::optional<std::string> Win32WidgetSet::ReadResource(std::string_view name) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, Widen(name).c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
  if (found == nullptr) {
    return std::nullopt;
  }
  HGLOBAL loaded = LoadResource(module, found);
  const auto* bytes = loaded != nullptr ? static_cast<const char*>(LockResource(loaded)) : nullptr;
  if (bytes == nullptr) {
    return std::nullopt;
  }
  // Copied with its exact size, so data holding zero bytes survives.
  return std::string(bytes, SizeofResource(module, found));
}

TGifImage Win32WidgetSet::DecodeGif(std::string_view bytes) { return DecodeGifImage(bytes); }

// A form window gives its own handle, and a child-window control gives its child handle. Anything
// else gives nullptr.
HWND Win32Handle(const TControl& control) {
  NativeControl& native = control.Handle();
  if (auto* window = dynamic_cast<Win32Window*>(&native)) {
    return window->Handle();
  }
  if (auto* child = dynamic_cast<Win32ChildWindow*>(&native)) {
    return child->ChildHandle();
  }
  return nullptr;
}
