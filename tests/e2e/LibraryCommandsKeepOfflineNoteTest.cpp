// A library command is no synchronisation: after an edit made offline, a swap in the Library window
// and a CLEAR undone send only their entries to the device, so the host window's title keeps
// saying that the edit made offline has not reached the device, says no "Synchronization done",
// and the next start says it again; the device still holds its own value. A synchronisation of the
// whole memory the user starts ends the note and says done. Driven as a user does, in the
// stand-in host online with the device simulator.
#include "online/OnlineFixtures.h"

#include "KernelLayer/serverdecl/EditorHostTitle.h"
#include "OnlineHostPage.h"
#include "Widgets/CLibraryList/CLibraryList.h"
#include "Widgets/CLibraryList/CLibraryPanel.h"
#include "Widgets/COnOffButton.h"
#include "WindowManager/SyncPrompt.h"
#include "forms/Library.h"
#include "forms/synchronization.h"
#include "frame/FakeDialogs.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <utility>

namespace library_commands_offline_note {

const QString kOfflineEdits = QStringLiteral(" - [Online: edits made offline have not reached the Tovra4000]");
const QString kDone = QStringLiteral("Synchronization done");

// U1 is entry 123 of the device's effect library.
constexpr int kU2 = 124;
constexpr int kU4 = 126;

// The hall's REV TIME, the first parameter of the effect (the hall is the power-on effect).
const TovraSimulator::Address kRevTime = TovraSimulator::wireAddress(Elem::kEffect, Param::kEffect::kEffectParam1, 0);

// The notes the editor has put after the host window's own title.
QString notesOf(TMemAPIBasic& server)
{
  IEditorHostTitle& title = NS_EditorWindows::hostTitle();
  const QString whole = title.hostWindowTitle(server.mainWidget());
  return whole.mid(title.withoutNotes(whole).size());
}

QString wholeTitle(TMemAPIBasic& server)
{
  return NS_EditorWindows::hostTitle().hostWindowTitle(server.mainWidget());
}

// The page's menu command of that text, chosen as its menu entry would choose it.
bool choose(TMemAPIBasic& server, const QString& text)
{
  QWidget* top = server.mainWidget() ? server.mainWidget()->window() : nullptr;
  for (QAction* action : top ? top->findChildren<QAction*>() : QList<QAction*>())
    if (action->text() == text) {
      action->trigger();
      return true;
    }
  return false;
}

// Lets the editor take the device's answers, its timers and posted calls for a while.
void settle()
{
  runUntil([] { return false; }, 0.3);
}

// The user's side of one run: the menus, the Library window's list of the device's library and its
// buttons.
class UserAtTheEditor {
public:
  explicit UserAtTheEditor(OnlineHostPage& run) : m_run(run) {}

  TMemAPIBasic& server() { return m_run.server(); }
  TovraSimulator& device() { return m_run.host().device(); }

  // Windows > Library (Ctrl+4).
  bool openLibrary()
  {
    if (!choose(server(), QStringLiteral("Library")))
      return false;
    m_library = qobject_cast<Library*>(server().open_any_editor(TMemAPIBasic::kEditorEffectLibrary, nullptr, 0));
    return m_library && runUntil([&] { return m_library->isVisible(); });
  }
  CLibraryList* internal() const { return m_library->librarypanel_right->libList(); }

  // A click on the row of that entry of INTERNAL DATA.
  void clickRow(int number)
  {
    CLibraryList* list = internal();
    QApplication::setActiveWindow(m_library->window());
    list->scrollToItem(list->item(number - 1));
    const QRect row = list->visualItemRect(list->item(number - 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(list->indexWidth() + 20, row.center().y()));
    // The click gives the list the keys, whichever window had them (a progress dialog that closed).
    if (!list->hasFocus())
      list->setFocus(Qt::MouseFocusReason);
  }
  // The row of `from` pressed, dragged with Shift held and dropped on the row of `onto`.
  void shiftDrag(int from, int onto)
  {
    clickRow(from);
    CLibraryList* list = internal();
    CLibraryList::dragging = true;
    list->setDragState(true, true);
    const QRect row = list->visualItemRect(list->item(onto - 1));
    list->trackingTick(list->viewport()->mapToGlobal(QPoint(list->indexWidth() + 20, row.center().y())));
    list->performDrop(list, onto - 1);
    CLibraryList::dragging = false;
  }
  // A click on a command button once it takes clicks again: after a click it keeps its tracking
  // picture for its click delay and takes no press meanwhile, as for a user.
  bool clickButton(COnOffButton* button)
  {
    if (!runUntil([&] { return !button->tracking(); }))
      return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
  }
  Library* library() const { return m_library; }

  // Synchronization > Re-Synchronize..., a direction, All Libs ticked, OK.
  bool resynchronize(bool send)
  {
    int prompts = 0;
    NS_SyncPrompt::setDialogRunner([&](synchronization& d) {
      ++prompts;
      (send ? d.pc2console_item : d.console2pc_item)->setChecked(true);
      d.allLibs_item->setChecked(true);
      return int(QDialog::Accepted);
    });
    const bool chosen = choose(server(), QStringLiteral("Re-Synchronize..."));
    NS_SyncPrompt::setDialogRunner(nullptr);
    return chosen && prompts == 1;
  }

private:
  OnlineHostPage& m_run;
  Library* m_library = nullptr;
};

// What the device holds in an entry, as it would show it: its title, or nothing.
QByteArray deviceEntry(TovraSimulator& device, int number)
{
  const SimulatorEffectLibrary::Entry e = device.library().entry(number);
  return e.valid ? e.title : QByteArray();
}

// One of the Library window's commands, as the user gives it, and whether the device holds what it
// did.
struct Command {
  const char* name;
  std::function<void(UserAtTheEditor&, FakeDialogs&)> give;
  std::function<bool(TovraSimulator&, const QByteArray& u2, const QByteArray& u4)> reached;
};

const Command kSwap{"U2 swapped with U4 (Shift-drag)",
                    [](UserAtTheEditor& user, FakeDialogs&) { user.shiftDrag(kU2, kU4); },
                    [](TovraSimulator& device, const QByteArray& u2, const QByteArray& u4) {
                      return deviceEntry(device, kU2) == u4 && deviceEntry(device, kU4) == u2;
                    }};
const Command kClear{
    "CLEAR of U2",
    [](UserAtTheEditor& user, FakeDialogs& dialogs) {
      user.clickRow(kU2);
      dialogs.answers = {NS_Utilities::TUserDialogs::Yes};
      EXPECT_TRUE(user.clickButton(user.library()->clear_button));
    },
    [](TovraSimulator& device, const QByteArray&, const QByteArray&) { return deviceEntry(device, kU2).isEmpty(); }};
const Command kUndo{
    "UNDO of the CLEAR",
    [](UserAtTheEditor& user, FakeDialogs&) { EXPECT_TRUE(user.clickButton(user.library()->undo_button)); },
    [](TovraSimulator& device, const QByteArray& u2, const QByteArray&) { return deviceEntry(device, kU2) == u2; }};

TEST(LibraryCommandsKeepOfflineNote, ASwapAndAClearUndoneSayNoSynchronisationAndKeepTheNote)
{
  const struct {
    const char* name;
    QList<const Command*> commands;
  } cases[] = {
      {"a swap", {&kSwap}},
      {"a CLEAR and its UNDO", {&kClear, &kUndo}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeDialogs dialogs;
    QByteArray session;
    {
      OnlineHostPage run;
      ASSERT_TRUE(run.online());
      UserAtTheEditor user(run);
      TMemAPIBasic& server = user.server();
      // A done note, were one put up, stays long enough to be seen.
      server.setSyncDoneInterval(600000);
      settle();
      ASSERT_EQ(notesOf(server), QString());
      ASSERT_TRUE(user.openLibrary());
      // U4 and U2 hold two programs that tell apart, at both ends; the hall recalled last stays in
      // the edit buffer.
      for (const std::pair<int, int>& put : {std::pair{80, kU4}, std::pair{1, kU2}}) {
        const int preset = put.first;
        const int entry = put.second;
        user.clickRow(preset);
        dialogs.answers = {NS_Utilities::TUserDialogs::Yes};
        ASSERT_TRUE(user.clickButton(user.library()->recall_button));
        user.clickRow(entry);
        dialogs.answers = {NS_Utilities::TUserDialogs::Yes};
        ASSERT_TRUE(user.clickButton(user.library()->store_button));
        ASSERT_TRUE(runUntil([&] { return user.device().library().entry(entry).valid; })) << entry;
      }
      settle();
      const QByteArray u2 = deviceEntry(user.device(), kU2);
      const QByteArray u4 = deviceEntry(user.device(), kU4);
      ASSERT_FALSE(u2.isEmpty());
      ASSERT_NE(u2, u4);
      ASSERT_EQ(user.device().editBuffer(0).title, u2) << "the hall, whose first parameter is REV TIME";
      ASSERT_EQ(notesOf(server), QString());

      // Synchronization > Offline Edit, REV TIME turned, Offline Edit again.
      ASSERT_TRUE(choose(server, QStringLiteral("Offline Edit")));
      ASSERT_TRUE(runUntil([&] { return !server.isOnlineState(); }));
      const qint32 deviceValue = user.device().value(kRevTime);
      const qint32 edited = deviceValue > 3 ? deviceValue - 3 : deviceValue + 3;
      server.setIndParam(Elem::kEffect, Param::kEffect::kEffectParam1, 0, edited, TServerValues::dirtyAllFlags(),
                         kPostToDevice);
      ASSERT_TRUE(runUntil([&] { return server.offlineEditsMade(); }));
      ASSERT_TRUE(choose(server, QStringLiteral("Offline Edit")));
      ASSERT_TRUE(runUntil([&] { return server.isOnlineState(); }));
      ASSERT_TRUE(runUntil([&] { return notesOf(server) == kOfflineEdits; })) << qPrintable(notesOf(server));
      std::printf("%s: after the offline edit: \"%s\"\n", c.name, qPrintable(wholeTitle(server)));

      for (const Command* command : c.commands) {
        SCOPED_TRACE(command->name);
        command->give(user, dialogs);
        EXPECT_TRUE(runUntil([&] { return command->reached(user.device(), u2, u4); }))
            << "the command never reached the device";
        settle();
        const QString notes = notesOf(server);
        EXPECT_EQ(notes.toStdString(), kOfflineEdits.toStdString());
        EXPECT_FALSE(notes.contains(kDone)) << qPrintable(notes);
        EXPECT_EQ(server.syncDoneNoteShown(), QString());
        EXPECT_TRUE(server.offlineEditsMade());
        EXPECT_TRUE(dialogs.warnings.isEmpty()) << qPrintable(dialogs.warnings.join(QStringLiteral("; ")));
        std::printf("%s: after %s: \"%s\"\n", c.name, command->name, qPrintable(wholeTitle(server)));
        std::fflush(stdout);
      }
      // The note is true: the device still holds its own REV TIME.
      EXPECT_EQ(user.device().value(kRevTime), deviceValue);
      session = run.savedSession();
      ASSERT_FALSE(session.isEmpty());
    }

    // The next start says it again.
    OnlineHostPage again(session);
    ASSERT_TRUE(again.online());
    settle();
    EXPECT_EQ(notesOf(again.server()).toStdString(), kOfflineEdits.toStdString());
    std::printf("%s: at the next start: \"%s\"\n", c.name, qPrintable(wholeTitle(again.server())));
    std::fflush(stdout);
  }
}

// The synchronisation of the whole memory the user starts, in either direction, ends the note and
// says it is done; the next start is clean.
TEST(LibraryCommandsKeepOfflineNote, AWholeSynchronisationTheUserStartsEndsTheNoteAndSaysDone)
{
  for (const bool send : {true, false}) {
    SCOPED_TRACE(send ? "PC -> Tovra4000" : "Tovra4000 -> PC");
    FakeDialogs dialogs;
    QByteArray session;
    {
      OnlineHostPage run;
      ASSERT_TRUE(run.online());
      UserAtTheEditor user(run);
      TMemAPIBasic& server = user.server();
      server.setSyncDoneInterval(600000);
      ASSERT_TRUE(choose(server, QStringLiteral("Offline Edit")));
      ASSERT_TRUE(runUntil([&] { return !server.isOnlineState(); }));
      const qint32 deviceValue = user.device().value(kRevTime);
      const qint32 edited = deviceValue > 3 ? deviceValue - 3 : deviceValue + 3;
      server.setIndParam(Elem::kEffect, Param::kEffect::kEffectParam1, 0, edited, TServerValues::dirtyAllFlags(),
                         kPostToDevice);
      ASSERT_TRUE(runUntil([&] { return server.offlineEditsMade(); }));
      ASSERT_TRUE(choose(server, QStringLiteral("Offline Edit")));
      ASSERT_TRUE(runUntil([&] { return notesOf(server) == kOfflineEdits; })) << qPrintable(notesOf(server));

      ASSERT_TRUE(user.resynchronize(send));
      EXPECT_TRUE(dialogs.warnings.isEmpty());
      const QString notes = notesOf(server);
      EXPECT_EQ(notes.toStdString(),
                send ? " - [Synchronization done: PC -> Tovra4000]" : " - [Synchronization done: Tovra4000 -> PC]");
      EXPECT_FALSE(server.offlineEditsMade());
      // Both ends hold one value: the edit, or the device's own.
      EXPECT_EQ(user.device().value(kRevTime), send ? edited : deviceValue);
      EXPECT_EQ(server.getIndParam(Elem::kEffect, Param::kEffect::kEffectParam1, 0), send ? edited : deviceValue);
      std::printf("after Re-Synchronize %s: \"%s\"\n", send ? "PC -> Tovra4000" : "Tovra4000 -> PC",
                  qPrintable(wholeTitle(server)));
      std::fflush(stdout);
      session = run.savedSession();
      ASSERT_FALSE(session.isEmpty());
    }
    OnlineHostPage again(session);
    ASSERT_TRUE(again.online());
    settle();
    EXPECT_EQ(notesOf(again.server()), QString());
  }
}

}  // namespace library_commands_offline_note
