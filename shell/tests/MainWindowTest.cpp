/*
 * Drives the Qt main window through QTest as a user would. The windows are started once for the
 * suite, and each test runs in a fresh temporary working directory holding the small word lists,
 * with the identity box emptied first. Tests click the buttons and check the box's text against
 * the whole-text pattern kIdentity. A QtMessageBoxAnswerer presses OK on failure boxes, so that a
 * click returns.
 */
#include "testsupport/SmallWordLists.h"
#include "testsupport/TemporaryWorkingDirectory.h"
#include "testsupport/qt/QtMessageBoxAnswerer.h"
#include "testsupport/qt/StartedWindows.h"

#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class MainWindowTest : public ::testing::Test {
protected:
  // Form1 and Form2 are created once and shared by every test of the suite, so each test must
  // leave them usable for the next.
  static void SetUpTestSuite() { ASSERT_TRUE(StartWindows()); }

  MainWindowTest() {
    // directory_ is constructed before this body runs, so the lists are written into the temporary
    // directory.
    WriteSmallWordLists();
    Form1->Memo1->Clear();
  }

  TemporaryWorkingDirectory directory_;
};

// Anchored, so the whole box text must have the identity form, not just part of it.
const QRegularExpression kIdentity(QRegularExpression::anchoredPattern(kSmallIdentity));

} // namespace

TEST_F(MainWindowTest, TheWindowAndItsComponentsStandAsDesigned) {
  QWidget& window = QtWidget(*Form1);
  EXPECT_EQ(window.windowTitle(), "Varnex v3.0");
  EXPECT_EQ(window.size(), QSize(265, 177));
  // Equal minimum and maximum sizes keep the window from being resized.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_FALSE(window.windowFlags() &
               (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(window.windowIcon().isNull());
  EXPECT_EQ(QtWidget(*Form1->Memo1).geometry(), QRect(8, 8, 249, 97));
  EXPECT_EQ(QtWidget(*Form1->Memo1).accessibleName(), "Identity");
  const struct {
    TButton* button;
    QRect box;
    const char* caption;
  } buttons[] = {
      {Form1->Button1, {8, 112, 121, 25}, "Create Male Info"},
      {Form1->Button2, {136, 112, 121, 25}, "Create Female Info"},
      {Form1->Button3, {8, 144, 83, 25}, "Clear"},
      {Form1->Button4, {96, 144, 75, 25}, "About"},
      {Form1->Button5, {176, 144, 81, 25}, "Exit"},
  };
  QWidget* focus = &QtWidget(*Form1->Memo1);
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.caption);
    auto& button = dynamic_cast<QPushButton&>(QtWidget(*b.button));
    EXPECT_EQ(button.geometry(), b.box);
    EXPECT_EQ(button.text(), b.caption);
    EXPECT_EQ(button.accessibleName().isEmpty() ? button.text() : button.accessibleName(),
              b.caption);
    EXPECT_FALSE(button.isDefault());
    EXPECT_FALSE(button.autoDefault());
    // Focus is set on the previous widget each time, so each Tab checks one step of the order: the
    // box, then buttons 1 to 5.
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &button);
    focus = &button;
  }
  EXPECT_FALSE(Form2->Visible());
  EXPECT_FALSE(QtWidget(*Form2).isVisible());
}

TEST_F(MainWindowTest, BothCommandsFillTheBoxAndClearEmptiesIt) {
  Click(Form1->Button1);
  const QString male = QString::fromStdString(Form1->Memo1->Text());
  EXPECT_TRUE(kIdentity.match(male).hasMatch()) << male.toStdString();
  // The first name must be one of the two male first names the test expects from the small lists.
  EXPECT_TRUE(male.startsWith("Adam ") || male.startsWith("Brian "));

  Click(Form1->Button2);
  const QString female = QString::fromStdString(Form1->Memo1->Text());
  EXPECT_TRUE(kIdentity.match(female).hasMatch()) << female.toStdString();
  EXPECT_TRUE(female.startsWith("Alice ") || female.startsWith("Beth "));

  Click(Form1->Button3);
  EXPECT_EQ(Form1->Memo1->Text(), "");
  // A second Clear on an already empty box leaves it empty.
  Click(Form1->Button3);
  EXPECT_EQ(Form1->Memo1->Text(), "");
}

TEST_F(MainWindowTest, AFailingCommandIsReportedAndLeavesTheBoxAsFarAsItGot) {
  Click(Form1->Button1);
  const std::string previous = Form1->Memo1->Text();

  // Without areas.txt the male command fails and must leave the earlier text unchanged.
  std::filesystem::remove("areas.txt");
  {
    QtMessageBoxAnswerer answerer;
    Click(Form1->Button1);
    ASSERT_TRUE(answerer.seen.has_value());
    EXPECT_EQ(answerer.seen->caption, "Varnex");
    EXPECT_EQ(answerer.seen->text, "Cannot open file areas.txt.");
  }
  EXPECT_EQ(Form1->Memo1->Text(), previous);

  WriteSmallWordLists();
  // An empty street list makes the female command fail after its first line, so the only CR LF
  // must be the text's last two characters.
  TemporaryWorkingDirectory::WriteFile("streets.txt", "");
  {
    QtMessageBoxAnswerer answerer;
    Click(Form1->Button2);
    ASSERT_TRUE(answerer.seen.has_value());
    EXPECT_EQ(answerer.seen->text, "List index out of bounds (0)");
  }
  const std::string text = Form1->Memo1->Text();
  EXPECT_EQ(text.find("\r\n"), text.size() - 2) << "only line 1 stays";

  WriteSmallWordLists();
  Click(Form1->Button2);
  EXPECT_TRUE(kIdentity.match(QString::fromStdString(Form1->Memo1->Text())).hasMatch());
}

TEST_F(MainWindowTest, AboutShowsTheOneAboutWindowWithoutBlocking) {
  Click(Form1->Button4);
  EXPECT_TRUE(QtWidget(*Form2).isVisible());
  // No modal widget is open while About is shown, so the main window still takes clicks, as the
  // Button1 click below confirms.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(QtWidget(*Form2).windowTitle(), "About");
  // A second About click keeps the one About window shown.
  Click(Form1->Button4);
  EXPECT_TRUE(QtWidget(*Form2).isVisible());
  Click(Form1->Button1);
  EXPECT_TRUE(kIdentity.match(QString::fromStdString(Form1->Memo1->Text())).hasMatch());
  Form2->Close();
  EXPECT_FALSE(QtWidget(*Form2).isVisible());
}
