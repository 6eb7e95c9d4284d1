// The host lets its window go (its close box, File > Quit) from its own thread while the editor holds
// a changed library file: the page asks whether to save it while it still shows in the host's window,
// the question placed over the page, and takes the user's answer.
#include "LibraryOnThePage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST(QuestionOnTheWayOut, TheQuestionIsAskedOverThePageStillShownAndTakesTheAnswer)
{
  LibraryOnThePage editor;
  ASSERT_TRUE(editor.ready());
  ActivePage& page = *editor.page;
  Library* library = editor.library;
  QPointer<CLibraryList> files = editor.files();
  files->setDocumentDirty(true);
  QPointer<QMainWindow> wrapper = page.page()->mainWindow();
  ASSERT_TRUE(wrapper && wrapper->isVisible());

  bool asked = false;
  bool pageShown = false;
  bool overTheLibrary = false;
  QTimer watch;
  watch.setInterval(1);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || asked)
      return;
    asked = true;
    pageShown = wrapper && wrapper->isVisible();
    const QRect page(wrapper->mapToGlobal(QPoint(0, 0)), wrapper->size());
    overTheLibrary = library->isVisible() && page.contains(box->frameGeometry().center());
    // The user drops the change.
    for (QAbstractButton* button : box->buttons())
      if (box->buttonRole(button) == QMessageBox::NoRole)
        button->click();
  });
  watch.start();
  // The host's thread, as its window goes.
  std::atomic<bool> deactivated{false};
  std::thread hostThread([&] {
    page.page()->Deactivate();
    deactivated = true;
  });
  const bool ended = runUntil([&] { return deactivated.load(); });
  hostThread.join();
  watch.stop();
  EXPECT_TRUE(ended);
  EXPECT_TRUE(asked) << "the question came up";
  EXPECT_TRUE(pageShown) << "the question stood alone: the page was gone from the host's window";
  EXPECT_TRUE(overTheLibrary) << "the question is not placed over the page";
  EXPECT_TRUE(!files || !files->documentDirty()) << "answered No: the change is dropped";
  runUntil([] { return false; }, 0.05);
}
