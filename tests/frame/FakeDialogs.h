// Dialogs for the tests: answers given in advance, every question and box recorded.
#pragma once

#include "KernelLayer/dialogs/UserDialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

// Takes the place of the program's dialogs while an instance lives: code that asks for a file or a
// decision gets the next prepared answer at once, and the call is recorded for the test to check.
// Answers are taken from the front of their lists, so a test fills them in the order in which the
// dialogs will come up. When a list has run out, a file dialog gives an empty name and a question
// gives its escape button.
struct FakeDialogs : NS_Utilities::TUserDialogs {
  struct Question {
    QString caption, text;
    bool withCancel;
    Button escape;
    Button defaultButton = Yes;  // what Return answers
  };
  struct FileDialog {
    QString start, filter, caption;
  };

  QStringList fileAnswers;  // one per file dialog, in order
  QList<QString> filterAnswers;  // the filter each file dialog selects (empty: leave as is)
  QList<Button> answers;  // one per question, in order
  QList<Question> questions;
  QList<FileDialog> fileDialogs;
  QStringList criticals, warnings, captions;

  FakeDialogs() { NS_Utilities::setUserDialogs(this); }
  // Clears the registration instead of putting an earlier one back, so only one instance may live
  // at a time.
  ~FakeDialogs() override { NS_Utilities::setUserDialogs(nullptr); }

  QString file(const QString& start, const QString& filter, const QString& caption, QString* selected)
  {
    fileDialogs.append({start, filter, caption});
    // One filter answer is used up per dialog, even if it is empty or the caller passes no place
    // for it, so the list stays in step with fileAnswers.
    if (!filterAnswers.isEmpty()) {
      const QString f = filterAnswers.takeFirst();
      if (!f.isEmpty() && selected)
        *selected = f;
    }
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
  }
  QString saveFileName(const QString& s, const QString& f, const QString& c, QString* sel) override
  {
    return file(s, f, c, sel);
  }
  QString openFileName(const QString& s, const QString& f, const QString& c, QString* sel) override
  {
    return file(s, f, c, sel);
  }
  Button question(QWidget*, const QString& caption, const QString& text, bool withCancel, Button escape) override
  {
    questions.append({caption, text, withCancel, escape});
    return answers.isEmpty() ? escape : answers.takeFirst();
  }
  Button ask(QWidget*, const QString& caption, const QString& text, Button defaultButton, Button escape) override
  {
    questions.append({caption, text, false, escape, defaultButton});
    return answers.isEmpty() ? escape : answers.takeFirst();
  }
  void critical(QWidget*, const QString& caption, const QString& text) override
  {
    captions << caption;
    criticals << text;
  }
  void warning(QWidget*, const QString& caption, const QString& text) override
  {
    captions << caption;
    warnings << text;
  }
};
