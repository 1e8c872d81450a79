/*
 * Implements a form's top-level window. The window class is registered once, and the window is
 * created with styles from TWindowStyle. It is then subclassed: `this` goes into GWLP_USERDATA and
 * Procedure replaces the class procedure, finding the object through Of and forwarding to Receive.
 * Receive double-buffers the paint boxes, routes button clicks and owner drawing, colours
 * read-only edits, and keeps keyboard focus across activation, working with Dispatch's Tab
 * handling through Focus and MoveFocus.
 */
#include "classlib/widgetsets/win32/Win32Window.h"

#include "classlib/core/Exception.h"

#include "classlib/widgets/Form.h"
#include "classlib/widgetsets/win32/Win32Button.h"
#include "classlib/widgetsets/win32/Win32Canvas.h"
#include "classlib/widgetsets/win32/Win32PaintBox.h"
#include "classlib/widgetsets/win32/Win32Text.h"

#include <algorithm>

namespace {

constexpr const wchar_t* kClassName = L"VarnexForm";

void RegisterClassOnce() {
  // A function-local static runs the registration once per process. A failure is not reported
  // here; CreateWindowExW then fails and the constructor throws.
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // CS_DBLCLKS makes the window receive double-click messages.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = DefWindowProcW; // replaced per window once it is made
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = kClassName;
    return RegisterClassExW(&windowClass) != 0;
  }();
  (void)registered;
}

DWORD StyleOf(const TWindowStyle& style) {
  DWORD bits = WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_CAPTION;
  // Only bsDialog makes a popup, and only bsSizeable below gets a resizing frame.
  bits |= style.border == TBorderStyle::bsDialog ? WS_POPUP : WS_OVERLAPPED;
  if (style.border == TBorderStyle::bsSizeable) {
    bits |= WS_THICKFRAME;
  }
  if (style.systemMenu) {
    bits |= WS_SYSMENU;
  }
  if (style.minimize) {
    bits |= WS_MINIMIZEBOX;
  }
  if (style.maximize) {
    bits |= WS_MAXIMIZEBOX;
  }
  return bits;
}

// A 32 x 32 icon from a picture: its colours, and a mask of its transparent pixels.
HICON MakeIcon(const TPicture& picture) {
  BITMAPV5HEADER header{};
  header.bV5Size = sizeof header;
  header.bV5Width = picture.width;
  // A negative height makes rows top-down, so the picture's first row is the icon's top row.
  header.bV5Height = -picture.height;
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  header.bV5Compression = BI_BITFIELDS;
  header.bV5RedMask = 0x00FF0000;
  header.bV5GreenMask = 0x0000FF00;
  header.bV5BlueMask = 0x000000FF;
  header.bV5AlphaMask = 0xFF000000;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HBITMAP colour = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS,
                                    &bits, nullptr, 0);
  ReleaseDC(nullptr, screen);
  if (colour == nullptr || bits == nullptr) {
    return nullptr; // out of GDI memory: the window keeps the default icon
  }
  // Each pixel is copied as is, one 0xAARRGGBB value per element, matching the masks above.
  std::copy(picture.pixels.begin(), picture.pixels.end(), static_cast<std::uint32_t*>(bits));
  HBITMAP mask = CreateBitmap(picture.width, picture.height, 1, 1, nullptr);
  HICON icon = nullptr;
  if (mask != nullptr) {
    ICONINFO info{TRUE, 0, 0, mask, colour};
    icon = CreateIconIndirect(&info);
    // CreateIconIndirect copies both bitmaps, so each is deleted here whether or not the icon was
    // made.
    DeleteObject(mask);
  }
  DeleteObject(colour);
  return icon;
}

} // namespace

Win32Window::Win32Window(TForm& form, const TWindowStyle& style, HWND owner)
    : form_(form), style_(StyleOf(style)),
      exStyle_(style.border == TBorderStyle::bsDialog ? WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE
                                                      : WS_EX_WINDOWEDGE),
      ownsBackground_(style.coloured),
      background_(style.coloured ? CreateSolidBrush(ColourRef(style.colour))
                                 : GetSysColorBrush(COLOR_BTNFACE)) {
  RegisterClassOnce();
  // Made at zero size; SetBounds or SetClientSize sizes it later. Being owned, it stays above its
  // owner and has no taskbar button of its own.
  handle_ = CreateWindowExW(exStyle_, kClassName, L"", style_, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0,
                            owner, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (handle_ == nullptr) {
    // The destructor does not run when a constructor throws, so the brush is freed here.
    if (ownsBackground_ && background_ != nullptr) {
      DeleteObject(background_);
    }
    throw Exception("The system cannot create a window");
  }
  // USERDATA is set before the procedure is swapped, so the first message reaching Procedure finds
  // the object. Messages sent during CreateWindowExW went to DefWindowProcW.
  SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
  if (!style.systemMenu) {
    return;
  }
  // A fixed frame offers neither Size nor Maximize in its window menu.
  if (HMENU menu = GetSystemMenu(handle_, FALSE);
      menu != nullptr && style.border != TBorderStyle::bsSizeable) {
    DeleteMenu(menu, SC_SIZE, MF_BYCOMMAND);
    DeleteMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
    DeleteMenu(menu, SC_MINIMIZE, MF_BYCOMMAND);
    DeleteMenu(menu, SC_RESTORE, MF_BYCOMMAND);
  }
}

Win32Window::~Win32Window() {
  // Cleared first so messages sent during DestroyWindow go to DefWindowProcW instead of a
  // half-destroyed object.
  SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
  DestroyWindow(handle_);
  if (buffer_ != nullptr) {
    // The bitmap is deselected before it is deleted.
    SelectObject(buffer_, previousBitmap_);
    DeleteObject(bitmap_);
    DeleteDC(buffer_);
  }
  if (icon_ != nullptr) {
    DestroyIcon(icon_);
  }
  if (ownsBackground_ && background_ != nullptr) {
    DeleteObject(background_);
  }
}

Win32Window* Win32Window::Of(HWND handle) {
  wchar_t name[32] = {};
  // The class-name check keeps USERDATA of other windows, such as buttons, from being read as a
  // Win32Window. Longer names are truncated to the 32-character buffer and compare unequal.
  if (handle == nullptr || GetClassNameW(handle, name, 32) == 0 ||
      std::wstring_view(name) != kClassName) {
    return nullptr;
  }
  return reinterpret_cast<Win32Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
}

void Win32Window::SetBounds(const TRect& box) {
  MoveWindow(handle_, box.left, box.top, box.width, box.height, TRUE);
}

void Win32Window::SetCaption(std::string_view utf8) {
  SetWindowTextW(handle_, Widen(utf8).c_str());
}

void Win32Window::SetAccessibleName(std::string_view) {}

void Win32Window::SetFont(const TFont&) {}

void Win32Window::SetVisible(bool visible) {
  // SW_SHOWNORMAL also restores a minimized or maximized form, unlike the SW_SHOW child controls
  // use.
  ShowWindow(handle_, visible ? SW_SHOWNORMAL : SW_HIDE);
}

void Win32Window::SetFocus() { ::SetFocus(handle_); }

void Win32Window::Invalidate() { InvalidateRect(handle_, nullptr, FALSE); }

void Win32Window::SetClientSize(TSize size) {
  RECT outer{0, 0, size.width, size.height};
  // Grows the client rectangle by frame and caption for this style; FALSE means no menu bar is
  // counted.
  AdjustWindowRectEx(&outer, style_, FALSE, exStyle_);
  SetWindowPos(handle_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TSize Win32Window::OuterSize() {
  RECT outer;
  GetWindowRect(handle_, &outer);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

void Win32Window::MoveTo(TPoint outerTopLeft) {
  SetWindowPos(handle_, nullptr, outerTopLeft.x, outerTopLeft.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::BringToFront() {
  SetWindowPos(handle_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetActiveWindow(handle_);
}

void Win32Window::SetIcon(const TPicture& icon) {
  if (icon_ != nullptr) {
    DestroyIcon(icon_);
  }
  icon_ = MakeIcon(icon);
  SendMessageW(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  SendMessageW(handle_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
}

// Controls without a window of their own are left out; the rest keep their given order.
void Win32Window::SetTabOrder(const std::vector<NativeControl*>& order) {
  tabOrder_.clear();
  for (NativeControl* control : order) {
    if (auto* child = dynamic_cast<Win32ChildWindow*>(control)) {
      tabOrder_.push_back(child->ChildHandle());
    }
  }
}

void Win32Window::AddPaintBox(Win32PaintBox& box) { paintBoxes_.push_back(&box); }

void Win32Window::RemovePaintBox(Win32PaintBox& box) {
  paintBoxes_.erase(std::remove(paintBoxes_.begin(), paintBoxes_.end(), &box), paintBoxes_.end());
}

void Win32Window::InvalidateArea(const RECT& area) { InvalidateRect(handle_, &area, FALSE); }

void Win32Window::Focus(HWND control) {
  // Stored even when the window is inactive, so WM_ACTIVATE can restore it.
  focus_ = control;
  if (GetActiveWindow() == handle_) {
    ::SetFocus(control);
  }
}

void Win32Window::MoveFocus(bool backwards) {
  if (tabOrder_.empty()) {
    return;
  }
  const auto count = static_cast<std::ptrdiff_t>(tabOrder_.size());
  const auto current = std::find(tabOrder_.begin(), tabOrder_.end(), GetFocus());
  std::ptrdiff_t index =
      current == tabOrder_.end() ? (backwards ? 0 : -1) : current - tabOrder_.begin();
  // At most one full round: if nothing is visible and enabled, the focus stays where it is.
  for (std::ptrdiff_t step = 0; step < count; ++step) {
    // Adding count - 1 instead of subtracting 1 keeps the remainder non-negative: (0 + 2) % 3 = 2.
    index = (index + (backwards ? count - 1 : 1)) % count;
    HWND candidate = tabOrder_[static_cast<std::size_t>(index)];
    if (IsWindowVisible(candidate) && IsWindowEnabled(candidate)) {
      Focus(candidate);
      return;
    }
  }
}

bool Win32Window::PrepareBuffer(SIZE size) {
  // The existing bitmap is reused while the size is unchanged.
  if (buffer_ != nullptr && size.cx == bufferSize_.cx && size.cy == bufferSize_.cy) {
    return true;
  }
  if (buffer_ != nullptr) {
    SelectObject(buffer_, previousBitmap_);
    DeleteObject(bitmap_);
    DeleteDC(buffer_);
    buffer_ = nullptr;
    bitmap_ = nullptr;
    bits_ = nullptr;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size.cx;
  // Top-down, so row 0 of bits_ is the client area's top row.
  info.bmiHeader.biHeight = -size.cy;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // A DC is only made once the bitmap exists.
  HDC buffer = bitmap != nullptr && bits != nullptr ? CreateCompatibleDC(nullptr) : nullptr;
  if (buffer == nullptr) { // out of GDI memory: this paint goes without its paint boxes
    if (bitmap != nullptr) {
      DeleteObject(bitmap);
    }
    return false;
  }
  bitmap_ = bitmap;
  bits_ = static_cast<std::uint32_t*>(bits);
  buffer_ = buffer;
  previousBitmap_ = SelectObject(buffer_, bitmap_);
  bufferSize_ = size;
  return true;
}

void Win32Window::Paint() {
  PAINTSTRUCT paint;
  HDC screen = BeginPaint(handle_, &paint);
  RECT client;
  GetClientRect(handle_, &client);
  const RECT& dirty = paint.rcPaint;
  // The 1-pixel minimum keeps a zero-sized client area, as when minimized, from failing the
  // bitmap. If no buffer can be made, the dirty area is only filled with the background.
  if (!PrepareBuffer({std::max<LONG>(client.right, 1), std::max<LONG>(client.bottom, 1)})) {
    ::FillRect(screen, &dirty, background_);
    EndPaint(handle_, &paint);
    return;
  }
  // SaveDC and RestoreDC undo the clip below, so the next paint starts unclipped.
  const int saved = SaveDC(buffer_);
  // Only the dirty area is refilled and redrawn; the rest of the buffer keeps the previous paint.
  IntersectClipRect(buffer_, dirty.left, dirty.top, dirty.right, dirty.bottom);
  ::FillRect(buffer_, &dirty, background_);
  for (Win32PaintBox* box : paintBoxes_) {
    RECT clip = box->Clip();
    // Boxes outside the dirty area are skipped, and the clip of the others is narrowed to it.
    if (!IntersectRect(&clip, &clip, &dirty)) {
      continue;
    }
    const RECT whole = box->Box();
    // The canvas gets the box's top-left as its origin and the narrowed clip as its limit.
    Win32Canvas canvas(buffer_, bits_, bufferSize_, {whole.left, whole.top}, clip);
    box->Control().Paint(canvas);
  }
  RestoreDC(buffer_, saved);
  // Completes any batched GDI drawing on the buffer before it is copied.
  GdiFlush();
  // Copies only the dirty area, in one operation.
  BitBlt(screen, dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top, buffer_,
         dirty.left, dirty.top, SRCCOPY);
  EndPaint(handle_, &paint);
}

LRESULT CALLBACK Win32Window::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Win32Window* window = Of(handle);
  return window != nullptr ? window->Receive(message, wParam, lParam)
                           : DefWindowProcW(handle, message, wParam, lParam);
}

LRESULT Win32Window::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_PAINT:
    Paint();
    return 0;
  case WM_ERASEBKGND:
    return 1; // painting covers the whole of what needs it
  case WM_CLOSE:
    form_.Close(); // ends the application, or hides the window
    return 0;
  case WM_COMMAND:
    // A nonzero lParam marks a control notification rather than a menu or accelerator command. A
    // click from a window Of does not recognise is still consumed.
    if (HIWORD(wParam) == BN_CLICKED && lParam != 0) {
      if (Win32Button* button = Win32Button::Of(reinterpret_cast<HWND>(lParam))) {
        button->Click();
      }
      return 0;
    }
    break;
  case WM_DRAWITEM:
    // Only buttons recognised by Of draw themselves; other owner-drawn items fall through to
    // DefWindowProcW.
    if (auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam); item->CtlType == ODT_BUTTON) {
      if (Win32Button* button = Win32Button::Of(item->hwndItem)) {
        button->Draw(*item);
        return TRUE;
      }
    }
    break;
  case WM_CTLCOLORSTATIC: // a read-only edit box: text on the window colour, as an editable one
    SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
    SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
    // The returned brush paints the edit's background.
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
  case WM_ACTIVATE:
    if (LOWORD(wParam) == WA_INACTIVE) {
      // IsChild keeps the remembered focus to this window's own controls.
      if (HWND focus = GetFocus(); focus != nullptr && IsChild(handle_, focus)) {
        focus_ = focus;
      }
    } else if (focus_ != nullptr && IsWindowVisible(focus_)) {
      ::SetFocus(focus_);
    } else {
      // With nothing remembered, or a hidden control remembered, the first usable control in tab
      // order gets the focus.
      MoveFocus(false);
    }
    // Returning without DefWindowProcW stops its own activation focus handling from overriding the
    // choice above.
    return 0;
  default:
    break;
  }
  return DefWindowProcW(handle_, message, wParam, lParam);
}
