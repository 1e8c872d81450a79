/*
 * Draws into a device context whose pixels are also directly writable as a 32-bit array, size_.cx
 * pixels per row. Boxes are given relative to origin_ and clipped to clip_. Fills and text go
 * through GDI, while pictures are written straight into the bits after flushing GDI.
 */
#include "classlib/widgetsets/win32/Win32Canvas.h"

#include "classlib/widgetsets/win32/Win32Font.h"
#include "classlib/widgetsets/win32/Win32Text.h"

#include <algorithm>

Win32Canvas::Win32Canvas(HDC dc, std::uint32_t* bits, SIZE size, POINT origin, RECT clip)
    : dc_(dc), bits_(bits), size_(size), origin_(origin), clip_(clip) {}

// Shifts a box to device coordinates and clips it. With origin (10, 20), the box {5, 5, 30, 10}
// becomes {15, 25, 45, 35}, then is intersected with clip_; no overlap gives an empty rectangle.
RECT Win32Canvas::Absolute(const TRect& box) const {
  RECT rect{origin_.x + box.left, origin_.y + box.top, origin_.x + box.left + box.width,
            origin_.y + box.top + box.height};
  IntersectRect(&rect, &rect, &clip_);
  return rect;
}

void Win32Canvas::FillRect(const TRect& box, TColor colour) {
  const RECT rect = Absolute(box);
  if (HBRUSH brush = CreateSolidBrush(ColourRef(colour)); brush != nullptr) {
    ::FillRect(dc_, &rect, brush);
    DeleteObject(brush);
  }
}

void Win32Canvas::Draw(TPoint at, const TPicture& picture) {
  GdiFlush(); // GDI's drawing so far reaches the bits before they are written directly
  const RECT area = Absolute({at.x, at.y, picture.width, picture.height});
  for (LONG y = area.top; y < area.bottom; ++y) {
    for (LONG x = area.left; x < area.right; ++x) {
      // Maps a device pixel back to the picture. With origin (10, 20) and at (3, 4), device (13,
      // 24) is picture (0, 0).
      const std::uint32_t pixel = picture.Pixel(static_cast<int>(x - origin_.x - at.x),
                                                static_cast<int>(y - origin_.y - at.y));
      // Pixel value 0 marks transparency, leaving what is already drawn. Other pixels keep only
      // their low 24 colour bits.
      if (pixel != 0) {
        bits_[y * size_.cx + x] = pixel & 0xFFFFFFu;
      }
    }
  }
}

void Win32Canvas::TextRect(const TRect& box, std::string_view utf8, const TFont& font,
                           TAlignment alignment, TTextLayout layout) {
  // Unlike Absolute, this box is not clipped, so alignment uses the whole box; the clip region set
  // below limits the drawing instead.
  RECT rect{origin_.x + box.left, origin_.y + box.top, origin_.x + box.left + box.width,
            origin_.y + box.top + box.height};
  const UINT horizontal = alignment == TAlignment::taCenter         ? DT_CENTER
                          : alignment == TAlignment::taRightJustify ? DT_RIGHT
                                                                    : DT_LEFT;
  const UINT vertical = layout == TTextLayout::tlCenter   ? DT_VCENTER
                        : layout == TTextLayout::tlBottom ? DT_BOTTOM
                                                          : DT_TOP;
  // SaveDC and RestoreDC undo the clip, font, text colour and background mode, so later calls see
  // the DC unchanged.
  const int saved = SaveDC(dc_);
  IntersectClipRect(dc_, clip_.left, clip_.top, clip_.right, clip_.bottom);
  SelectObject(dc_, Win32Font(font));
  SetTextColor(dc_, ColourRef(font.colour));
  SetBkMode(dc_, TRANSPARENT);
  const std::wstring text = Widen(utf8);
  // DT_SINGLELINE is what lets DT_VCENTER and DT_BOTTOM take effect. DT_NOPREFIX shows &
  // literally.
  DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &rect,
            horizontal | vertical | DT_SINGLELINE | DT_NOPREFIX);
  RestoreDC(dc_, saved);
}
