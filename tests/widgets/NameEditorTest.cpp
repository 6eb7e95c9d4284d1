// The name editor: the characters the device can show, the truncate modes, accept and abort.
#include "Widgets/CNameEditor.h"

#include "WidgetFixtures.h"

#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(NameEditor, TheValidatorAcceptsWhatTheDeviceCanShowAndRefusesTheRest)
{
  CNameEditor editor;
  const QValidator* validator = editor.validator();
  ASSERT_NE(validator, nullptr);
  struct Case {
    QString text;
    bool accepted;
  };
  // Letters outside ASCII are refused, and so are the bar, braces and tilde within it. A tab and
  // the empty text pass.
  const Case cases[] = {
      {QStringLiteral("Hall 2"), true},
      {QStringLiteral("/!$%&*+,-.:;<=>?@^_'`"), true},
      {QStringLiteral("()[]\"#\\"), true},
      {QStringLiteral("a\tb"), true},
      {QString(), true},
      {QStringLiteral("Caf\u00e9"), false},
      {QStringLiteral("a|b"), false},
      {QStringLiteral("{x}"), false},
      {QStringLiteral("~"), false},
      {QStringLiteral("50\u20ac"), false},
  };
  for (const Case& c : cases) {
    // validate() takes its text and position by reference and may change them, so the constant
    // case is copied first.
    QString text = c.text;
    int position = 0;
    // Only Acceptable counts as accepted; an Intermediate result would count as refused.
    EXPECT_EQ(validator->validate(text, position) == QValidator::Acceptable, c.accepted) << c.text.toStdString();
  }
}

TEST(NameEditor, SetTextTrimsBlanksByTheTruncateMode)
{
  struct Case {
    CNameEditor::TrancateMode mode;
    QString in;
    QString shown;
  };
  // Trimming takes tabs as well as spaces but leaves inner blanks alone: both sides of " \tA  B
  // \t" give "A  B". Text of blanks only becomes empty in each trimming mode.
  const Case cases[] = {
      {CNameEditor::TrancateNone, "  Name  ", "  Name  "},
      {CNameEditor::TrancateLeftSpaces, "  Name  ", "Name  "},
      {CNameEditor::TrancateRightSpaces, "  Name  ", "  Name"},
      {CNameEditor::TrancateBothSpaces, " \tA  B \t", "A  B"},
      {CNameEditor::TrancateLeftSpaces, "   ", ""},
      {CNameEditor::TrancateRightSpaces, "   ", ""},
      {CNameEditor::TrancateBothSpaces, "   ", ""},
      {CNameEditor::TrancateNone, "   ", "   "},
  };
  CNameEditor editor;
  EXPECT_EQ(editor.trancateMode(), CNameEditor::TrancateRightSpaces);
  for (const Case& c : cases) {
    // The mode goes in before the text, because setText() is where it is applied.
    editor.setTrancateMode(c.mode);
    editor.setText(c.in);
    EXPECT_EQ(editor.text(), c.shown) << int(c.mode) << " '" << c.in.toStdString() << "'";
  }
  WarningCatcher warnings;
  // A mode outside the enumeration leaves the text untouched and warns.
  editor.setTrancateMode(CNameEditor::TrancateMode(7));
  editor.setText(" x ");
  EXPECT_EQ(editor.text(), " x ");
  EXPECT_TRUE(warnings.saw("\"false\""));
}

TEST(NameEditor, ReturnEnterAndLeavingAcceptEscapeAndForceAbortAbort)
{
  QWidget window;
  auto* editor = new CNameEditor(&window, "title");
  auto* other = new QLineEdit(&window);
  window.show();
  QSignalSpy accepted(editor, &CNameEditor::acceptEdit);
  QSignalSpy aborted(editor, &CNameEditor::abortEdit);
  QTest::keyClick(editor, Qt::Key_Return);
  // Qt gives the keypad's Enter a key code of its own, so it is tried apart from Return.
  QTest::keyClick(editor, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(accepted.count(), 2);
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_EQ(aborted.count(), 1);
  EXPECT_EQ(accepted.count(), 2) << "Escape only aborts";
  editor->forceAbort();
  EXPECT_EQ(aborted.count(), 2);

  // Typed characters pass the validator; refused ones do not reach the text.
  editor->setText("");
  // The bar is dropped alone; the "c" typed after it still arrives.
  QTest::keyClicks(editor, "Ab|c");
  EXPECT_EQ(editor->text(), "Abc");

  // Leaving the field accepts, also after an abort.
  window.activateWindow();
  editor->setFocus();
  // Focus depends on the window becoming active, which takes events. Without really having the
  // focus first, the editor could not lose it.
  ASSERT_TRUE(runUntil([&] { return editor->hasFocus(); }, 10.0));
  other->setFocus();
  ASSERT_TRUE(runUntil([&] { return !editor->hasFocus(); }, 10.0));
  // Two accepts came from the keys and one from leaving; setting text, typing and aborting added
  // none.
  EXPECT_EQ(accepted.count(), 3);
}
