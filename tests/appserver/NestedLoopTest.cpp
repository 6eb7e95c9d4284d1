// While a loop of the toolkit's own runs on the GUI thread (a modal window's, a popup menu's, a
// wait of the editor's), the host's main loop under it is still served: its timers fire, its queued
// events reach their handlers. A quit the host is asked for meanwhile answers every open popup and
// modal window as Escape would, one after the other, until the toolkit's loops have returned and the
// host's run ends on the quit.
#include "HostHandler.h"
#include "support/CloseOpenWindows.h"

#include "appserver/CAppServer.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

constexpr qint64 kBoundMs = 20000;

struct QuitRun {
  bool opened = false;  // the window came up before the quit was asked for
  bool returned = false;  // the code that opened it went on
  bool boundRanOut = false;  // the quit did not end it
};

// Runs the host's loop; once it runs, `open` runs from the toolkit (as a click would run it) and
// opens its windows. Once `isOpen` holds, the host is asked to quit from another thread, as a
// signal asks it.
QuitRun quitWhileOpen(const std::function<bool()>& isOpen, const std::function<void()>& open)
{
  QuitRun run;
  QElapsedTimer since;
  since.start();
  QTimer watch;
  watch.setInterval(1);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!run.opened && isOpen()) {
      run.opened = true;
      std::thread([] { QuitApplicationEventLoop(); }).join();
    }
    if (!run.boundRanOut && since.elapsed() > kBoundMs) {
      run.boundRanOut = true;
      closeOpenWindows();
      QuitApplicationEventLoop();
    }
  });
  watch.start();
  QTimer::singleShot(0, [&] {
    open();
    run.returned = true;
  });
  RunApplicationEventLoop();
  return run;
}

// A wait under a progress dialog that has not shown yet is under way.
bool g_waitingUnshown = false;

bool modalShown()
{
  QWidget* modal = QApplication::activeModalWidget();
  return modal && modal->isVisible();
}

::testing::AssertionResult endedByTheQuit(const QuitRun& run)
{
  if (!run.opened)
    return ::testing::AssertionFailure() << "the window did not come up";
  if (!run.returned)
    return ::testing::AssertionFailure() << "the code that opened it did not go on";
  if (run.boundRanOut)
    return ::testing::AssertionFailure() << "the quit did not answer it: closed after the bound";
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
    return ::testing::AssertionFailure() << "a window is still open";
  return ::testing::AssertionSuccess();
}

class NestedLoop : public ::testing::Test {
protected:
  void SetUp() override { HostHandler::instance().reset(); }
  void TearDown() override { HostHandler::instance().reset(); }
};

}  // namespace

TEST_F(NestedLoop, TheHostsLoopIsServedWhileAModalWindowIsOpen)
{
  QDialog dialog;
  int result = -1;
  // A timer of the host's loop and an event queued to it both come through while the dialog is up;
  // the timer accepts the dialog once the event has arrived.
  struct Seen {
    QDialog* dialog = nullptr;
    int fires = 0;
    bool event = false;
  } seen{&dialog};
  HostHandler::instance().onEvent = [&] {
    if (!HostHandler::instance().seenClasses.empty() &&
        HostHandler::instance().seenClasses.back() == kEventClassCommand)
      seen.event = true;
  };
  EventLoopTimerRef timer = nullptr;
  InstallEventLoopTimer(
      GetMainEventLoop(), 0.0, 0.001,
      [](EventLoopTimerRef, void* ud) {
        auto* s = static_cast<Seen*>(ud);
        ++s->fires;
        if (s->event && s->dialog->isVisible())
          s->dialog->accept();
      },
      &seen, &timer);
  QTimer::singleShot(0, [&] {
    EventRef event = nullptr;
    CreateEvent(kEventClassCommand, 1, &event);
    QTimer::singleShot(0, [event] {
      PostEventToQueue(GetMainEventQueue(), event, kEventPriorityStandard);
      ReleaseEvent(event);
    });
    result = dialog.exec();
    QuitApplicationEventLoop();
  });
  // Should the host's loop not be served, the bound closes the dialog.
  QTimer bound;
  bound.setSingleShot(true);
  QObject::connect(&bound, &QTimer::timeout, [&] { dialog.reject(); });
  bound.start(int(kBoundMs));
  RunApplicationEventLoop();
  RemoveEventLoopTimer(timer);
  EXPECT_TRUE(seen.event) << "the queued event reached the host's handler";
  EXPECT_EQ(result, int(QDialog::Accepted)) << "accepted by the host's timer, not by the bound";
  EXPECT_GT(seen.fires, 1);
}

TEST_F(NestedLoop, WithoutAQuitNothingIsAnswered)
{
  QMessageBox box(QMessageBox::Question, QStringLiteral("Box"), QStringLiteral("Stay?"),
                  QMessageBox::Yes | QMessageBox::No);
  struct Count {
    QMessageBox* box = nullptr;
    int fires = 0;
  } count{&box};
  // A hundred rounds of the host's loop with the box open; then the box is answered Yes.
  EventLoopTimerRef timer = nullptr;
  InstallEventLoopTimer(
      GetMainEventLoop(), 0.0, 0.001,
      [](EventLoopTimerRef, void* ud) {
        auto* c = static_cast<Count*>(ud);
        if (c->box->isVisible() && ++c->fires == 100)
          c->box->button(QMessageBox::Yes)->click();
      },
      &count, &timer);
  int result = -1;
  QTimer::singleShot(0, [&] {
    result = box.exec();
    QuitApplicationEventLoop();
  });
  // Should the host's loop not be served, the bound answers No.
  QTimer bound;
  bound.setSingleShot(true);
  QObject::connect(&bound, &QTimer::timeout, [&] { box.button(QMessageBox::No)->click(); });
  bound.start(int(kBoundMs));
  RunApplicationEventLoop();
  RemoveEventLoopTimer(timer);
  EXPECT_EQ(result, int(QMessageBox::Yes));
  EXPECT_EQ(count.fires, 100);
}

TEST_F(NestedLoop, AQuitAnswersEachKindOfWindowAsEscapeWould)
{
  struct Case {
    const char* what;
    std::function<bool()> isOpen;
    // Opens the window and answers whether it was answered as Escape answers it.
    std::function<bool()> openAndCheck;
  };
  const Case cases[] = {
      {"a message box with Ok", modalShown,
       [] {
         QMessageBox box(QMessageBox::Warning, QStringLiteral("Box"), QStringLiteral("Could not do it."),
                         QMessageBox::Ok);
         box.exec();
         return box.clickedButton() == box.button(QMessageBox::Ok);
       }},
      {"a question whose escape button is Cancel", modalShown,
       [] {
         QMessageBox box(QMessageBox::Question, QStringLiteral("Box"), QStringLiteral("Save?"), QMessageBox::NoButton);
         QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
         box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
         QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
         box.setDefaultButton(yes);
         box.setEscapeButton(cancel);
         box.exec();
         return box.clickedButton() == cancel;
       }},
      {"a question with Yes as default and No on Escape", modalShown,
       [] {
         QMessageBox box(QMessageBox::Question, QStringLiteral("Box"), QStringLiteral("Replace?"),
                         QMessageBox::NoButton);
         QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
         QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
         box.setDefaultButton(yes);
         box.setEscapeButton(no);
         box.exec();
         return box.clickedButton() == no;
       }},
      {"a dialog", modalShown,
       [] {
         QDialog dialog;
         return dialog.exec() == QDialog::Rejected;
       }},
      {"a file dialog", modalShown,
       [] {
         QFileDialog dialog(nullptr, QStringLiteral("Choose a document to load"));
         dialog.setOption(QFileDialog::DontUseNativeDialog);
         return dialog.exec() == QDialog::Rejected;
       }},
      {"a progress dialog waited on", modalShown,
       [] {
         QProgressDialog progress(QStringLiteral("Fetching..."), QStringLiteral("Cancel"), 0, 100);
         progress.setWindowModality(Qt::ApplicationModal);
         progress.setMinimumDuration(0);
         bool cancelled = false;
         QEventLoop wait;
         QObject::connect(&progress, &QProgressDialog::canceled, &wait, [&] {
           cancelled = true;
           wait.quit();
         });
         progress.setValue(1);
         progress.show();
         wait.exec();
         return cancelled;
       }},
      {"a progress dialog waited on before it shows", [] { return g_waitingUnshown; },
       [] {
         QProgressDialog progress(QStringLiteral("Fetching..."), QStringLiteral("Cancel"), 0, 100);
         progress.setWindowModality(Qt::ApplicationModal);
         progress.setMinimumDuration(3600 * 1000);
         bool cancelled = false;
         QEventLoop wait;
         QObject::connect(&progress, &QProgressDialog::canceled, &wait, [&] {
           cancelled = true;
           wait.quit();
         });
         progress.setValue(0);
         // Nothing shows to be closed once the bound has run out: the wait ends by itself.
         QTimer::singleShot(int(kBoundMs), &wait, &QEventLoop::quit);
         g_waitingUnshown = true;
         wait.exec();
         g_waitingUnshown = false;
         return cancelled;
       }},
      {"a popup menu", [] { return QApplication::activePopupWidget() != nullptr; },
       [] {
         QMenu menu;
         menu.addAction(QStringLiteral("Copy"));
         return menu.exec(QPoint(20, 20)) == nullptr;
       }},
      {"the list of a combo box in a dialog", [] { return QApplication::activePopupWidget() != nullptr; },
       [] {
         QDialog dialog;
         auto* combo = new QComboBox(&dialog);
         combo->addItems({QStringLiteral("Red"), QStringLiteral("Green")});
         QTimer::singleShot(0, combo, [combo] { combo->showPopup(); });
         return dialog.exec() == QDialog::Rejected && combo->currentIndex() == 0;
       }},
      {"a box over a dialog", [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
       [] {
         QDialog dialog;
         bool boxAnswered = false;
         QTimer::singleShot(0, &dialog, [&] {
           QMessageBox box(QMessageBox::Warning, QStringLiteral("Box"), QStringLiteral("Over the dialog."),
                           QMessageBox::Ok, &dialog);
           box.exec();
           boxAnswered = box.clickedButton() == box.button(QMessageBox::Ok);
         });
         return dialog.exec() == QDialog::Rejected && boxAnswered;
       }},
      {"a box opened once the first is answered", modalShown,
       [] {
         QMessageBox first(QMessageBox::Warning, QStringLiteral("Box"), QStringLiteral("First."), QMessageBox::Ok);
         first.exec();
         QMessageBox second(QMessageBox::Question, QStringLiteral("Box"), QStringLiteral("Second?"),
                            QMessageBox::Yes | QMessageBox::No);
         second.setEscapeButton(QMessageBox::No);
         second.exec();
         return first.clickedButton() == first.button(QMessageBox::Ok) &&
                second.clickedButton() == second.button(QMessageBox::No);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool answered = false;
    const QuitRun run = quitWhileOpen(c.isOpen, [&] { answered = c.openAndCheck(); });
    EXPECT_TRUE(endedByTheQuit(run));
    EXPECT_TRUE(answered) << "answered as Escape answers it";
  }
}

// A box may come up before the host's loop runs (while the host loads its session): a quit asked for
// then answers it too, and the host's run, once it starts, ends on that quit at once.
TEST_F(NestedLoop, AQuitBeforeTheHostsLoopRunsAnswersTheBoxAndEndsTheRunOnceItStarts)
{
  QElapsedTimer since;
  since.start();
  bool asked = false;
  bool boundRanOut = false;
  QTimer watch;
  watch.setInterval(1);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!asked && modalShown()) {
      asked = true;
      std::thread([] { QuitApplicationEventLoop(); }).join();
    }
    if (!boundRanOut && since.elapsed() > kBoundMs) {
      boundRanOut = true;
      closeOpenWindows();
    }
  });
  watch.start();
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Box"), QStringLiteral("Could not open it."), QMessageBox::Ok);
  box.exec();
  watch.stop();
  EXPECT_TRUE(asked);
  EXPECT_FALSE(boundRanOut);
  EXPECT_EQ(box.clickedButton(), box.button(QMessageBox::Ok));
  // The quit waits for the run.
  EventLoopTimerRef bound = nullptr;
  InstallEventLoopTimer(
      GetMainEventLoop(), double(kBoundMs) / 1000.0, 0.0,
      [](EventLoopTimerRef, void* ud) {
        *static_cast<bool*>(ud) = true;
        QuitApplicationEventLoop();
      },
      &boundRanOut, &bound);
  EXPECT_EQ(RunCurrentEventLoop(kEventDurationForever), eventLoopQuitErr);
  EXPECT_FALSE(boundRanOut) << "ended on the quit asked for while the box was open";
  RemoveEventLoopTimer(bound);
}
