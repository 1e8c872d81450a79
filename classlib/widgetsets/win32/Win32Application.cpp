/*
 * Manages a top-level window that stands for the application on the taskbar, carrying the
 * program's title and the MAINICON icon. Minimizing it hides the visible windows of this thread
 * that it owns, and restoring reshows them. A close from the taskbar becomes a close of the main
 * form. One instance is reached through a file-level pointer, which the constructor sets and the
 * destructor clears, so the window procedure and the enumeration callback can find it.
 */
#include "classlib/widgetsets/win32/Win32Application.h"

#include "classlib/core/Exception.h"

#include "classlib/widgets/Application.h"
#include "classlib/widgets/Form.h"
#include "classlib/widgetsets/win32/Win32Text.h"

namespace {

constexpr const wchar_t* kClassName = L"VarnexApplication";

Win32Application* instance = nullptr;

// EnumThreadWindows callback: collects each visible window owned by the application window into
// the vector passed as list. Returning TRUE continues the enumeration.
BOOL CALLBACK CollectShownWindow(HWND window, LPARAM list) {
  if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == instance->Handle()) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  }
  return TRUE;
}

} // namespace

Win32Application::Win32Application() {
  // Set before CreateWindowExW, but handle_ is still null while creation messages arrive, so they
  // go to the default procedure.
  instance = this;
  HINSTANCE module = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &Procedure;
  windowClass.hInstance = module;
  windowClass.hIcon = LoadIconW(module, L"MAINICON");
  windowClass.lpszClassName = kClassName;
  RegisterClassExW(&windowClass);
  // Created at the screen's centre with zero size, so it has a caption and a minimize box for the
  // taskbar but covers nothing.
  handle_ = CreateWindowExW(0, kClassName, L"",
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                            GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0,
                            0, nullptr, nullptr, module, nullptr);
  if (handle_ == nullptr) {
    throw Exception("The system cannot create the application window");
  }
  // Maximize, size and move have no use for a window that is never seen, so they are removed from
  // its system menu.
  if (HMENU menu = GetSystemMenu(handle_, FALSE)) {
    DeleteMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
    DeleteMenu(menu, SC_SIZE, MF_BYCOMMAND);
    DeleteMenu(menu, SC_MOVE, MF_BYCOMMAND);
  }
}

Win32Application::~Win32Application() {
  DestroyWindow(handle_);
  instance = nullptr;
}

void Win32Application::SetTitle(std::string_view utf8) {
  SetWindowTextW(handle_, Widen(utf8).c_str());
}

void Win32Application::Show() {
  // Zero size: shown, it is a taskbar entry and nothing on the screen.
  SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
               SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOSIZE | SWP_NOMOVE);
}

// Records exactly the windows it hides, so Restore shows those and no others.
void Win32Application::Minimize() {
  hidden_.clear();
  EnumThreadWindows(GetCurrentThreadId(), &CollectShownWindow, reinterpret_cast<LPARAM>(&hidden_));
  for (HWND window : hidden_) {
    ShowWindow(window, SW_HIDE);
  }
  ShowWindow(handle_, SW_MINIMIZE);
}

void Win32Application::Restore() {
  ShowWindow(handle_, SW_RESTORE);
  for (HWND window : hidden_) {
    // Skips a window destroyed while the application was minimized.
    if (IsWindow(window)) {
      ShowWindow(window, SW_SHOW);
    }
  }
  if (!hidden_.empty()) {
    // Activates the first window collected.
    SetActiveWindow(hidden_.front());
  }
  hidden_.clear();
}

// Messages for other windows, or those arriving when no instance is set, go to DefWindowProcW.
LRESULT CALLBACK Win32Application::Procedure(HWND handle, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  if (instance != nullptr && handle == instance->handle_) {
    if (message == WM_SYSCOMMAND) {
      // The low four bits of a system command are used by the system, so they are masked off
      // before comparing.
      switch (wParam & 0xFFF0) {
      case SC_MINIMIZE:
        instance->Minimize();
        return 0;
      case SC_RESTORE:
        instance->Restore();
        return 0;
      case SC_CLOSE:
        break; // as WM_CLOSE
      default:
        return DefWindowProcW(handle, message, wParam, lParam);
      }
      // SC_CLOSE is handled exactly like WM_CLOSE below.
      message = WM_CLOSE;
    }
    if (message == WM_CLOSE) {
      // With no Application or no main form, the close is swallowed and the window stays.
      if (TForm* main = Application != nullptr ? Application->MainForm() : nullptr) {
        main->Close();
      }
      return 0;
    }
  }
  return DefWindowProcW(handle, message, wParam, lParam);
}
