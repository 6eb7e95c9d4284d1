// The one-line editor of names and titles: only characters the device can show can be typed, blanks
// are trimmed by the truncate mode when a text is set, and the end of an edit is reported as
// accepted (Return, Enter, leaving the field) or aborted (Escape, forceAbort).
#pragma once

#include <QLineEdit>

class QRegularExpressionValidator;

class CNameEditor : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(TrancateMode trancateMode READ trancateMode WRITE setTrancateMode)

public:
  enum TrancateMode : int { TrancateNone = 0, TrancateLeftSpaces = 1, TrancateRightSpaces = 2, TrancateBothSpaces = 3 };
  Q_ENUM(TrancateMode)

  explicit CNameEditor(QWidget* parent = nullptr, const char* name = nullptr);
  ~CNameEditor() override;

  TrancateMode trancateMode() const { return m_trancateMode; }
  // The text as the mode leaves it.
  static QString truncated(const QString& text, TrancateMode mode);

public slots:
  void forceAbort();
  virtual void setText(const QString& text);
  void setTrancateMode(TrancateMode mode) { m_trancateMode = mode; }

signals:
  void abortEdit();
  void acceptEdit();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  TrancateMode m_trancateMode = TrancateRightSpaces;
  QRegularExpressionValidator* m_validator = nullptr;
};
