// What Qt shows of a form; the rules themselves are tested on the test widget set.
#include "classlib/widgets/Form.h"
#include "classlib/widgets/Application.h"
#include "classlib/widgets/Button.h"
#include "classlib/widgets/Memo.h"
#include "classlib/widgets/tests/TestFormClasses.h"
#include "classlib/widgetsets/qt/QtWidgetSet.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Reorders a TRect's left, top, width and height into QRect's constructor, so geometry can be
// compared directly.
QRect QtRect(const TRect& box) { return {box.left, box.top, box.width, box.height}; }

} // namespace

// Each design size is halved. The client size, 265 x 177 at design, gives 132.5 x 88.5, which is
// rounded to 133 x 89. Button1 and Memo1 shrink the same way.
TEST(Form, AFontTallerOrShorterThanDesignedScalesEverySize) {
  // The form was laid out for a text height of 26; the font in use measures 13.
  TestForm form("TSCALED");
  QWidget& window = QtWidget(form);
  ASSERT_EQ(QFontMetrics(window.font()).height(), 13);
  EXPECT_EQ(form.ClientSize(), (TSize{133, 89})); // 132.5 and 88.5 rounded away from zero
  EXPECT_EQ(window.size(), QSize(133, 89));
  // Equal minimum and maximum sizes mean QtWindow used setFixedSize, which it does for any border
  // style other than sizeable.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  const struct {
    TControl* control;
    TRect box;
  } components[] = {{form.Get<TButton>("Button1"), {5, 56, 61, 13}},
                    {form.Get<TMemo>("Memo1"), {4, 4, 125, 49}}};
  for (const auto& c : components) {
    EXPECT_EQ(c.control->BoundsRect(), c.box) << c.control->Name();
    EXPECT_EQ(QtWidget(*c.control).geometry(), QtRect(c.box)) << c.control->Name();
  }
  EXPECT_EQ(window.windowTitle(), "Half size");
  EXPECT_EQ(form.Get<TButton>("Button1")->Caption(), "R&D");
  // Qt reads a single & as a mnemonic marker, so the caption's ampersand is doubled to show
  // literally and to give no accelerator.
  EXPECT_EQ(dynamic_cast<QPushButton&>(QtWidget(*form.Get<TButton>("Button1"))).text(), "R&&D");
  // The window flags follow the form's style: no minimize or maximize box, while its system menu
  // brings the close button.
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
}

// The first Show centres the outer frame, not the client area, on the primary screen. A Show after
// the window was moved and closed keeps the moved position.
TEST(Form, CentredAtTheFirstShowingOnlyAndHiddenWhenClosed) {
  TestForm form("TSCALED");
  QWidget& window = QtWidget(form);
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(window.isVisible());
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(form.Visible());
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect outer = window.frameGeometry();
  EXPECT_EQ(outer.topLeft(),
            QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2));

  window.move(10, 20); // as if dragged by its title bar
  window.close();      // the close box: not the main window, so it only hides
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(window.isVisible());
  form.Show();
  // Not centred again: the position the user left stays.
  EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(10, 20));
}

// Focus starts on the memo. Return in the memo clicks nothing, because the button is neither
// default nor autoDefault. Once focused, the button answers Return and Space.
TEST(Form, TabOrderFollowsTheDeclarationAndButtonsAnswerEnterOnlyWithFocus) {
  TestForm form("TSCALED");
  form.Show();
  QWidget& window = QtWidget(form);
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto* memo = &QtWidget(*form.Get<TMemo>("Memo1"));
  TButton* button = form.Get<TButton>("Button1");
  auto* qtButton = &dynamic_cast<QPushButton&>(QtWidget(*button));
  EXPECT_EQ(QApplication::focusWidget(), memo); // first in tab order, though declared second
  EXPECT_FALSE(qtButton->isDefault());
  EXPECT_FALSE(qtButton->autoDefault());

  // Without a default button, Return in the memo reaches no button.
  QTest::keyClick(memo, Qt::Key_Return);
  EXPECT_EQ(form.clickedBy, nullptr);
  QTest::keyClick(memo, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), qtButton);
  QTest::keyClick(qtButton, Qt::Key_Return);
  EXPECT_EQ(form.clickedBy, button);
  form.clickedBy = nullptr;
  QTest::keyClick(qtButton, Qt::Key_Space);
  EXPECT_EQ(form.clickedBy, button);
  form.clickedBy = nullptr;
  QTest::keyClick(qtButton, Qt::Key_D, Qt::AltModifier); // no accelerator in "R&D"
  EXPECT_EQ(form.clickedBy, nullptr);
}

// The memo holds the bytes as given, with CRLF between lines, while the Qt widget shows them
// decoded as UTF-8 with LF between lines.
TEST(Form, TheMemoKeepsItsBytesAndShowsThemDecoded) {
  TestForm form("TSCALED");
  TMemo* memo = form.Get<TMemo>("Memo1");
  auto& shown = dynamic_cast<QPlainTextEdit&>(QtWidget(*memo));
  memo->AddLine("Ren\xC3\xA9 Smith");
  memo->AddLine("");
  // The text already ends in an empty line after AddLine(""), so appending yields the blank line
  // between the two entries.
  memo->SetText(memo->Text() + "D.0.B. 3/7/69");
  EXPECT_EQ(memo->Text(), "Ren\xC3\xA9 Smith\r\n\r\nD.0.B. 3/7/69");
  EXPECT_EQ(shown.toPlainText(), QString::fromUtf8("René Smith\n\nD.0.B. 3/7/69"));
  memo->Clear();
  EXPECT_EQ(memo->Text(), "");
  EXPECT_EQ(shown.toPlainText(), "");
}
