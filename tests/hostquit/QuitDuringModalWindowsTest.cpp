// The stand-in host quits while the editor shows any of its modal windows: by SIGTERM, by SIGINT, by
// File > Quit and by its window's close. The window is answered as Escape answers it, the code that
// opened it goes on, the host's loop ends, and the session is then saved as at every quit.
#include "online/OnlineFixtures.h"
#include "support/CloseOpenWindows.h"
#include "support/HostQuitKinds.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/values/ServerValues.h"
#include "SessionBytes.h"
#include "SysExPacer.h"
#include "THostLoop.h"
#include "Widgets/CLibraryList/CLibraryList.h"
#include "Widgets/CLibraryList/CLibraryPanel.h"
#include "Widgets/COnOffButton.h"
#include "appserver/ModalWindows.h"
#include "forms/CColComboBox.h"
#include "forms/ChannelStrip.h"
#include "forms/Library.h"
#include "support/ActivePage.h"
#include "support/HostWithSimulator.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <thread>

#include <unistd.h>

namespace {

constexpr qint64 kBoundMs = 60000;

using QuitKind = HostQuitKind;

// One modal window of the editor: how it is opened (as a click opens it, from the GUI thread's
// delivery), how it is seen to be up, and what its escape answer leaves behind. A popup shown
// without a loop of its own (the lists of combo boxes, the menus of the menu bar) holds nothing up:
// the host quits past it, and it goes with the page.
struct ModalWindow {
  const char* what;
  std::function<void()> open;
  std::function<bool()> isUp;
  std::function<::testing::AssertionResult()> afterEscape;
  bool holdsALoop = true;
};

template <class Window>
bool modalUp()
{
  auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
  return window && window->isVisible();
}

bool popupUp()
{
  return QApplication::activePopupWidget() != nullptr;
}

::testing::AssertionResult nothingLeft()
{
  return ::testing::AssertionSuccess();
}

class QuitDuringModalWindows : public ::testing::TestWithParam<QuitKind> {
protected:
  static void SetUpTestSuite()
  {
    // At the wire rate of a real cable, so that a synchronisation lasts long enough for its progress
    // dialog to show.
    s_host = new HostWithSimulator(50, nullptr, SysExPacer::kDinBytesPerSecond);
    s_page = new ActivePage(*s_host);
  }
  static void TearDownTestSuite()
  {
    // The rest of the host's quit: the page goes, then the plug-in.
    delete s_page;
    s_page = nullptr;
    delete s_host;
    s_host = nullptr;
  }
  void SetUp() override
  {
    ASSERT_TRUE(s_host->connected());
    ASSERT_TRUE(s_page->activated());
    ASSERT_TRUE(runUntil([] { return s_host->server()->isOnlineState(); }));
  }

  static TMemAPIBasic& server() { return *s_host->server(); }

  // The Library window, opened once and kept.
  static Library* library()
  {
    if (!s_library)
      s_library = qobject_cast<Library*>(server().open_any_editor(TMemAPIBasic::kEditorEffectLibrary, nullptr, 0));
    return s_library;
  }
  static CLibraryList* libraryFiles() { return library()->librarypanel_left->libList(); }

  static QAction* fileQuit()
  {
    QWidget* window = server().mainWidget()->window();
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
      for (QAction* entry : bar->actions())
        if (entry->menu() && entry->text() == QStringLiteral("&File"))
          for (QAction* item : entry->menu()->actions())
            if (item->text() == QStringLiteral("&Quit"))
              return item;
    return nullptr;
  }

  static void askToQuit(QuitKind kind)
  {
    switch (kind) {
    case QuitKind::Terminate:
    case QuitKind::Interrupt: {
      const int sig = kind == QuitKind::Terminate ? SIGTERM : SIGINT;
      // To the process, as from a terminal or a session manager.
      std::thread([sig] { ::kill(::getpid(), sig); }).join();
      break;
    }
    case QuitKind::FileQuit:
      if (QAction* quit = fileQuit())
        quit->trigger();
      break;
    case QuitKind::WindowClose:
      THostLoop::postWindowClosed(reinterpret_cast<void*>(s_page->window()));
      break;
    }
  }

  struct Run {
    bool up = false;  // the window came up before the quit was asked for
    bool returned = false;  // the code that opened it went on
    bool boundRanOut = false;  // the quit did not end it
    int code = -1;  // the host loop's exit code
    std::string seen;  // the class of the window that was up
  };

  // Runs the host's loop, opens the window from within it and, once it is up, asks the host to quit.
  static Run quitWhileUp(const ModalWindow& window, QuitKind kind)
  {
    Run run;
    THostLoop loop;
    QElapsedTimer since;
    since.start();
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (!run.up && window.isUp()) {
        run.up = true;
        QWidget* up =
            QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
        run.seen = up ? up->metaObject()->className() : "";
        askToQuit(kind);
      }
      if (!run.boundRanOut && since.elapsed() > kBoundMs) {
        run.boundRanOut = true;
        closeOpenWindows();
        THostLoop::requestQuit();
      }
    });
    watch.start();
    QTimer::singleShot(0, [&] {
      window.open();
      run.returned = true;
    });
    run.code = loop.run();
    return run;
  }

  // The session as the host saves it at quit.
  static QByteArray savedSession()
  {
    QByteArray bytes;
    return SUCCEEDED(saveSessionBytes(s_host->outer(), &bytes)) ? bytes : QByteArray();
  }

  static std::vector<ModalWindow> modalWindows();

  // A fetch from the device of entries of 600 bytes: some 220 ms each on the wire.
  static void fetchEntries()
  {
    auto* selection = new TMemAPIBasic::LibrarySelection;
    for (int entry = 123; entry < 135; ++entry) {
      s_host->device().setBulkImage('E', entry - 1, QByteArray(600, char(entry)));
      (*selection)[QChar('E')][entry] = true;
    }
    server().spawnSyncJob(false, true, selection);
  }
  static ::testing::AssertionResult synchronisationEnded()
  {
    return server().bulkTaskRunning() ? ::testing::AssertionFailure() << "the synchronisation still runs"
                                      : ::testing::AssertionSuccess();
  }

  static HostWithSimulator* s_host;
  static ActivePage* s_page;
  static QPointer<Library> s_library;
};

HostWithSimulator* QuitDuringModalWindows::s_host = nullptr;
ActivePage* QuitDuringModalWindows::s_page = nullptr;
QPointer<Library> QuitDuringModalWindows::s_library;

// Every modal window the editor shows, opened as the user opens it.
std::vector<ModalWindow> QuitDuringModalWindows::modalWindows()
{
  const QString missing = QStringLiteral("/nonexistent/folder/studio.VKQ");
  return {
      {"the About box", [] { server().doAbout(); }, [] { return modalUp<QDialog>(); }, nothingLeft},
      {"System Setup", [] { server().askUser2systemSetup(); }, [] { return modalUp<QDialog>(); }, nothingLeft},
      {"Tovra Setup", [] { server().askUser2consoleSetup(); }, [] { return modalUp<QDialog>(); }, nothingLeft},
      {"the synchronisation prompt", [] { server().askUser2sync(); }, [] { return modalUp<QDialog>(); },
       [] {
         return server().bulkTaskRunning() ? ::testing::AssertionFailure() << "a synchronisation was started"
                                           : ::testing::AssertionSuccess();
       }},
      {"the pairing dialog", [] { server().doPairingDialog(4, server().mainWidget()); },
       [] { return modalUp<QDialog>(); }, nothingLeft},
      {"the box of a library file that could not be read", [missing] { library()->openLibraryFile(missing); },
       [] { return modalUp<QMessageBox>(); },
       [] {
         return libraryFiles()->fileName().isEmpty() ? ::testing::AssertionSuccess()
                                                     : ::testing::AssertionFailure() << "the refused file was taken";
       }},
      {"the question whether to save the changed library file",
       [] {
         libraryFiles()->setDocumentDirty(true);
         library()->cOnOffButton22->click();
       },
       [] { return modalUp<QMessageBox>(); },
       [] {
         // Cancel: the changed file stays as it was, neither saved nor dropped.
         const bool kept = libraryFiles()->documentDirty();
         libraryFiles()->setDocumentDirty(false);
         return kept ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "the change was dropped";
       }},
      {"the file dialog of Open", [] { library()->cOnOffButton21->click(); }, [] { return modalUp<QFileDialog>(); },
       [] {
         return libraryFiles()->fileName().isEmpty() ? ::testing::AssertionSuccess()
                                                     : ::testing::AssertionFailure() << "a file was opened";
       }},
      {"the file dialog of Save As", [] { library()->cOnOffButton24->click(); }, [] { return modalUp<QFileDialog>(); },
       [] {
         return libraryFiles()->documentSaved() ? ::testing::AssertionFailure() << "the library was saved"
                                                : ::testing::AssertionSuccess();
       }},
      {"the progress dialog of a synchronisation", fetchEntries, [] { return modalUp<QProgressDialog>(); },
       synchronisationEnded},
      // Its dialog shows only once the synchronisation has run for a moment.
      {"a synchronisation before its progress dialog shows", fetchEntries,
       [] { return server().bulkTaskRunning() && !modalUp<QProgressDialog>(); }, synchronisationEnded},
      {"the colour box of the Library window", [] { library()->colorCombo()->showPopup(); }, popupUp, nothingLeft,
       false},
      {"a menu of the menu bar",
       [] {
         for (QMenuBar* bar : server().mainWidget()->window()->findChildren<QMenuBar*>())
           for (QAction* entry : bar->actions())
             if (entry->menu() && entry->text() == QStringLiteral("&File"))
               entry->menu()->popup(server().mainWidget()->mapToGlobal(QPoint(20, 20)));
       },
       popupUp, nothingLeft, false},
      {"the context menu of a console channel",
       [] {
         server().editor_mixer();
         const QList<ChannelStrip*> strips = server().mainWidget()->findChildren<ChannelStrip*>();
         if (strips.isEmpty())
           return;
         ChannelStrip* strip = strips.first();
         QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), strip->mapToGlobal(QPoint(2, 2)));
         server().doEventFilter(strip, &click, 0);
       },
       popupUp, nothingLeft},
      {"a warning box of the editor",
       [] {
         NS_Utilities::userDialogs().warning(server().mainWidget(), server().componentName(),
                                             QStringLiteral("Not Available in Compare Mode!"));
       },
       [] { return modalUp<QMessageBox>(); }, nothingLeft},
  };
}

}  // namespace

TEST_P(QuitDuringModalWindows, TheWindowIsAnsweredAsEscapeAnswersItAndTheHostQuits)
{
  const QuitKind kind = GetParam();
  if (kind == QuitKind::FileQuit) {
    ASSERT_NE(fileQuit(), nullptr) << "the host's File > Quit";
  }
  for (const ModalWindow& window : modalWindows()) {
    SCOPED_TRACE(std::string(window.what) + ", " + nameOf(kind));
    const Run run = quitWhileUp(window, kind);
    SCOPED_TRACE("up: " + run.seen);
    EXPECT_TRUE(run.up) << "the window came up";
    EXPECT_TRUE(run.returned) << "the code that opened it went on";
    EXPECT_FALSE(run.boundRanOut) << "the quit was not carried out: the window was closed after the bound";
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal window is left open";
    if (!window.holdsALoop)
      NS_ModalWindows::closePopups();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a popup is left open";
    EXPECT_TRUE(window.afterEscape());
    // The host saves the session once its loop has ended.
    EXPECT_GT(savedSession().size(), 100) << "the session was saved";
    // What a closed window left to the GUI thread's delivery, before the next one opens.
    runUntil([] { return false; }, 0.05);
  }
}

INSTANTIATE_TEST_SUITE_P(EachQuit, QuitDuringModalWindows,
                         ::testing::Values(QuitKind::Terminate, QuitKind::Interrupt, QuitKind::FileQuit,
                                           QuitKind::WindowClose),
                         [](const ::testing::TestParamInfo<QuitKind>& info) {
                           switch (info.param) {
                           case QuitKind::Terminate:
                             return std::string("Sigterm");
                           case QuitKind::Interrupt:
                             return std::string("Sigint");
                           case QuitKind::FileQuit:
                             return std::string("FileQuit");
                           case QuitKind::WindowClose:
                             return std::string("WindowClose");
                           }
                           return std::string();
                         });

namespace {

// The host's way out: it closes the page, and the page its windows. A changed library file asks
// whether to save it. After a quit by signal the question is answered as Escape answers it (Cancel:
// the file is neither saved nor dropped) and the host goes on to end; after the window's close it
// waits for the user, who answers it here.
class QuitOnTheWayOut : public QuitDuringModalWindows {};

}  // namespace

TEST_F(QuitOnTheWayOut, AQuestionOnTheWayOutIsAnsweredAfterASignalAndAskedAfterTheWindowsClose)
{
  for (const QuitKind kind : {QuitKind::Terminate, QuitKind::WindowClose}) {
    SCOPED_TRACE(nameOf(kind));
    THostLoop loop;
    QTimer::singleShot(0, [kind] { askToQuit(kind); });
    EXPECT_EQ(loop.run(), 0);
    loop.holdQuit(true);

    bool asked = false;
    bool boundRanOut = false;
    QElapsedTimer since;
    since.start();
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box && box->isVisible() && !asked) {
        asked = true;
        // The user answers (after a quit by signal nobody should have to): No drops the change.
        if (kind == QuitKind::WindowClose)
          for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::NoRole)
              button->click();
      }
      if (!boundRanOut && since.elapsed() > kBoundMs) {
        boundRanOut = true;
        closeOpenWindows();
      }
    });
    watch.start();
    QPointer<CLibraryList> files = libraryFiles();
    files->setDocumentDirty(true);
    // As the page closes its windows when the host closes it.
    server().closeAllEditors();
    watch.stop();
    EXPECT_TRUE(asked) << "the question came up";
    EXPECT_FALSE(boundRanOut) << "the question was not answered";
    if (kind == QuitKind::Terminate) {
      EXPECT_TRUE(!files || files->documentDirty()) << "answered Cancel: the change is neither saved nor dropped";
      // What the host's end takes with it.
      EXPECT_EQ(RunCurrentEventLoop(kEventDurationNoWait), eventLoopQuitErr) << "the quit was held";
    }
    if (files)
      files->setDocumentDirty(false);
  }
}
