/*
 * Wraps a line edit with a character filter, trimming of texts set by the program, and two signals
 * for the end of an edit. Typed text is filtered by the validator but not trimmed; the trimming
 * happens in setText() alone.
 */
#include "Widgets/CNameEditor.h"

#include "Widgets/data/NameEditorCharacters.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

CNameEditor::CNameEditor(QWidget* parent, const char* name) : QLineEdit(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  m_validator = new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(kNameEditorCharacters)), this);
  setValidator(m_validator);
}

CNameEditor::~CNameEditor()
{
  setValidator(nullptr);
  delete m_validator;
}

QString CNameEditor::truncated(const QString& text, TrancateMode mode)
{
  switch (mode) {
  case TrancateNone:
    return text;
  // With "  Kick " this mode leaves "Kick ", the right one "  Kick" and the both-sides one "Kick".
  // A text of blanks alone becomes empty.
  case TrancateLeftSpaces: {
    static const QRegularExpression nonBlank(QStringLiteral("\\S"));
    const qsizetype first = text.indexOf(nonBlank);
    return first < 0 ? QString() : text.mid(first);
  }
  case TrancateRightSpaces: {
    static const QRegularExpression nonBlank(QStringLiteral("\\S"));
    const qsizetype last = text.lastIndexOf(nonBlank);
    return last < 0 ? QString() : text.left(last + 1);
  }
  case TrancateBothSpaces:
    return text.trimmed();
  }
  SYS_ASSERT(false, "false");
  return text;
}

void CNameEditor::setText(const QString& text)
{
  // The setText() of QLineEdit is not virtual: a call through a QLineEdit pointer goes past this
  // trimming.
  QLineEdit::setText(truncated(text, m_trancateMode));
}

void CNameEditor::forceAbort()
{
  emit abortEdit();
}

void CNameEditor::keyPressEvent(QKeyEvent* event)
{
  switch (event->key()) {
  case Qt::Key_Escape:
    emit abortEdit();
    break;
  case Qt::Key_Return:
  case Qt::Key_Enter:
    emit acceptEdit();
    break;
  default:
    break;
  }
  QLineEdit::keyPressEvent(event);
}

void CNameEditor::focusOutEvent(QFocusEvent* event)
{
  // Sent whatever ended the edit before, so a receiver that moves the focus away on abortEdit() or
  // acceptEdit() gets an acceptEdit() after it.
  emit acceptEdit();
  QLineEdit::focusOutEvent(event);
}
