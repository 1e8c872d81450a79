// The yardstick for Varnex's start-up on Windows: the same windows made straight with the
// Windows API, as a Win32 programmer would write them, without the class library: the
// hidden application window that stands for the program in the taskbar; the main window
// (memo and five buttons in the dialog font, centred, with its icon) shown; and the About
// window (black, with the OK button; its panel, icon, labels and logo painted when it is
// shown) made and kept hidden. Same resources and manifest as varnex.exe, same sizes.
#include <windows.h>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Set in main before any window is made; MakeWindow, MakeControl and AboutProcedure read them.
HFONT dialogFont = nullptr;
HICON icon = nullptr;

LRESULT CALLBACK MainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  // Read-only edit controls send this message to their parent for a background brush; the one
  // returned here gives the memo the window colour.
  if (message == WM_CTLCOLORSTATIC) { // the read-only memo on the window colour
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// The About window draws its panel, icon and labels itself, as Varnex's forms do.
LRESULT CALLBACK AboutProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Every message but WM_PAINT takes the default path, which fills the background with the class's
  // black brush.
  if (message != WM_PAINT) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  // Client coordinates: the 185 by 161 panel at (8, 8), with the icon and labels 8 pixels inside
  // it.
  RECT panel{8, 8, 193, 169};
  DrawEdge(dc, &panel, BDR_RAISEDINNER, BF_RECT);
  DrawIconEx(dc, 16, 16, icon, 32, 32, 0, nullptr, DI_NORMAL);
  SelectObject(dc, dialogFont);
  // Text is drawn white on an opaque black background, matching the window's black brush.
  SetBkColor(dc, kBlack);
  SetTextColor(dc, kWhite);
  const struct {
    const wchar_t* text;
    int x, y;
  } labels[] = {{L"Varnex v3.0", 64, 16},
                {L"by the Varnex team", 64, 32},
                {L"Copyright \u00a9 2026 Varnex project", 16, 56},
                {L"All rights reserved.", 16, 72},
                {L"Varnex project production", 40, 144}};
  for (const auto& label : labels) {
    TextOutW(dc, label.x, label.y, label.text, lstrlenW(label.text));
  }
  EndPaint(window, &paint);
  return 0;
}

// Registers a class per call, so each className is used once; width and height are the client
// size, which AdjustWindowRectEx grows to the outer size.
HWND MakeWindow(const wchar_t* className, WNDPROC procedure, HBRUSH background,
                const wchar_t* title, DWORD style, DWORD exStyle, int width, int height,
                HWND owner) {
  // Each class gets an arrow cursor and the given background brush.
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = className;
  RegisterClassExW(&windowClass);
  RECT outer{0, 0, width, height};
  AdjustWindowRectEx(&outer, style, FALSE, exStyle);
  HWND window = CreateWindowExW(exStyle, className, title, style, CW_USEDEFAULT, CW_USEDEFAULT,
                                outer.right - outer.left, outer.bottom - outer.top, owner, nullptr,
                                windowClass.hInstance, nullptr);
  // Both the large and the small icon are set.
  SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  return window;
}

HWND MakeControl(const wchar_t* type, const wchar_t* text, DWORD style, DWORD exStyle, RECT box,
                 HWND parent) {
  // box holds left, top, width and height, not a second corner.
  HWND control = CreateWindowExW(exStyle, type, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style,
                                 box.left, box.top, box.right, box.bottom, parent, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
  // Child controls start with the system font, so each one gets the dialog font explicitly.
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(dialogFont), FALSE);
  return control;
}

} // namespace

int main() {
  HINSTANCE module = GetModuleHandleW(nullptr);
  icon = LoadIconW(module, L"MAINICON");
  // A negative height asks GDI for an 11-pixel character height.
  dialogFont = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");

  WNDCLASSEXW applicationClass{};
  applicationClass.cbSize = sizeof applicationClass;
  applicationClass.lpfnWndProc = DefWindowProcW;
  applicationClass.hInstance = module;
  applicationClass.hIcon = icon;
  applicationClass.lpszClassName = L"YardstickApplication";
  RegisterClassExW(&applicationClass);
  // A zero-size window that owns the others; owned windows get no taskbar button, so this one
  // stands for the program there.
  HWND application = CreateWindowExW(0, applicationClass.lpszClassName, L"Varnex",
                                     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0,
                                     0, nullptr, nullptr, module, nullptr);

  const DWORD mainStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  // The main window's client area is 265 by 177, as in the Qt yardstick.
  HWND main = MakeWindow(L"YardstickMain", &MainProcedure, GetSysColorBrush(COLOR_BTNFACE),
                         L"Varnex v3.0", mainStyle, WS_EX_WINDOWEDGE, 265, 177, application);
  MakeControl(L"EDIT", L"", ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | ES_WANTRETURN,
              WS_EX_CLIENTEDGE, {8, 8, 249, 97}, main);
  const struct {
    const wchar_t* caption;
    RECT box;
  } buttons[] = {{L"Create Male Info", {8, 112, 121, 25}},
                 {L"Create Female Info", {136, 112, 121, 25}},
                 {L"Clear", {8, 144, 83, 25}},
                 {L"About", {96, 144, 75, 25}},
                 {L"Exit", {176, 144, 81, 25}}};
  for (const auto& button : buttons) {
    MakeControl(L"BUTTON", button.caption, BS_PUSHBUTTON, 0, button.box, main);
  }

  // Made but never shown, so AboutProcedure's painting is not reached at start-up.
  HWND about = MakeWindow(L"YardstickAbout", &AboutProcedure, CreateSolidBrush(kBlack), L"About",
                          WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN,
                          WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE, 201, 207, application);
  HWND ok = MakeControl(L"BUTTON", L"OK", BS_PUSHBUTTON | BS_BITMAP, 0, {64, 176, 75, 25}, about);
  // The resource holds a whole .bmp file: BITMAPINFO follows the BITMAPFILEHEADER, and the pixels
  // start bfOffBits bytes from the file's start.
  HRSRC okPicture = FindResourceW(module, L"OK", MAKEINTRESOURCEW(10)); // RT_RCDATA
  const auto* okFile = static_cast<const BYTE*>(LockResource(LoadResource(module, okPicture)));
  const auto* okInfo = reinterpret_cast<const BITMAPINFO*>(okFile + sizeof(BITMAPFILEHEADER));
  // CreateDIBitmap with CBM_INIT uses a screen DC to make a device-compatible bitmap; the DC is
  // released at once.
  HDC screen = GetDC(nullptr);
  HBITMAP okBitmap =
      CreateDIBitmap(screen, &okInfo->bmiHeader, CBM_INIT,
                     okFile + reinterpret_cast<const BITMAPFILEHEADER*>(okFile)->bfOffBits, okInfo,
                     DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  SendMessageW(ok, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(okBitmap));

  RECT outer;
  GetWindowRect(main, &outer);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  // Centres the outer window on the primary screen without activating it; showing follows.
  SetWindowPos(main, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(main, SW_SHOWNORMAL);
  // The application window is shown only after main, with zero size, so only its taskbar button
  // appears.
  SetWindowPos(application, nullptr, 0, 0, 0, 0,
               SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOSIZE | SWP_NOMOVE);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // IsDialogMessageW gives Tab moves among the WS_TABSTOP controls of main; other messages are
    // dispatched normally.
    if (!IsDialogMessageW(main, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return 0;
}
