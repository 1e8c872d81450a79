// The ways a user ends the real varnex.exe, from outside, with the input Windows itself
// delivers: a click on the close box, Alt+F4, and Close on the taskbar entry's menu (sent to
// the application window, as the taskbar sends it); each with and without the About window
// open. Every way ends the program with exit code 0.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

std::filesystem::path Program() {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  return std::filesystem::path(self).parent_path() / "varnex.exe";
}

// A shown top-level window of that process with exactly that title, waited for up to 20 s.
HWND WaitForWindow(DWORD process, const wchar_t* title) {
  struct Search {
    DWORD process;
    const wchar_t* title;
    HWND found;
  } search{process, title, nullptr};
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (search.found == nullptr && std::chrono::steady_clock::now() < end) {
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
          auto* s = reinterpret_cast<Search*>(data);
          DWORD owner = 0;
          GetWindowThreadProcessId(window, &owner);
          wchar_t text[64] = {};
          GetWindowTextW(window, text, 64);
          if (owner == s->process && IsWindowVisible(window) && wcscmp(text, s->title) == 0) {
            s->found = window;
            return FALSE;
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return search.found;
}

// The application window: the program's top-level window titled "Varnex", shown or not.
HWND ApplicationWindow(DWORD process) {
  HWND window = nullptr;
  while ((window = FindWindowExW(nullptr, window, nullptr, L"Varnex")) != nullptr) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == process) {
      return window;
    }
  }
  return nullptr;
}

void Send(std::initializer_list<INPUT> inputs) {
  std::vector<INPUT> all(inputs);
  SendInput(static_cast<UINT>(all.size()), all.data(), sizeof(INPUT));
}

INPUT Key(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

INPUT Mouse(DWORD flags, POINT at = {}) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = at.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = at.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.dwFlags = flags;
  return input;
}

void ClickTheCloseBox(HWND main, HWND) {
  TITLEBARINFO bar{};
  bar.cbSize = sizeof bar;
  ASSERT_TRUE(GetTitleBarInfo(main, &bar));
  // The close box is the last button at the title bar's right end.
  const POINT centre{bar.rcTitleBar.right - GetSystemMetrics(SM_CXSIZE) / 2 - 1,
                     (bar.rcTitleBar.top + bar.rcTitleBar.bottom) / 2};
  ASSERT_EQ(SendMessageW(main, WM_NCHITTEST, 0, MAKELPARAM(centre.x, centre.y)), HTCLOSE);
  Send({Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, centre)});
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  Send({Mouse(MOUSEEVENTF_LEFTDOWN), Mouse(MOUSEEVENTF_LEFTUP)});
}

void TypeAltF4(HWND main, HWND) {
  SetForegroundWindow(main);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  Send({Key(VK_MENU, false), Key(VK_F4, false), Key(VK_F4, true), Key(VK_MENU, true)});
}

void CloseOnTheTaskbar(HWND, HWND application) {
  PostMessageW(application, WM_SYSCOMMAND, SC_CLOSE, 0);
}

struct Way {
  const char* name;
  void (*end)(HWND main, HWND application);
};

const Way kWays[] = {
    {"the close box", ClickTheCloseBox},
    {"Alt+F4", TypeAltF4},
    {"Close on the taskbar entry's menu", CloseOnTheTaskbar},
};

TEST(WineEndingTest, EveryWayOfClosingEndsTheProgramWithExitCodeZero) {
  const std::wstring program = Program().wstring();
  const std::wstring folder = std::filesystem::temp_directory_path().wstring();
  for (const Way& way : kWays) {
    for (const bool withAbout : {false, true}) {
      SCOPED_TRACE(std::string(way.name) + (withAbout ? ", About open" : ""));
      STARTUPINFOW startup{};
      startup.cb = sizeof startup;
      PROCESS_INFORMATION process{};
      std::wstring commandLine = L"\"" + program + L"\"";
      ASSERT_TRUE(CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                                 nullptr, folder.c_str(), &startup, &process));
      HWND main = WaitForWindow(process.dwProcessId, L"Varnex v3.0");
      HWND application = ApplicationWindow(process.dwProcessId);
      EXPECT_NE(main, nullptr);
      EXPECT_NE(application, nullptr);
      if (main != nullptr && application != nullptr) {
        if (withAbout) {
          SendMessageW(FindWindowExW(main, nullptr, L"BUTTON", L"About"), BM_CLICK, 0, 0);
          EXPECT_NE(WaitForWindow(process.dwProcessId, L"About"), nullptr);
        }
        way.end(main, application);
      }
      const bool ended = WaitForSingleObject(process.hProcess, 10000) == WAIT_OBJECT_0;
      EXPECT_TRUE(ended);
      DWORD code = 1;
      if (!ended) {
        TerminateProcess(process.hProcess, 2);
        WaitForSingleObject(process.hProcess, 5000);
      }
      GetExitCodeProcess(process.hProcess, &code);
      EXPECT_EQ(code, 0u);
      CloseHandle(process.hThread);
      CloseHandle(process.hProcess);
    }
  }
}

} // namespace
