#include "classlib/widgetsets/qt/QtFont.h"

#include "classlib/widgetsets/qt/QtText.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include <map>
#include <string>
#include <utility>

namespace {

// Arial's metrics, which are those of the classic dialog font.
constexpr const char* kScalableSans = "Liberation Sans";

// A strike serves a character height from its ascent up to its full pixel size.
bool StrikeFits(const QFont& font, int height) {
  return QFontMetrics(font).ascent() <= height && height <= QFontInfo(font).pixelSize();
}

QFont ChooseFont(const TFont& font) {
  QFont qtFont(FromUtf8(font.name));
  qtFont.setStyleHint(QFont::SansSerif);
  qtFont.setPixelSize(font.height);
  if (QFontDatabase::isScalable(QFontInfo(qtFont).family()) || StrikeFits(qtFont, font.height)) {
    return qtFont;
  }
  QFont scalable(kScalableSans);
  scalable.setStyleHint(QFont::SansSerif);
  scalable.setPixelSize(font.height);
  return scalable;
}

} // namespace

QFont QtFont(const TFont& font) {
  // Choosing asks Qt's font database, and forms ask for the same few fonts for every control
  // and every paint: each is chosen once. Never destroyed, so that no font is destroyed
  // after Qt.
  static auto* chosen = new std::map<std::pair<std::string, int>, QFont>;
  auto key = std::make_pair(font.name, font.height);
  const auto found = chosen->find(key);
  if (found != chosen->end()) {
    return found->second;
  }
  return chosen->emplace(std::move(key), ChooseFont(font)).first->second;
}
