// The Library window over a device server of its own, with boxes answered by the test.
#pragma once

#include "LibraryManagerFixtures.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "Widgets/CLibraryList/CLibraryList.h"
#include "Widgets/CLibraryList/CLibraryPanel.h"
#include "forms/HelperWindows.h"

#include <QApplication>
#include <QStringList>

#include <functional>
#include <optional>

// Answers the window's boxes: questions by the answers queued, else by what Return answers (the
// box's default button) unless an answer is set, and records every text with its default and
// escape buttons and whether it offers Cancel.
class AnsweringDialogs : public NS_Utilities::TUserDialogs {
public:
  QString saveFileName(const QString&, const QString&, const QString&, QString* filter) override
  {
    ++saveDialogs;
    if (filter && !saveFilter.isNull())
      *filter = saveFilter;
    return savePath;
  }
  QString openFileName(const QString&, const QString& filters, const QString&, QString* filter) override
  {
    offeredFilters << filters;
    if (filter && !openFilter.isNull())
      *filter = openFilter;
    return openPath;
  }
  // The document base's questions: Yes is their default button.
  Button question(QWidget*, const QString&, const QString& text, bool withCancel, Button escape) override
  {
    cancels << withCancel;
    return asked(text, Yes, escape);
  }
  Button confirmChange(QWidget*, const QString&, const QString& text) override { return asked(text, No, No); }
  Button ask(QWidget*, const QString&, const QString& text, Button defaultButton, Button escape) override
  {
    return asked(text, defaultButton, escape);
  }
  void critical(QWidget*, const QString&, const QString& text) override { messages << text; }
  void warning(QWidget*, const QString&, const QString& text) override { messages << text; }

  Button asked(const QString& text, Button defaultButton, Button escape)
  {
    questions << text;
    escapes << escape;
    defaults << defaultButton;
    if (whileAsking)
      whileAsking();
    if (!answers.isEmpty())
      return answers.takeFirst();
    return answer ? *answer : defaultButton;
  }

  // The answers of the next questions, in order; then answer (or Return) for the rest.
  QList<Button> answers;
  std::optional<Button> answer;
  // What the file dialogs answer: a path (empty: cancelled) and the filter the user chose.
  QString openPath, openFilter, savePath, saveFilter;
  QStringList offeredFilters;
  int saveDialogs = 0;
  // Runs while a question is open (as a nested event loop would run other commands).
  std::function<void()> whileAsking;
  QStringList questions;
  QStringList messages;
  QList<Button> escapes;
  QList<Button> defaults;
  QList<bool> cancels;  // of the document base's questions only
};

struct LibraryWindow : LibServerFixture {
  LibraryWindow()
  {
    NS_Utilities::setUserDialogs(&dialogs);
    window = std::make_unique<LibraryHelper>(nullptr, "Library", WFlags());
    window->postInitialize(*server);
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    pumpUntil([&] { return window->currentTab() == 0; });
  }
  // The window's own file entries (the fixture's disks are not the window's).
  QByteArray fileEntry(int index) const
  {
    LibraryDiskData* d = window->diskData();
    return d->isValidItem(unsigned(index))
               ? QByteArray(d->getItemData(unsigned(index)), d->getItemSize(unsigned(index)))
               : QByteArray();
  }
  void setFileEntry(int index, const QByteArray& record)
  {
    window->diskData()->setItemData(unsigned(index), record.constData(), unsigned(record.size()));
  }
  ~LibraryWindow() override
  {
    // Closing with a changed file asks whether to save it: No keeps the test's files unwritten.
    dialogs.answer = NS_Utilities::TUserDialogs::No;
    window.reset();
    NS_Utilities::setUserDialogs(nullptr);
  }
  CLibraryList* fileList() const { return window->librarypanel_left->libList(); }
  CLibraryList* internalList() const { return window->librarypanel_right->libList(); }
  // Focuses the list and selects the rows.
  void select(CLibraryList* list, std::initializer_list<int> rows)
  {
    QApplication::setActiveWindow(window.get());
    list->setFocus();
    pumpUntil([&] { return list->hasFocus(); }, 10);
    ASSERT_TRUE(list->hasFocus());
    list->clearSelection();
    for (int r : rows)
      list->item(r)->setSelected(true);
    list->setCurrentRow(*rows.begin(), QItemSelectionModel::NoUpdate);
  }
  void setPreference(int selector, int value) { server->prefs().setProperty(selector, value); }

  AnsweringDialogs dialogs;
  std::unique_ptr<LibraryHelper> window;
};
