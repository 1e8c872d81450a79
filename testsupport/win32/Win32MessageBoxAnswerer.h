#pragma once

#include "testsupport/MessageBoxAnswerer.h"

#include <windows.h>

#include <string>

// The answerer of this thread's Windows message boxes; it notes their owner and whether a
// window given to watch was enabled while the box was open. Its timer runs inside the box's
// own message loop.
class Win32MessageBoxAnswerer : public MessageBoxAnswerer {
public:
  explicit Win32MessageBoxAnswerer(HWND watched = nullptr) : watched_(watched) {
    current = this;
    timer_ = SetTimer(nullptr, 0, 20, &Look);
  }
  ~Win32MessageBoxAnswerer() override {
    KillTimer(nullptr, timer_);
    current = nullptr;
  }

  HWND owner = nullptr;
  bool watchedEnabled = false;

private:
  static BOOL CALLBACK Find(HWND window, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wstring(name) == L"#32770" && IsWindowVisible(window)) {
      *reinterpret_cast<HWND*>(found) = window;
      return FALSE;
    }
    return TRUE;
  }

  static void CALLBACK Look(HWND, UINT, UINT_PTR, DWORD) {
    if (current == nullptr || current->seen) {
      return;
    }
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &Find, reinterpret_cast<LPARAM>(&box));
    if (box == nullptr) {
      return;
    }
    wchar_t caption[256] = {};
    wchar_t text[1024] = {};
    GetWindowTextW(box, caption, 256);
    GetDlgItemTextW(box, 0xFFFF, text, 1024); // the box's static text
    current->seen = SeenMessageBox{Utf8(caption), Utf8(text)};
    current->owner = GetWindow(box, GW_OWNER);
    current->watchedEnabled = current->watched_ != nullptr && IsWindowEnabled(current->watched_);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  }

  static std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    return utf8;
  }

  static inline Win32MessageBoxAnswerer* current = nullptr;
  HWND watched_;
  UINT_PTR timer_;
};
