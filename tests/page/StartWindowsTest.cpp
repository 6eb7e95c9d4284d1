// The windows of a start, as the editor page opens them when the host activates it: those the
// session reopens (or, without a session, the effect editor and the hall reverb of the loaded
// reverb), then those the environment names (TOVRA_OPEN_EDITOR). The session's windows come back
// where they were; each window the environment opens is placed after them and after the ones
// named before it, by the rule of every window: inside the visible workspace, beside the windows
// already open, over the least of them only where no room is left; the last one opened is active.
#include "PageFixtures.h"
#include "PlacementChecks.h"

#include "KernelLayer/document/VariantStream.h"
#include "KernelLayer/values/ServerValues.h"
#include "WindowManager/WindowPlacement.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/effects/FxTypeNumbers.h"
#include "support/PageRect.h"
#include "support/SettleEvents.h"

#include <QBuffer>
#include <QDataStream>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace {

// The window names of the editor identifiers (model name, semicolon, identifier).
QString windowName(int identifier)
{
  return QStringLiteral("Tovra4000;%1").arg(identifier);
}

// The effect editor, the hall reverb and the Library window.
const QList<int> kSessionWindows{TMemAPIBasic::kEditorGeneric, TMemAPIBasic::kEditorReverbHall,
                                 TMemAPIBasic::kEditorEffectLibrary};
const QList<int> kDefaultWindows{TMemAPIBasic::kEditorGeneric, TMemAPIBasic::kEditorReverbHall};

QMdiSubWindow* frameNamed(const QMdiArea& workspace, int identifier)
{
  for (QMdiSubWindow* frame : workspace.subWindowList())
    if (frame->widget() && frame->widget()->objectName() == windowName(identifier) && frame->isVisible())
      return frame;
  return nullptr;
}

// The host's own main window of the size, with the editor page active in it; the loaded reverb is
// the hall.
struct StartedPage {
  ConnectedPage c;
  QMainWindow host;

  explicit StartedPage(const QSize& size, const QByteArray& session = {})
  {
    host.resize(size);
    c.server()->setIndParam(Elem::kEffect, Param::kEffect::kEffectType, 0, long(FxType::kZolanHall),
                            TServerValues::dirtyAllFlags(), kPostNone);
    // As the host does: the session is loaded before the page is activated.
    if (!session.isEmpty()) {
      QByteArray bytes = session;
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::ReadOnly);
      QDataStream in(&buffer);
      in.setVersion(NS_VariantStream::kStoredVersion);
      EXPECT_EQ(c.server()->loadViaStream(in, TMemAPIBasic::kSessionStream), S_OK);
    }
    EXPECT_EQ(c.page->Activate(reinterpret_cast<void**>(host.winId()), &kPageRect, false), S_OK);
    host.show();
  }
  ~StartedPage() { c.server()->closeAllEditors(); }

  QMdiArea& workspace() const { return *c.page->workspace(); }
  // Pumps until each of the windows is shown, then lets what follows settle.
  bool opened(const QList<int>& identifiers)
  {
    const bool all = pumpUntil([&] {
      for (int identifier : identifiers)
        if (!frameNamed(workspace(), identifier))
          return false;
      return true;
    });
    settleEvents();
    return all;
  }
};

// A session saved with the effect editor, the hall reverb and the Library window open; their places.
QByteArray savedSession(const QSize& size, QList<QRect>& places)
{
  StartedPage run(size);
  if (!run.opened(kDefaultWindows))
    return {};
  run.c.server()->editor_EffectLibrary();
  if (!run.opened(kSessionWindows))
    return {};
  places.clear();
  for (int identifier : kSessionWindows)
    places.append(frameNamed(run.workspace(), identifier)->geometry());
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QDataStream out(&buffer);
  out.setVersion(NS_VariantStream::kStoredVersion);
  if (run.c.server()->saveViaStream(out, TMemAPIBasic::kSessionStream) != S_OK)
    return {};
  return bytes;
}

// TOVRA_OPEN_EDITOR for the length of a scope.
struct RequestedEditors {
  explicit RequestedEditors(const char* identifiers)
  {
    if (identifiers)
      qputenv("TOVRA_OPEN_EDITOR", identifiers);
  }
  ~RequestedEditors() { qunsetenv("TOVRA_OPEN_EDITOR"); }
};

}  // namespace

TEST(StartWindows, EachWindowOpenedAtStartGoesBesideTheOnesOpenedBeforeIt)
{
  struct Screen {
    const char* what;
    QSize host;
  };
  // The first leaves no room beside the session's windows for the console's windows, the second
  // has room for each.
  const Screen screens[] = {{"1440 x 900", {1440, 870}}, {"2560 x 1440", {2560, 1410}}};
  struct Requested {
    const char* environment;
    QList<int> windows;
  };
  const Requested requests[] = {
      {nullptr, {}},
      {"29", {TMemAPIBasic::kEditorMeterWindow}},
      {"23,26,29", {TMemAPIBasic::kEditorMixer, TMemAPIBasic::kEditorSurround, TMemAPIBasic::kEditorMeterWindow}},
  };
  for (const Screen& screen : screens) {
    QList<QRect> savedPlaces;
    const QByteArray session = savedSession(screen.host, savedPlaces);
    ASSERT_FALSE(session.isEmpty()) << screen.what;
    for (const bool withSession : {false, true}) {
      for (const Requested& request : requests) {
        const QString what = QStringLiteral("%1, %2, TOVRA_OPEN_EDITOR=%3")
                                 .arg(QLatin1String(screen.what),
                                      withSession ? QStringLiteral("a session") : QStringLiteral("no session"),
                                      QLatin1String(request.environment ? request.environment : "(none)"));
        SCOPED_TRACE(qPrintable(what));
        const RequestedEditors environment(request.environment);
        StartedPage start(screen.host, withSession ? session : QByteArray());
        const QList<int> first = withSession ? kSessionWindows : kDefaultWindows;
        ASSERT_TRUE(start.opened(first + request.windows));
        const QMdiArea& workspace = start.workspace();
        const QRect visible = NS_WindowPlacement::visibleArea(workspace);

        // The windows in the order they opened: first those of the session (or the default ones),
        // then those the environment named, in its order.
        QList<QMdiSubWindow*> shown;
        for (QMdiSubWindow* frame : workspace.subWindowList(QMdiArea::CreationOrder))
          if (frame->isVisible())
            shown.append(frame);
        QList<QMdiSubWindow*> expected;
        for (int identifier : first + request.windows)
          expected.append(frameNamed(workspace, identifier));
        ASSERT_EQ(shown, expected) << "the windows open in this order, and no others";

        if (withSession) {
          for (qsizetype i = 0; i < first.size(); ++i)
            EXPECT_EQ(shown[i]->geometry(), savedPlaces[i])
                << qPrintable(windowName(first[i])) << " back at " << qPrintable(describe(savedPlaces[i]));
        }
        for (qsizetype i = 0; i < shown.size(); ++i) {
          QList<QRect> before;
          for (qsizetype j = 0; j < i; ++j)
            before.append(shown[j]->geometry());
          if (i >= first.size() || !withSession)
            expectPlacedBeside(visible, shown[i]->geometry(), before, shown[i]->widget()->objectName());
        }
        EXPECT_EQ(workspace.activeSubWindow(), shown.last())
            << "active: "
            << qPrintable(workspace.activeSubWindow() ? workspace.activeSubWindow()->windowTitle()
                                                      : QStringLiteral("none"));
      }
    }
  }
}
