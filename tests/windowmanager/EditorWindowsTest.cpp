// The device server reaches the window manager through its roles alone (opening the windows, their
// frames, the kinds of window it treats apart, their channel selectors, the host window's title, the
// menus, the questions, the gestures, the saved windows): every opener asks for its window by
// identifier, the title, menus, questions and gestures go to the window manager, the saved windows'
// records are written and read back by it, each role is put in place apart, and without a window
// manager nothing opens, nothing is asked and no window is recorded.
#include "KernelLayer/document/VariantStream.h"
#include "KernelLayer/serverdecl/EditorChannelSelectors.h"
#include "KernelLayer/serverdecl/EditorFrameRequests.h"
#include "KernelLayer/serverdecl/EditorGestures.h"
#include "KernelLayer/serverdecl/EditorHostTitle.h"
#include "KernelLayer/serverdecl/EditorMenus.h"
#include "KernelLayer/serverdecl/EditorPrompts.h"
#include "KernelLayer/serverdecl/EditorWindowFrames.h"
#include "KernelLayer/serverdecl/EditorWindowKinds.h"
#include "KernelLayer/serverdecl/EditorWindowOpening.h"
#include "KernelLayer/serverdecl/SavedEditorWindows.h"
#include "WindowManager/EditorWindowManager.h"
#include "server/ServerFixtures.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QDataStream>
#include <QList>
#include <QRect>

#include <functional>

namespace {

struct TOpenRequest {
  int identifier;
  int command;
  bool hasRequest;
  int request;
  int unit;
  bool operator==(const TOpenRequest&) const = default;
};

// Records the windows the server asks for and opens none.
class RecordingOpening final : public TNoEditorWindowOpening {
public:
  QList<TOpenRequest> opened;

  QWidget* openEditor(TMemAPIBasic&, int identifier, int command, int* request, int unit) override
  {
    opened.append({identifier, command, request != nullptr, request ? *request : 0, unit});
    return nullptr;
  }
};

// What the title, menu, question and gesture roles below were asked, in the order asked.
using TAskedLog = QList<QString>;

// Records the title the server asks for and the automix notes, and shows none.
class RecordingHostTitle final : public TNoEditorHostTitle {
public:
  explicit RecordingHostTitle(TAskedLog& log) : asked(log) {}
  TAskedLog& asked;

  QString hostWindowTitle(QWidget*) const override
  {
    asked.append("title");
    return QStringLiteral("Recorded");
  }
  void showAutomixNote(QWidget*, bool running, QString&) override { asked.append(running ? "note" : "no note"); }
};

// Records the menus the server asks for and fills none.
class RecordingMenus final : public TNoEditorMenus {
public:
  explicit RecordingMenus(TAskedLog& log) : asked(log) {}
  TAskedLog& asked;

  void insertMenuBarElements(TMemAPIBasic&, QWidget*, QMenuBar*) override { asked.append("menus"); }
  void doHelp(TMemAPIBasic&) override { asked.append("help"); }
  void doAbout(TMemAPIBasic&) override { asked.append("about"); }
};

// Records the questions the server asks and shows none.
class RecordingPrompts final : public TNoEditorPrompts {
public:
  explicit RecordingPrompts(TAskedLog& log) : asked(log) {}
  TAskedLog& asked;

  void askUser2systemSetup(TMemAPIBasic&) override { asked.append("system setup"); }
  void askUser2consoleSetup(TMemAPIBasic&) override { asked.append("console setup"); }
  void askUser2sync(TMemAPIBasic&) override { asked.append("sync"); }
  void doPairingDialog(TMemAPIBasic&, int channel, QWidget*) override
  {
    asked.append(QStringLiteral("pair %1").arg(channel));
  }
};

// Records the gestures the server hands over and answers none.
class RecordingGestures final : public TNoEditorGestures {
public:
  explicit RecordingGestures(TAskedLog& log) : asked(log) {}
  TAskedLog& asked;

  ChannelGroup* findChannelGroup(QObject*) const override
  {
    asked.append("group");
    return nullptr;
  }
  bool runChannelContextMenu(TMemAPIBasic&, QObject*, QContextMenuEvent*) override
  {
    asked.append("context menu");
    return true;
  }
};

// The one record it writes for the shown windows, and the values it is handed to reopen.
const QList<QVariant> kRecord{QStringLiteral("11"), QRect(10, 20, 300, 200), QVariant(), 2};

class RecordingSavedWindows final : public TNoSavedEditorWindows {
public:
  int written = 0;
  QList<QList<QVariant>> reopened;

  void writeOpenWindowRecords(TMemAPIBasic&, QDataStream& stream) override
  {
    ++written;
    for (const QVariant& value : kRecord)
      NS_VariantStream::writeVariant(stream, value);
  }
  void reopenWindows(TMemAPIBasic&, const QList<QVariant>& values) override { reopened.append(values); }
};

// Withdraws every role of the window manager; the server is left with the null objects.
void withdrawWindowManager()
{
  NS_EditorWindows::installOpening(nullptr);
  NS_EditorWindows::installFrames(nullptr);
  NS_EditorWindows::installKinds(nullptr);
  NS_EditorWindows::installChannelSelectors(nullptr);
  NS_EditorWindows::installFrameRequests(nullptr);
  NS_EditorWindows::installHostTitle(nullptr);
  NS_EditorWindows::installMenus(nullptr);
  NS_EditorWindows::installPrompts(nullptr);
  NS_EditorWindows::installGestures(nullptr);
  NS_EditorWindows::installSavedWindows(nullptr);
}

// Puts the recording roles in place for one test; the test program's window manager comes back after.
struct RecordingFixture {
  RecordingOpening opening;
  TAskedLog asked;
  RecordingHostTitle title{asked};
  RecordingMenus menus{asked};
  RecordingPrompts prompts{asked};
  RecordingGestures gestures{asked};
  RecordingSavedWindows saved;
  ServerFixture f;
  RecordingFixture()
  {
    NS_EditorWindows::installOpening(&opening);
    NS_EditorWindows::installHostTitle(&title);
    NS_EditorWindows::installMenus(&menus);
    NS_EditorWindows::installPrompts(&prompts);
    NS_EditorWindows::installGestures(&gestures);
    NS_EditorWindows::installSavedWindows(&saved);
  }
  ~RecordingFixture() { NS_WindowManager::install(); }
};

using S = TMemAPIBasic;

}  // namespace

TEST(EditorWindows, EveryOpenerAsksForItsWindowByIdentifier)
{
  RecordingFixture r;
  TMemAPIBasic& s = *r.f.server;
  s.setCurrentChannel(6);
  struct Case {
    const char* name;
    std::function<void()> open;
    TOpenRequest expected;
  };
  // clang-format off
  const Case cases[] = {
      {"scene library", [&] { s.editor_SceneLibrary(); }, {S::kEditorSceneLibrary, -1, false, 0, -1}},
      {"scene library by command", [&] { s.editor_SceneLibrary(2); }, {S::kEditorSceneLibrary, 2, false, 0, -1}},
      {"effect editor", [&] { s.editor_generic(); }, {S::kEditorGeneric, -1, false, 0, -1}},
      {"hall reverb of unit 2", [&] { s.editor_reverb_hall_helper(-1, 2); }, {S::kEditorReverbHall, -1, false, 0, 2}},
      {"mixer by command", [&] { s.editor_mixer(0); }, {S::kEditorMixer, 0, false, 0, -1}},
      {"extra mixer", [&] { s.editor_mixer_additionalView(); }, {S::kEditorMixer, -1, true, -7, -1}},
      {"selected channel 5", [&] { s.editor_selectedChannel_helper2(5); }, {S::kEditorSelectedChannel, -1, true, 5, -1}},
      {"extra selected channel", [&] { s.editor_selectedChannel_additionalView(); },
       {S::kEditorSelectedChannel, -1, true, -7, -1}},
      {"time code", [&] { s.editor_timecode(1); }, {S::kEditorTimecode, 1, false, 0, -1}},
      {"meters", [&] { s.editor_meterWindow(); }, {S::kEditorMeterWindow, -1, false, 0, -1}},
  };
  // clang-format on
  for (const Case& c : cases) {
    r.opening.opened.clear();
    c.open();
    ASSERT_EQ(r.opening.opened.size(), 1) << c.name;
    EXPECT_EQ(r.opening.opened.front(), c.expected) << c.name;
  }
  EXPECT_TRUE(r.asked.isEmpty());
  EXPECT_EQ(r.saved.written, 0);
}

TEST(EditorWindows, TheQuestionsGoToTheWindowManager)
{
  RecordingFixture r;
  TMemAPIBasic& s = *r.f.server;
  s.askUser2systemSetup();
  s.askUser2consoleSetup();
  s.askUser2sync();
  s.doPairingDialog(3, nullptr);
  s.doAbout();
  EXPECT_EQ(r.asked, (QList<QString>{"system setup", "console setup", "sync", "pair 3", "about"}));
  EXPECT_TRUE(r.opening.opened.isEmpty());
}

TEST(EditorWindows, TheTitleAndTheGesturesGoToTheWindowManager)
{
  RecordingFixture r;
  TMemAPIBasic& s = *r.f.server;
  EXPECT_EQ(s.componentName(), QStringLiteral("Recorded"));
  QObject object;
  EXPECT_EQ(TMemAPIBasic::findChannelGroup(&object), nullptr);
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
  EXPECT_TRUE(s.eventFilter(&object, &rightClick)) << "the recorded menu consumes the click";
  EXPECT_EQ(r.asked, (QList<QString>{"title", "group", "context menu"}));
  EXPECT_TRUE(r.opening.opened.isEmpty());
}

TEST(EditorWindows, TheSavedWindowsAreRecordedAndReopenedByTheWindowManager)
{
  RecordingFixture r;
  TEditorUIState& state = r.f.server->uiState();
  state.updateUIState();
  EXPECT_EQ(r.saved.written, 1);
  EXPECT_FALSE(state.isEmpty());
  state.openEditorWindows();
  ASSERT_TRUE(pumpUntil([&] { return !r.saved.reopened.isEmpty(); }));
  EXPECT_EQ(r.saved.reopened, (QList<QList<QVariant>>{kRecord}));
  // Reopening is the saved windows' own: the server asks the openers for nothing itself.
  EXPECT_TRUE(r.opening.opened.isEmpty());
}

TEST(EditorWindows, EachRoleIsPutInPlaceApart)
{
  ServerFixture f;
  TAskedLog asked;
  RecordingPrompts prompts(asked);
  NS_EditorWindows::installPrompts(&prompts);
  f.server->askUser2sync();
  EXPECT_EQ(asked, QList<QString>{"sync"});
  NS_WindowManager::install();

  // Each role withdrawn alone leaves the server with its null object there and the window manager
  // in every other role.
  struct Role {
    const char* name;
    std::function<void()> withdraw;
    std::function<void*()> installed;
  };
  auto manager = [](auto& role) -> void* { return dynamic_cast<TEditorWindowManager*>(&role); };
  const Role roles[] = {
      {"opening", [] { NS_EditorWindows::installOpening(nullptr); },
       [&] { return manager(NS_EditorWindows::opening()); }},
      {"frames", [] { NS_EditorWindows::installFrames(nullptr); }, [&] { return manager(NS_EditorWindows::frames()); }},
      {"kinds", [] { NS_EditorWindows::installKinds(nullptr); }, [&] { return manager(NS_EditorWindows::kinds()); }},
      {"channel selectors", [] { NS_EditorWindows::installChannelSelectors(nullptr); },
       [&] { return manager(NS_EditorWindows::channelSelectors()); }},
      {"frame requests", [] { NS_EditorWindows::installFrameRequests(nullptr); },
       [&] { return manager(NS_EditorWindows::frameRequests()); }},
      {"host title", [] { NS_EditorWindows::installHostTitle(nullptr); },
       [&] { return manager(NS_EditorWindows::hostTitle()); }},
      {"menus", [] { NS_EditorWindows::installMenus(nullptr); }, [&] { return manager(NS_EditorWindows::menus()); }},
      {"prompts", [] { NS_EditorWindows::installPrompts(nullptr); },
       [&] { return manager(NS_EditorWindows::prompts()); }},
      {"gestures", [] { NS_EditorWindows::installGestures(nullptr); },
       [&] { return manager(NS_EditorWindows::gestures()); }},
      {"saved windows", [] { NS_EditorWindows::installSavedWindows(nullptr); },
       [&] { return manager(NS_EditorWindows::savedWindows()); }},
  };
  for (const Role& withdrawn : roles) {
    withdrawn.withdraw();
    for (const Role& role : roles)
      EXPECT_EQ(role.installed() == nullptr, &role == &withdrawn) << withdrawn.name << " withdrawn: " << role.name;
    NS_WindowManager::install();
  }
  for (const Role& role : roles)
    EXPECT_NE(role.installed(), nullptr) << "the window manager is back as " << role.name;
}

TEST(EditorWindows, WithoutWindowManagerNothingOpensNothingIsAskedAndNoWindowIsRecorded)
{
  ServerFixture f;
  withdrawWindowManager();
  EXPECT_EQ(f.server->editor_generic_helper(-1, -1), nullptr);
  EXPECT_EQ(f.server->editor_mixer_helper(-1, nullptr), nullptr);
  EXPECT_EQ(f.server->open_any_editor(S::kEditorVeq, nullptr, 0), nullptr);
  EXPECT_EQ(f.server->libraryWindow(), nullptr);
  EXPECT_EQ(f.server->componentName(), QStringLiteral("Tovra4000"));
  QObject object;
  EXPECT_EQ(TMemAPIBasic::findChannelGroup(&object), nullptr);
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
  EXPECT_FALSE(f.server->eventFilter(&object, &rightClick));
  f.server->askUser2sync();
  f.server->doPairingDialog(3, nullptr);
  f.server->uiState().updateUIState();
  EXPECT_TRUE(f.server->uiState().isEmpty());
  NS_WindowManager::install();
}
