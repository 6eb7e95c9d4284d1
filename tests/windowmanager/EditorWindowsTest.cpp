// The device server reaches the window manager through its three roles alone (opening and placing
// the windows, the menus and prompts, the saved windows): every opener asks for its window by
// identifier, the questions go to the window manager on the GUI thread, the saved windows' records
// are written and read back by it, each role is put in place apart, and without a window manager
// nothing opens, nothing is asked and no window is recorded.
#include "KernelLayer/document/VariantStream.h"
#include "KernelLayer/server/EditorMenusAndPrompts.h"
#include "KernelLayer/server/EditorWindowOpening.h"
#include "KernelLayer/server/SavedEditorWindows.h"
#include "WindowManager/EditorWindowManager.h"
#include "server/ServerFixtures.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QList>
#include <QRect>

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

// Records the menus and questions the server asks for and shows none.
class RecordingMenusAndPrompts final : public TNoEditorMenusAndPrompts {
public:
  QList<QString> asked;

  void insertMenuBarElements(TMemAPIBasic&, QWidget*, QMenuBar*) override { asked.append("menus"); }
  void doHelp(TMemAPIBasic&) override { asked.append("help"); }
  void doAbout(TMemAPIBasic&) override { asked.append("about"); }
  void askUser2systemSetup(TMemAPIBasic&) override { asked.append("system setup"); }
  void askUser2consoleSetup(TMemAPIBasic&) override { asked.append("console setup"); }
  void askUser2sync(TMemAPIBasic&) override { asked.append("sync"); }
  void doPairingDialog(TMemAPIBasic&, int channel, QWidget*) override
  {
    asked.append(QStringLiteral("pair %1").arg(channel));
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
  NS_EditorWindows::installMenusAndPrompts(nullptr);
  NS_EditorWindows::installSavedWindows(nullptr);
}

// Puts the recording roles in place for one test; the test program's window manager comes back after.
struct RecordingFixture {
  RecordingOpening opening;
  RecordingMenusAndPrompts menus;
  RecordingSavedWindows saved;
  ServerFixture f;
  RecordingFixture()
  {
    NS_EditorWindows::installOpening(&opening);
    NS_EditorWindows::installMenusAndPrompts(&menus);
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
  EXPECT_TRUE(r.menus.asked.isEmpty());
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
  EXPECT_EQ(r.menus.asked, (QList<QString>{"system setup", "console setup", "sync", "pair 3", "about"}));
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
  RecordingMenusAndPrompts menus;
  NS_EditorWindows::installMenusAndPrompts(&menus);
  f.server->askUser2sync();
  EXPECT_EQ(menus.asked, QList<QString>{"sync"});
  // The other two roles stay the window manager's.
  EXPECT_NE(dynamic_cast<TEditorWindowManager*>(&NS_EditorWindows::opening()), nullptr);
  EXPECT_NE(dynamic_cast<TEditorWindowManager*>(&NS_EditorWindows::savedWindows()), nullptr);
  // Withdrawn alone, the questions go nowhere while the windows still open through the manager.
  NS_EditorWindows::installMenusAndPrompts(nullptr);
  f.server->askUser2sync();
  EXPECT_EQ(menus.asked.size(), 1);
  EXPECT_EQ(dynamic_cast<TEditorWindowManager*>(&NS_EditorWindows::menusAndPrompts()), nullptr);
  EXPECT_NE(dynamic_cast<TEditorWindowManager*>(&NS_EditorWindows::opening()), nullptr);
  NS_WindowManager::install();
  EXPECT_NE(dynamic_cast<TEditorWindowManager*>(&NS_EditorWindows::menusAndPrompts()), nullptr);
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
  f.server->askUser2sync();
  f.server->doPairingDialog(3, nullptr);
  f.server->uiState().updateUIState();
  EXPECT_TRUE(f.server->uiState().isEmpty());
  NS_WindowManager::install();
}
