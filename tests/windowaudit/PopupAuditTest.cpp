// The popups of every window the editor opens, online with the simulator, as a user leaves them:
// each grid of choices, pull-down menu and combo box's list opened as a press opens it closes on
// Escape with nothing chosen and nothing sent to the device. The check itself fails on a popup that
// Escape does not close, and on one whose Escape chooses an entry.
#include "TOnlineEditor.h"
#include "TPopupsClose.h"
#include "TWhileModal.h"
#include "support/RunUntil.h"
#include "support/SettleEvents.h"

#include "Widgets/CPopup.h"
#include "Widgets/CPopupItem.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>

namespace PopupAudit {

using NS_WindowAudit::OnlineEditor;
using EId = TMemAPIBasic::EEditorIdentifier;

// One row of the audit. auditWindow loads effectType if it is 0 or more, then calls open and
// audits the popups of the window that comes back.
struct TPopupWindow {
  const char* name;
  int effectType;  // loaded into unit 0 first; -1 keeps what is there
  // The window it returns is audited and null counts as a failure to open, except in a modal row,
  // where the result is ignored.
  std::function<QWidget*(TMemAPIBasic&)> open;
  bool modal = false;  // a dialog the command runs modally: audited while it runs, then rejected
};

QList<TPopupWindow> popupWindows()
{
  // The id is captured by value, since the returned function is kept in the table and runs after
  // this call has ended.
  auto byId = [](EId id) { return [id](TMemAPIBasic& s) { return s.open_any_editor(id, nullptr, 0); }; };
  return {
      {"effect editor", -1, byId(TMemAPIBasic::kEditorGeneric)},
      {"effect library", -1, byId(TMemAPIBasic::kEditorEffectLibrary)},
      {"hall reverb", FxType::kZolanHall, byId(TMemAPIBasic::kEditorReverbHall)},
      {"room reverb", FxType::kZolanRoom, byId(TMemAPIBasic::kEditorReverbRoom)},
      {"plate reverb", FxType::kZolanPlate, byId(TMemAPIBasic::kEditorReverbPlate)},
      {"selected channel", -1, [](TMemAPIBasic& s) { return s.editor_selectedChannel_helper(-1); }},
      {"mixer", -1, [](TMemAPIBasic& s) { return s.editor_mixer_helper(-1, nullptr); }},
      {"surround editor", -1, [](TMemAPIBasic& s) { return s.editor_surround_helper(-1); }},
      {"graphic EQ", -1, [](TMemAPIBasic& s) { return s.editor_geq_helper(-1); }},
      {"meter window", -1, [](TMemAPIBasic& s) { return s.editor_meterWindow_helper(-1); }},
      {"system setup dialog", -1,
       [](TMemAPIBasic& s) {
         // The call holds until the dialog is closed, so there is no window to hand back;
         // whileModal passes the dialog to the audit instead.
         s.askUser2systemSetup();
         return static_cast<QWidget*>(nullptr);
       },
       true},
  };
}

int deviceChanges(const OnlineEditor& editor)
{
  return editor.host->device().changesTaken();
}

// Returns one text per failure, and an empty list when the window passes.
QStringList auditWindow(const OnlineEditor& editor, const TPopupWindow& row)
{
  TMemAPI& server = *editor.server();
  // The type is loaded before the window opens, so that a reverb editor opens on a unit that
  // already holds its effect.
  if (row.effectType >= 0)
    editor.loadEffectType(row.effectType);
  settleEvents();
  const auto changes = [&] { return deviceChanges(editor); };
  const QString name = QString::fromLatin1(row.name);
  QStringList failures;
  // The first function opens the dialog and blocks; the second audits it in the meantime. A false
  // result means the second never ran, which would otherwise pass as a window without failures.
  if (row.modal) {
    const bool audited = NS_WindowAudit::whileModal(
        [&] { row.open(server); },
        [&](QDialog* dialog) { failures << NS_WindowAudit::auditPopupsClose(dialog, name, changes); });
    if (!audited)
      failures << name + QStringLiteral(": no dialog came up");
    return failures;
  }
  QPointer<QWidget> window = row.open(server);
  if (!window) {
    failures << name + QStringLiteral(": the window did not open");
  } else {
    settleEvents();
    failures << NS_WindowAudit::auditPopupsClose(window, name, changes);
  }
  // Also done after a failed opening, so that no window of this row is left for the next one.
  server.window_closeAll(0);
  EditorWorkspace::flushDeletes();
  return failures;
}

// A window with one choice popup whose grid has a fault put in when it opens.
struct TFaultyPopup {
  // The callback gets each Escape press before the grid does: true swallows the key, false lets
  // the grid handle it.
  explicit TFaultyPopup(std::function<bool(CPopup*, QKeyEvent*)> onEscape) : escape(std::move(onEscape))
  {
    window.resize(300, 200);
    popup = new CPopup(&window, "location");
    popup->setLabels(QStringLiteral("Pre EQ;PreFad;PostFad"));
    popup->setGeometry(20, 20, 50, 14);
    // Entries count from 0, so this is "PreFad", and a callback that selects 2 moves it to
    // "PostFad".
    popup->setSelectText(1);
    // After the grid is made (the popup's own connection runs first).
    QObject::connect(popup, &QAbstractButton::pressed, &window, [this] {
      // This runs on every press. Qt does not install the same filter twice on one object, so a
      // grid that is used again still calls the callback once per key.
      if (CPopupItem* grid = popup->PopupItem())
        grid->installEventFilter(&filter);
    });
    filter.owner = this;
    window.show();
    settleEvents();
  }
  ~TFaultyPopup()
  {
    // A grid that swallowed its Escape is still up here. It is dismissed and the pending deletes
    // are run while the window, filter and callback still exist, as members go only after this
    // body.
    if (CPopupItem* grid = popup->PopupItem())
      grid->cancelClose();
    EditorWorkspace::flushDeletes();
  }
  struct TFilter : QObject {
    TFaultyPopup* owner = nullptr;
    bool eventFilter(QObject*, QEvent* e) override
    {
      // The type is tested first, because only a key event may be cast to QKeyEvent.
      if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape)
        return false;
      return owner->escape(owner->popup, static_cast<QKeyEvent*>(e));
    }
  };
  // Members are destroyed in reverse order, so the window and its popup go first, then the filter,
  // then the callback it calls. Keep this order.
  std::function<bool(CPopup*, QKeyEvent*)> escape;
  TFilter filter;
  QWidget window;
  CPopup* popup = nullptr;
};

}  // namespace PopupAudit

using namespace PopupAudit;

TEST(PopupAudit, EveryPopupOfEveryWindowClosesOnEscapeWithNothingChosen)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  ASSERT_TRUE(runUntil([&] { return editor.server()->isOnlineState(); }));
  int failed = 0;
  const QList<TPopupWindow> rows = popupWindows();
  for (const TPopupWindow& row : rows) {
    const QStringList failures = auditWindow(editor, row);
    for (const QString& failure : failures)
      ADD_FAILURE() << failure.toStdString();
    // Counts windows, not failures: a window with three failures adds 1.
    failed += failures.isEmpty() ? 0 : 1;
  }
  EXPECT_EQ(failed, 0) << "of " << rows.size() << " windows";
}

TEST(PopupAudit, FailsOnAPopupThatEscapeLeavesOpenOrThatChoosesOnEscape)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  // A constant count, so these cases can fail only by what the popup itself does.
  const auto none = [] { return 0; };
  {
    // The grid never sees the key, so it stays open with its entry unchanged, which gives exactly
    // one failure.
    TFaultyPopup leftOpen([](CPopup*, QKeyEvent*) { return true; });
    const QStringList failures =
        NS_WindowAudit::auditPopupsClose(&leftOpen.window, QStringLiteral("test window"), none);
    ASSERT_EQ(failures.size(), 1) << failures.join('\n').toStdString();
    EXPECT_EQ(failures[0], QStringLiteral("test window: location: its popup (CPopupItem) is still open after Escape"));
  }
  {
    // The entry changes from 1 to 2, then false lets the grid close as usual, so the changed entry
    // is the only failure.
    TFaultyPopup chooses([](CPopup* p, QKeyEvent*) {
      p->setSelection(2);
      return false;
    });
    const QStringList failures = NS_WindowAudit::auditPopupsClose(&chooses.window, QStringLiteral("test window"), none);
    ASSERT_EQ(failures.size(), 1) << failures.join('\n').toStdString();
    EXPECT_EQ(failures[0],
              QStringLiteral("test window: location: Escape changed its entry from \"PreFad\" to \"PostFad\""));
  }
  {
    // The same window without a fault gives no failures, which shows that those above come from
    // the callbacks and not from the test window.
    TFaultyPopup sound([](CPopup*, QKeyEvent*) { return false; });
    EXPECT_EQ(NS_WindowAudit::auditPopupsClose(&sound.window, QStringLiteral("test window"), none), QStringList());
  }
}
