// The editor's boxes on an X display, online with the device simulator, its page embedded in the
// host's window, under a window manager (openbox) and without one: a question asked from an editor
// window (the surround mode's, the library store's) opens over the window the user acted in, its
// child on the display (transient for the host's window), above it, centred on it and with the
// keyboard, and a key typed there answers it; a failed synchronisation's box stands beside its
// progress dialog, which stays on screen with the words of where the job stopped, wherever it
// stopped, and is the host's window's child too.
#include "online/OnlineFixtures.h"

#include "KernelLayer/accessors/LibraryInfo.h"
#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/document/SystemPreferences.h"
#include "KernelLayer/sync/PrivateIMPClientProgressHandler.h"
#include "KernelLayer/sync/SyncResultCodes.h"
#include "Widgets/CLibraryList/CLibraryList.h"
#include "Widgets/CLibraryList/CLibraryPanel.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CPopup.h"
#include "Widgets/CPopupItem.h"
#include "Widgets/CPopupLabel.h"
#include "forms/Library.h"
#include "support/ActivePage.h"
#include "support/HostWithSimulator.h"
#include "x11/DisplayWindows.h"
#include "x11/WindowManagerOnDisplay.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace EditorBoxes {

namespace WM = WindowManagerOnDisplay;

// How long a box may take to come up and settle where it goes, and a closed one to go.
constexpr qint64 kBoxBoundMs = 30000;
// The largest room a box leaves between itself and the progress dialog it stands beside.
constexpr int kBesideGap = 24;
// The device's replies while a synchronisation's stage is watched: the wait a silent device gets
// before the job gives up (the progress dialog shows after two thirds of a second).
constexpr int kReplyWaitMs = 4000;

std::string text(const XRectangle& r)
{
  return std::to_string(r.width) + "x" + std::to_string(r.height) + "+" + std::to_string(r.x) + "+" +
         std::to_string(r.y);
}

// The window's place with what the window manager framed it in (the window itself without one).
XRectangle framed(Display* display, Window window)
{
  const std::vector<Window> path = WM::pathToTop(display, window);
  if (path.empty())
    return XRectangle{};
  Window root = 0;
  int x = 0, y = 0;
  unsigned int width = 0, height = 0, border = 0, depth = 0;
  if (!XGetGeometry(display, path.back(), &root, &x, &y, &width, &height, &border, &depth))
    return XRectangle{};
  return XRectangle{short(x), short(y), static_cast<unsigned short>(width + 2 * border),
                    static_cast<unsigned short>(height + 2 * border)};
}

bool overlap(const XRectangle& a, const XRectangle& b)
{
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The room between two rectangles that do not overlap, along the side they face.
int gapBetween(const XRectangle& a, const XRectangle& b)
{
  const int horizontal = std::max(b.x - (a.x + a.width), a.x - (b.x + b.width));
  const int vertical = std::max(b.y - (a.y + a.height), a.y - (b.y + b.height));
  return std::max(horizontal, vertical);
}

// What the display showed of a box while it was up.
struct Seen {
  bool up = false;
  bool child = false;  // transient for the host's window
  bool above = false;  // stacked above the host's window
  bool focused = false;  // holds the keyboard
  bool placed = false;  // centred on the window, or beside the progress dialog
  bool closedByKey = false;  // went once its key (Return, or Escape) was typed where the keyboard is
  std::string place;  // where the box and its window stood, for a failure's message
  QString boxText;
  QString detail;  // the box's words under its text
  bool all() const { return up && child && above && focused && placed; }
};

// The editor page in the host's window on the test's display, online with the simulator.
class OnDisplay {
public:
  // pacedBytesPerSecond: the simulator's cable at that rate (0: at once).
  OnDisplay(Display* display, int pacedBytesPerSecond) : m_display(display), m_host(50, nullptr, pacedBytesPerSecond)
  {
    if (!m_host.connected())
      return;
    m_page.emplace(m_host);
    if (!m_page->activated())
      return;
    // On screen with the keys, as the host shows it.
    ShowWindow(m_page->window());
    SetUserFocusWindow(m_page->window());
    m_ready = runUntil([&] { return server().isOnlineState(); }) &&
              runUntil([&] { return m_windows.holdsMapped(hostWindow()); });
  }

  bool ready() const { return m_ready; }
  TMemAPI& server() const { return *m_host.server(); }
  HostWithSimulator& host() { return m_host; }
  Window hostWindow() const { return Window(m_page->window()); }
  const DisplayWindows& windows() const { return m_windows; }

  // Runs the command, which shows a box whose text holds `words` (or a dialog whose caption holds
  // them) and returns once it is closed;
  // meanwhile `tick` runs every millisecond. The box is looked at until it stands as it should
  // (`placed` says where), then the key is typed where the keyboard is. A box that does not go is
  // rejected.
  Seen whileBoxUp(const QString& words, const std::function<void()>& command,
                  const std::function<bool(Window box, std::string* place)>& placed,
                  const std::function<void()>& tick = {}, KeySym key = XK_Return)
  {
    Seen seen;
    QTimer watch;
    watch.setInterval(1);
    QElapsedTimer sinceUp;
    bool typed = false;
    QElapsedTimer sinceTyped;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (tick)
        tick();
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      auto* message = qobject_cast<QMessageBox*>(box);
      if (!box || !(message ? message->text() : box->windowTitle()).contains(words) || !box->windowHandle() ||
          !box->windowHandle()->isExposed())
        return;
      const Window w = Window(box->winId());
      if (!seen.up) {
        seen.up = true;
        seen.boxText = message ? message->text() : box->windowTitle();
        seen.detail = message ? message->informativeText() : QString();
        sinceUp.start();
      }
      if (typed) {
        if (sinceTyped.elapsed() > kBoxBoundMs)
          box->reject();
        return;
      }
      seen.child = m_windows.transientFor(w) == hostWindow();
      seen.above = WM::stackedAbove(m_display, w, hostWindow());
      seen.focused = WM::holdsFocus(m_display, w);
      seen.placed = placed(w, &seen.place);
      if (!seen.all() && sinceUp.elapsed() < kBoxBoundMs)
        return;
      if (seen.focused) {
        Window focus = None;
        int revert = 0;
        XGetInputFocus(m_display, &focus, &revert);
        m_windows.type(focus, key, 0);
        typed = true;
        sinceTyped.start();
      } else {
        box->reject();
      }
    });
    watch.start();
    command();
    watch.stop();
    seen.closedByKey = typed && sinceTyped.elapsed() <= kBoxBoundMs;
    return seen;
  }

  // Whether the box is centred on the host's window (the page fills it).
  bool centred(Window box, std::string* place) const
  {
    const XRectangle b = m_windows.onScreen(box), h = m_windows.onScreen(hostWindow());
    const int dx = (b.x + b.width / 2) - (h.x + h.width / 2), dy = (b.y + b.height / 2) - (h.y + h.height / 2);
    *place = "box " + text(b) + ", host window " + text(h);
    return b.width > 0 && std::abs(dx) <= 2 && std::abs(dy) <= 2;
  }

private:
  Display* m_display;
  HostWithSimulator m_host;
  std::optional<ActivePage> m_page;
  DisplayWindows m_windows;
  bool m_ready = false;
};

// The cases run on a display without a window manager and under openbox.
class EditorBoxesOnDisplay : public ::testing::TestWithParam<bool> {
protected:
  void SetUp() override
  {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "this test runs on an X display";
    m_display = XOpenDisplay(nullptr);
    ASSERT_NE(m_display, nullptr);
    ASSERT_FALSE(WM::managed(m_display)) << "the test's display runs no window manager of its own";
    if (GetParam()) {
      m_manager = std::make_unique<WM::Openbox>(m_display);
      ASSERT_TRUE(m_manager->running()) << "openbox did not come up\n" << m_manager->output().constData();
    }
  }
  void TearDown() override
  {
    m_manager.reset();
    if (m_display)
      XCloseDisplay(m_display);
  }

  Display* m_display = nullptr;
  std::unique_ptr<WM::Openbox> m_manager;
};

::testing::AssertionResult overItsWindow(const Seen& seen, const char* what)
{
  if (!seen.up)
    return ::testing::AssertionFailure() << what << " did not come up";
  ::testing::AssertionResult result = ::testing::AssertionSuccess();
  std::string faults;
  if (!seen.child)
    faults += "; it is not the host window's child (transient for it)";
  if (!seen.above)
    faults += "; it is not stacked above the host window";
  if (!seen.placed)
    faults += "; it does not stand where it should: " + seen.place;
  if (!seen.focused)
    faults += "; it does not have the keyboard";
  else if (!seen.closedByKey)
    faults += "; its key typed where the keyboard is did not close it";
  if (faults.empty())
    return result;
  return ::testing::AssertionFailure() << what << faults;
}

TEST_P(EditorBoxesOnDisplay, TheSurroundModesQuestionOpensOverItsWindowWithTheKeys)
{
  OnDisplay editor(m_display, 0);
  ASSERT_TRUE(editor.ready());
  QWidget* window = editor.server().editor_surround_helper(-1);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(runUntil([&] { return window->isVisible(); }));
  auto* mode = window->findChild<CPopup*>(QStringLiteral("se_stereo_mode_popup"));
  ASSERT_NE(mode, nullptr);
  // A press on the mode opens its grid of choices; a click on another mode asks the question.
  QWindow* handle = mode->window()->windowHandle();
  ASSERT_NE(handle, nullptr);
  const QPoint at = mode->mapTo(mode->window(), mode->rect().center());
  QTest::mousePress(handle, Qt::LeftButton, {}, at);
  QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
  CPopupItem* grid = nullptr;
  ASSERT_TRUE(runUntil([&] {
    grid = qobject_cast<CPopupItem*>(QApplication::activePopupWidget());
    return grid && grid->windowHandle() && grid->windowHandle()->isExposed();
  })) << "the press opened no grid of choices";
  CPopupLabel* other = nullptr;
  for (CPopupLabel* cell : grid->cells())
    if (!other && cell->isVisible() && cell->isEnabled() && grid->textToNo(cell->text()) != mode->currentSelection())
      other = cell;
  ASSERT_NE(other, nullptr) << "the grid offers no other mode";
  const int before = mode->currentSelection();
  const Seen seen = editor.whileBoxUp(
      QStringLiteral("Change Surround Mode?"), [&] { QTest::mouseClick(other, Qt::LeftButton); },
      [&](Window box, std::string* place) { return editor.centred(box, place); });
  EXPECT_TRUE(overItsWindow(seen, "the surround mode's question"));
  // Return answers No, the question's default: the mode stays.
  EXPECT_EQ(mode->currentSelection(), before);
}

TEST_P(EditorBoxesOnDisplay, TheLibraryStoresQuestionOpensOverItsWindowWithTheKeys)
{
  OnDisplay editor(m_display, 0);
  ASSERT_TRUE(editor.ready());
  editor.server().prefs().setProperty(kPref_ConfirmLibraryStore, 1);
  QWidget* window = editor.server().open_any_editor(TMemAPIBasic::kEditorEffectLibrary, nullptr, 0);
  ASSERT_NE(window, nullptr);
  auto* library = qobject_cast<Library*>(window);
  if (!library)
    library = window->findChild<Library*>();
  ASSERT_NE(library, nullptr);
  ASSERT_TRUE(runUntil([&] { return library->isVisible(); }));
  CLibraryList* list = library->librarypanel_left->libList();
  QApplication::setActiveWindow(list->window());
  list->setFocus();
  ASSERT_TRUE(runUntil([&] { return list->hasFocus(); })) << "the library's file list took no focus";
  list->clearSelection();
  list->item(2)->setSelected(true);
  const Seen seen = editor.whileBoxUp(
      QStringLiteral("Storing. - Are you sure ?"), [&] { QTest::mouseClick(library->store_button, Qt::LeftButton); },
      [&](Window box, std::string* place) { return editor.centred(box, place); }, {}, XK_Escape);
  EXPECT_TRUE(overItsWindow(seen, "the library's store question"));
  // Escape answers No: nothing is stored into the file, which has no change to ask about at the end.
}

// Boxes and the file dialog that a command shows with no parent, or with a parent whose window is
// no longer on screen (a grid of choices closed before its question), open over the window the
// user acts in all the same.
TEST_P(EditorBoxesOnDisplay, ABoxWithoutAWindowOfItsOwnOpensOverTheWindowTheUserActsIn)
{
  OnDisplay editor(m_display, 0);
  ASSERT_TRUE(editor.ready());
  const QString caption = editor.server().componentName();
  NS_Utilities::TUserDialogs& dialogs = NS_Utilities::userDialogs();
  const auto centred = [&](Window box, std::string* place) { return editor.centred(box, place); };
  EXPECT_TRUE(overItsWindow(
      editor.whileBoxUp(
          QStringLiteral("Not Available in Compare Mode!"),
          [&] { dialogs.warning(nullptr, caption, QStringLiteral("Not Available in Compare Mode!")); }, centred),
      "a box without a parent"));
  {
    // A popup of the page that has closed.
    QWidget closed(editor.server().mainWidget(), Qt::Popup);
    EXPECT_TRUE(overItsWindow(
        editor.whileBoxUp(
            QStringLiteral("Modifying patch."),
            [&] { dialogs.confirmChange(&closed, caption, QStringLiteral("Modifying patch.\nAre you sure?")); },
            centred),
        "a question whose parent's window is not on screen"));
  }
  QString filter;
  EXPECT_TRUE(overItsWindow(editor.whileBoxUp(
                                QStringLiteral("Open Library File"),
                                [&] {
                                  dialogs.openFileName(QDir::tempPath(), QStringLiteral("Lib Files (*.VKQ)"),
                                                       QStringLiteral("Open Library File"), &filter);
                                },
                                centred, {}, XK_Escape),
                            "the file dialog"));
}

// Without a window manager, a box whose keys another client of the display takes while it stands
// (as the host does when it hands its window's keys on late) takes them back.
TEST_P(EditorBoxesOnDisplay, ABoxTakesBackTheKeysAnotherClientTookWhileItStands)
{
  if (GetParam())
    GTEST_SKIP() << "under a window manager the manager gives the keys";
  OnDisplay editor(m_display, 0);
  ASSERT_TRUE(editor.ready());
  const QString caption = editor.server().componentName();
  bool taken = false;
  const Seen seen = editor.whileBoxUp(
      QStringLiteral("Not Available in Compare Mode!"),
      [&] { NS_Utilities::userDialogs().warning(nullptr, caption, QStringLiteral("Not Available in Compare Mode!")); },
      [&](Window box, std::string* place) {
        // Once the box holds the keys, another client gives them to the host window.
        if (!taken && WM::holdsFocus(m_display, box)) {
          XSetInputFocus(m_display, editor.hostWindow(), RevertToParent, CurrentTime);
          XSync(m_display, False);
          taken = true;
          return false;
        }
        return taken && editor.centred(box, place);
      });
  EXPECT_TRUE(taken) << "the box never held the keys for another client to take";
  EXPECT_TRUE(overItsWindow(seen, "a box whose keys another client took"));
}

// Where a synchronisation from the device is made to stop: the device falls silent once the job's
// progress names the stage.
struct Stage {
  const char* what;
  const char* label;  // how the progress names the stage
};

const Stage kStages[] = {
    {"the prologue", "Configuring Tovra4000: Prologue"},
    {"the setup memory", "Setup Memory"},
    {"the effect library", "Effect Library"},
};

TEST_P(EditorBoxesOnDisplay, AFailedSynchronisationsBoxStandsBesideItsProgressDialogWhereverItStopped)
{
  // A cable at about a MIDI cable's speed: each stage lasts long enough to be seen.
  OnDisplay editor(m_display, 3000);
  ASSERT_TRUE(editor.ready());
  TMemAPI& server = editor.server();
  server.setParamReplyTimeout(kReplyWaitMs);
  for (TLibraryInfo* info : std::as_const(server.libMapper(false)))
    info->setTimeout(kReplyWaitMs);
  for (const Stage& stage : kStages) {
    SCOPED_TRACE(stage.what);
    editor.host().setCableFaults(QString());
    ASSERT_TRUE(runUntil([&] { return server.isOnlineState(); }));
    const QString label = QString::fromLatin1(stage.label);
    bool silenced = false;
    QPointer<PrivateIMPClientProgressHandler> progress;
    const auto tick = [&] {
      if (!progress)
        for (QWidget* top : QApplication::topLevelWidgets())
          if (auto* dialog = qobject_cast<PrivateIMPClientProgressHandler*>(top))
            progress = dialog;
      if (!silenced && progress && progress->shownLabel().startsWith(label)) {
        silenced = true;
        editor.host().setCableFaults(QStringLiteral("silence=1,silence-ms=60000"));
      }
    };
    const auto beside = [&](Window box, std::string* place) {
      if (!progress || !progress->isVisible() || !progress->windowHandle()) {
        *place = "the progress dialog is not on screen";
        return false;
      }
      const Window dialog = Window(progress->winId());
      const XRectangle b = framed(m_display, box), d = framed(m_display, dialog);
      const int screenWidth = DisplayWidth(m_display, DefaultScreen(m_display));
      const int screenHeight = DisplayHeight(m_display, DefaultScreen(m_display));
      *place = "box " + text(b) + ", progress dialog " + text(d);
      return b.width > 0 && d.width > 0 && !overlap(b, d) && gapBetween(b, d) <= kBesideGap && b.x >= 0 && b.y >= 0 &&
             b.x + b.width <= screenWidth && b.y + b.height <= screenHeight &&
             editor.windows().transientFor(dialog) == editor.hostWindow();
    };
    HRESULT result = S_OK;
    const Seen seen = editor.whileBoxUp(
        QStringLiteral("Synchronization failed."),
        [&] {
          result = server.spawnSyncJob(false, false, nullptr);
          server.reportSyncFailure(result);
        },
        beside, tick);
    ASSERT_TRUE(silenced) << "the job's progress never named the stage";
    ASSERT_NE(result, S_OK) << "the job did not fail";
    EXPECT_TRUE(seen.detail.startsWith(QStringLiteral("Stopped at ") + label)) << seen.detail.toStdString();
    EXPECT_TRUE(overItsWindow(seen, "the failed synchronisation's box"));
    // Closed, the box takes the ended job's dialog with it.
    EXPECT_TRUE(runUntil([&] { return !progress || !progress->isVisible(); }))
        << "the progress dialog stayed after the box";
  }
  editor.host().setCableFaults(QString());
}

INSTANTIATE_TEST_SUITE_P(, EditorBoxesOnDisplay, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "UnderOpenbox" : "WithoutAWindowManager";
                         });

}  // namespace EditorBoxes
