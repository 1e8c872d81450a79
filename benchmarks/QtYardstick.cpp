// The yardstick for Varnex's start-up on Linux: the same two windows made straight with Qt
// Widgets, as a Qt programmer would write them, without the class library: the main window
// (memo and five buttons, centred, with its icon) shown, and the About window (panel, icon,
// five labels, the animated logo and the OK button) made and kept hidden. Same font, same
// pictures (Varnex's own resources), same sizes and widget settings.
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMovie>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// Pixel size 11 with a sans-serif hint, which picks a substitute when the named font is absent.
QFont DialogFont() {
  QFont font("MS Sans Serif");
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

void MakeWindow(QWidget& window, const char* title, int width, int height) {
  // CustomizeWindowHint keeps only the hints listed, so the title bar has no buttons until a
  // window adds them.
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::MSWindowsFixedSizeDialogHint);
  window.setWindowTitle(title);
  window.setFixedSize(width, height);
  window.setWindowIcon(QIcon(":/MAINICON"));
  window.setFont(DialogFont());
}

// A plain QWidget paints the palette's Window colour only with autoFillBackground on; text is
// white.
void Paint(QWidget& widget, QColor background) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, Qt::white);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

} // namespace

int main(int argc, char** argv) {
  // Scaling is turned off before QApplication exists, so the given sizes are device pixels.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication application(argc, argv);
  QApplication::setApplicationName("Varnex");
  QApplication::setQuitOnLastWindowClosed(false);
  // Adds the font file when present; a failure is ignored and the style hint decides.
  QFontDatabase::addApplicationFont("/usr/share/wine/fonts/ms_sans_serif.ttf");

  QWidget main;
  MakeWindow(main, "Varnex v3.0", 265, 177);
  // The main window alone gets the system menu and close button.
  main.setWindowFlag(Qt::WindowSystemMenuHint);
  main.setWindowFlag(Qt::WindowCloseButtonHint);
  QPlainTextEdit memo(&main);
  memo.setGeometry(8, 8, 249, 97);
  memo.setReadOnly(true);
  // Wraps at word boundaries, or anywhere when a word is too long, with no scroll bars, and Tab
  // moves focus on.
  memo.setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  memo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo.setTabChangesFocus(true);
  memo.setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  memo.document()->setDocumentMargin(1);
  memo.setAccessibleName("Identity");
  // Each box is x, y, width and height in client pixels.
  const struct {
    const char* caption;
    QRect box;
  } buttons[] = {{"Create Male Info", {8, 112, 121, 25}},
                 {"Create Female Info", {136, 112, 121, 25}},
                 {"Clear", {8, 144, 83, 25}},
                 {"About", {96, 144, 75, 25}},
                 {"Exit", {176, 144, 81, 25}}};
  // Made with new and parented to main, which deletes them along with itself.
  for (const auto& b : buttons) {
    auto* button = new QPushButton(b.caption, &main);
    button->setGeometry(b.box);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
  }
  memo.setFocus();

  QWidget about;
  MakeWindow(about, "About", 201, 207);
  Paint(about, Qt::black);
  QFrame panel(&about);
  panel.setGeometry(8, 8, 185, 161);
  panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
  Paint(panel, Qt::black);
  QLabel icon(&panel);
  icon.setGeometry(8, 8, 33, 33);
  icon.setPixmap(QIcon(":/MAINICON").pixmap(32, 32));
  // Positions are relative to the panel; adjustSize fits each label to its text.
  const struct {
    const char* caption;
    QPoint at;
  } labels[] = {{"Varnex v3.0", {56, 8}},
                {"by the Varnex team", {56, 24}},
                {"Copyright \u00a9 2026 Varnex project", {8, 48}},
                {"All rights reserved.", {8, 64}}};
  for (const auto& l : labels) {
    auto* label = new QLabel(l.caption, &panel);
    label->move(l.at);
    label->adjustSize();
  }
  QLabel logo(&panel);
  logo.setGeometry(40, 64, 105, 91);
  logo.setAlignment(Qt::AlignCenter);
  QMovie movie(":/LOGO");
  logo.setMovie(&movie);
  QLabel production("Varnex project production", &panel);
  production.setGeometry(32, 136, 121, 13);
  production.setAlignment(Qt::AlignCenter);
  QPixmap okGlyph(":/OK");
  QPushButton ok(&about);
  ok.setGeometry(64, 176, 75, 25);
  ok.setIcon(okGlyph);
  ok.setIconSize(okGlyph.size());
  // The button shows only a picture, so it is given an accessible name.
  ok.setAccessibleName("OK");

  // Centred on the primary screen; the About window is never shown.
  main.move(QGuiApplication::primaryScreen()->geometry().center() - main.rect().center());
  main.show();
  main.raise();
  main.activateWindow();
  // Runs the event loop; closing windows does not end it, since quit-on-last-window-closed is off.
  return QApplication::exec();
}
