// The Tab key round the editor's windows: it goes on from control to control in their order on
// screen, never stops, never leaves the window nor lands where nothing is seen, and Shift+Tab walks
// the same way back (TTabChain.h). The master dock keeps the Tab key among its own keys while
// other windows stand in the workspace behind it. The check itself fails on each such fault.
#include "TAuditWording.h"
#include "TOnlineEditor.h"
#include "TTabChain.h"
#include "TWhileModal.h"
#include "support/RunUntil.h"
#include "support/SettleEvents.h"

#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

#include "KernelLayer/dialogs/UserDialogs.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <functional>

namespace {

using NS_WindowAudit::ETabOrder;
using NS_WindowAudit::OnlineEditor;

void reportTabFailures(const QStringList& failures)
{
  for (const QString& failure : failures)
    ADD_FAILURE() << failure.toStdString();
}

// The window a user sees: the workspace's frame round the editor, or the dock that holds it.
QWidget* tabFrameOf(QWidget* opened)
{
  for (QWidget* up = opened; up; up = up->parentWidget())
    if (qobject_cast<QMdiSubWindow*>(up) || qobject_cast<QDockWidget*>(up))
      return up;
  return opened->window();
}

// Shows the window's top level, active, with the focus on the window itself, as it opens.
bool focusOnOpened(QWidget* opened)
{
  QWidget* top = opened->window();
  top->show();
  top->activateWindow();
  if (!runUntil([top] { return top->isActiveWindow(); }))
    return false;
  opened->setFocus(Qt::OtherFocusReason);
  settleEvents();
  return true;
}

// A key that keeps the Tab key to itself, as a control that eats it would.
class TabEater : public QPushButton {
public:
  using QPushButton::QPushButton;
  bool event(QEvent* e) override
  {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab)
      return true;
    return QPushButton::event(e);
  }
};

QPushButton* tabKey(QWidget* parent, const char* name, int x, int y)
{
  auto* b = new QPushButton(QString::fromLatin1(name), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(x, y, 60, 20);
  return b;
}

}  // namespace

// A window of three keys one under another; each fault planted in it is named by the check, and a
// window without one passes.
TEST(TabChainAudit, TheCheckFailsOnAStopAHiddenStopAViewAndAnOrderAgainstTheScreen)
{
  const struct {
    const char* fault;
    std::function<void(QWidget&)> plant;
    const char* failure;  // the start of the failure the check gives; null: none
  } cases[] = {
      {"none",
       [](QWidget& w) { tabKey(&w, "top", 10, 10), tabKey(&w, "middle", 10, 40), tabKey(&w, "bottom", 10, 70); },
       nullptr},
      {"a key that keeps the Tab key",
       [](QWidget& w) {
         tabKey(&w, "top", 10, 10);
         auto* eater = new TabEater(QStringLiteral("middle"), &w);
         eater->setObjectName(QStringLiteral("middle"));
         eater->setGeometry(10, 40, 60, 20);
         tabKey(&w, "bottom", 10, 70);
       },
       "tab window: the Tab key stops at middle"},
      {"a key outside the window's face",
       [](QWidget& w) { tabKey(&w, "top", 10, 10), tabKey(&w, "middle", 10, 400), tabKey(&w, "bottom", 10, 70); },
       "tab window: the Tab key gives the focus to middle, which is not to be seen"},
      {"a view round a key",
       [](QWidget& w) {
         tabKey(&w, "top", 10, 10);
         auto* view = new QScrollArea(&w);
         view->setObjectName(QStringLiteral("view"));
         view->setGeometry(10, 40, 100, 60);
         view->setWidget(tabKey(nullptr, "inner", 0, 0));
       },
       "tab window: the Tab key gives the focus to view, which is no control but holds controls"},
      {"keys made from the bottom up",
       [](QWidget& w) { tabKey(&w, "bottom", 10, 70), tabKey(&w, "middle", 10, 40), tabKey(&w, "top", 10, 10); },
       "tab window: the Tab key goes from bottom to middle, which stands before it on screen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    QWidget window;
    window.resize(200, 120);
    c.plant(window);
    ASSERT_TRUE(focusOnOpened(&window));
    const QStringList failures =
        NS_WindowAudit::auditTabChain(&window, QStringLiteral("tab window"), ETabOrder::kOnScreen);
    if (!c.failure) {
      EXPECT_EQ(failures.join(QLatin1Char('\n')).toStdString(), "");
      continue;
    }
    ASSERT_FALSE(failures.isEmpty());
    EXPECT_TRUE(failures.first().startsWith(QString::fromLatin1(c.failure)))
        << failures.join(QLatin1Char('\n')).toStdString();
  }
}

// The master dock, docked beside a workspace that holds the Effect Editor: Tab goes ONLINE, SEL,
// ON and round to ONLINE again; Shift+Tab back. A mixer strip: the keys from the top down, the
// routing's two side by side from the left.
TEST(TabChainAudit, TheMasterDockAndAMixerStripGoRoundInTheirOrderOnScreen)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  TMemAPI& server = *editor.server();
  ASSERT_TRUE(server.open_any_editor(TMemAPIBasic::kEditorGeneric, nullptr, 0));
  settleEvents();
  {
    QPointer<QWidget> stereo = server.editor_stereo_helper(-1);
    ASSERT_TRUE(stereo);
    settleEvents();
    ASSERT_TRUE(focusOnOpened(stereo));
    QWidget* dock = tabFrameOf(stereo);
    ASSERT_TRUE(qobject_cast<QDockWidget*>(dock));
    QStringList reached;
    reportTabFailures(
        NS_WindowAudit::auditTabChain(dock, QStringLiteral("master dock"), ETabOrder::kOnScreen, &reached));
    const QString panel = NS_WindowAudit::pathOf(stereo, dock);
    EXPECT_EQ(reached, (QStringList{panel + QStringLiteral("/m_container/master_online_indicator"),
                                    panel + QStringLiteral("/m_container/master_select"),
                                    panel + QStringLiteral("/m_container/on")}));
  }
  {
    QPointer<QWidget> mixer = server.editor_mixer_helper(-1, nullptr);
    ASSERT_TRUE(mixer);
    settleEvents();
    ASSERT_TRUE(focusOnOpened(mixer));
    QWidget* frame = tabFrameOf(mixer);
    QStringList reached;
    reportTabFailures(NS_WindowAudit::auditTabChain(frame, QStringLiteral("mixer"), ETabOrder::kOnScreen, &reached));
    const QString strip = NS_WindowAudit::pathOf(mixer, frame) +
                          QStringLiteral("/qt_scrollarea_viewport/Main Group/ChGroup Unique Name/ChannelStrip0/"
                                         "wholeStrip/");
    QStringList expected;
    for (const char* k : {"Routing/stereoButton", "Routing/chnlDirectButton", "Phase/phaseButton",
                          "Insert/insertButton", "Gate/gateButton", "Comp/compButton", "EQ/eqButton",
                          "Delay/delayButton", "Fader/on", "Fader/solo", "Fader/select"})
      expected << strip + QString::fromLatin1(k);
    ASSERT_GE(reached.size(), expected.size());
    EXPECT_EQ(reached.mid(0, expected.size()), expected);
    EXPECT_TRUE(reached.at(expected.size()).contains(QStringLiteral("/ChannelStrip1/")))
        << "after the first strip's SEL: " << reached.at(expected.size()).toStdString();
  }
  server.window_closeAll(0);
  EditorWorkspace::flushDeletes();
}

// Every editor window with keys the Tab key reaches goes round them in their order on screen.
TEST(TabChainAudit, EveryEditorWindowGoesRoundItsKeysInTheirOrderOnScreen)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  TMemAPI& server = *editor.server();
  const struct {
    const char* name;
    std::function<QWidget*()> open;
  } windows[] = {
      {"effect editor", [&] { return server.open_any_editor(TMemAPIBasic::kEditorGeneric, nullptr, 0); }},
      {"stereo panel", [&] { return server.editor_stereo_helper(-1); }},
      {"mixer", [&] { return server.editor_mixer_helper(-1, nullptr); }},
      {"selected channel", [&] { return server.editor_selectedChannel_helper(-1); }},
      {"surround editor", [&] { return server.editor_surround_helper(-1); }},
      {"graphic EQ", [&] { return server.editor_geq_helper(-1); }},
      {"meter window", [&] { return server.editor_meterWindow_helper(-1); }},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.name);
    QPointer<QWidget> opened = w.open();
    ASSERT_TRUE(opened);
    settleEvents();
    ASSERT_TRUE(focusOnOpened(opened));
    QStringList reached;
    reportTabFailures(
        NS_WindowAudit::auditTabChain(tabFrameOf(opened), QString::fromLatin1(w.name), ETabOrder::kOnScreen, &reached));
    EXPECT_FALSE(reached.isEmpty()) << "no key took the focus";
    server.window_closeAll(0);
    EditorWorkspace::flushDeletes();
  }
}

// Every dialog and box the editor's commands open goes round its controls and back: the order
// that of its form where the form gives one (Tovra Setup, Synchronization), else the order on
// screen.
TEST(TabChainAudit, EveryDialogGoesRoundItsControls)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  ASSERT_TRUE(runUntil([&] { return editor.server()->isOnlineState(); }));
  TMemAPI& server = *editor.server();
  NS_Utilities::TUserDialogs& dialogs = NS_Utilities::userDialogs();
  QWidget* parent = server.mainWidget();
  const QString caption = server.componentName();
  const struct {
    const char* name;
    std::function<void()> open;
    ETabOrder order;
  } commands[] = {
      {"System Setup", [&] { server.askUser2systemSetup(); }, ETabOrder::kOnScreen},
      {"Tovra Setup", [&] { server.askUser2consoleSetup(); }, ETabOrder::kOfItsForm},
      {"Synchronization", [&] { server.askUser2sync(); }, ETabOrder::kOfItsForm},
      {"Pairing", [&] { server.doPairingDialog(0, parent); }, ETabOrder::kOnScreen},
      {"About", [&] { server.doAbout(); }, ETabOrder::kOnScreen},
      {"question box",
       [&] { dialogs.question(parent, caption, QStringLiteral("Save changes?"), true, dialogs.Cancel); },
       ETabOrder::kOnScreen},
      {"asking box",
       [&] { dialogs.ask(parent, caption, QStringLiteral("Storing. - Are you sure ?"), dialogs.No, dialogs.No); },
       ETabOrder::kOnScreen},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.name);
    QStringList failures;
    QStringList reached;
    EXPECT_TRUE(NS_WindowAudit::whileModal(command.open, [&](QDialog* dialog) {
      ASSERT_TRUE(runUntil([dialog] { return dialog->isActiveWindow(); }));
      failures = NS_WindowAudit::auditTabChain(dialog, QString::fromLatin1(command.name), command.order, &reached);
    }));
    reportTabFailures(failures);
    EXPECT_FALSE(reached.isEmpty()) << "no control took the focus";
  }
  server.window_closeAll(0);
  EditorWorkspace::flushDeletes();
}
