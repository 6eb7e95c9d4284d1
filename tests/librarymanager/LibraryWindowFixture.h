// The Library window over a device server of its own, with boxes answered by the test.
#pragma once

#include "LibraryManagerFixtures.h"

#include "CLibraryList.h"
#include "CLibraryPanel.h"
#include "HelperWindows.h"
#include "UserDialogs.h"

#include <QApplication>
#include <QStringList>

#include <functional>
#include <optional>

// Answers the window's boxes: questions by what Return answers (the default button) unless an
// answer is set, and records every text.
class AnsweringDialogs : public NS_Utilities::TUserDialogs {
public:
  QString saveFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
  QString openFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
  Button question(QWidget*, const QString&, const QString& text, bool, Button escape) override
  {
    questions << text;
    escapes << escape;
    defaults << Yes;
    if (whileAsking)
      whileAsking();
    return answer ? *answer : Yes;
  }
  Button confirmChange(QWidget*, const QString&, const QString& text) override
  {
    questions << text;
    escapes << No;
    defaults << No;
    if (whileAsking)
      whileAsking();
    return answer ? *answer : No;
  }
  void critical(QWidget*, const QString&, const QString& text) override { messages << text; }
  void warning(QWidget*, const QString&, const QString& text) override { messages << text; }

  std::optional<Button> answer;
  // Runs while a question is open (as a nested event loop would run other commands).
  std::function<void()> whileAsking;
  QStringList questions;
  QStringList messages;
  QList<Button> escapes;
  QList<Button> defaults;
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
    return d->isValidItem(unsigned(index)) ? QByteArray(d->getItemData(unsigned(index)), d->getItemSize(unsigned(index)))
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
