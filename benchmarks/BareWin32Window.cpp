// The yardstick for start-up time on Windows: the plainest Win32 window of the main window's
// client size, with its message loop. Built with VARNEX_BARE_CONTROLS it also holds the main
// window's six controls in the same font, made straight with the Windows API: what the
// platform alone costs for the same window.
#include <windows.h>

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int main() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = &Procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = L"Bare";
  RegisterClassW(&windowClass);
  RECT outer{0, 0, 265, 177};
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  AdjustWindowRect(&outer, style, FALSE);
  HWND window =
      CreateWindowW(L"Bare", L"Bare", style, CW_USEDEFAULT, CW_USEDEFAULT, outer.right - outer.left,
                    outer.bottom - outer.top, nullptr, nullptr, windowClass.hInstance, nullptr);
#ifdef VARNEX_BARE_CONTROLS
  HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0,
                           0, L"MS Sans Serif");
  const struct {
    const wchar_t* type;
    const wchar_t* text;
    DWORD style;
    int box[4];
  } controls[] = {
      {L"EDIT", L"", ES_MULTILINE | ES_READONLY | ES_WANTRETURN, {8, 8, 249, 97}},
      {L"BUTTON", L"Create Male Info", BS_PUSHBUTTON, {8, 112, 121, 25}},
      {L"BUTTON", L"Create Female Info", BS_PUSHBUTTON, {136, 112, 121, 25}},
      {L"BUTTON", L"Clear", BS_PUSHBUTTON, {8, 144, 83, 25}},
      {L"BUTTON", L"About", BS_PUSHBUTTON, {96, 144, 75, 25}},
      {L"BUTTON", L"Exit", BS_PUSHBUTTON, {176, 144, 81, 25}},
  };
  for (const auto& c : controls) {
    HWND control =
        CreateWindowExW(c.type[0] == L'E' ? WS_EX_CLIENTEDGE : 0, c.type, c.text,
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | c.style, c.box[0], c.box[1], c.box[2],
                        c.box[3], window, nullptr, windowClass.hInstance, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
#endif
  ShowWindow(window, SW_SHOWNORMAL);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
