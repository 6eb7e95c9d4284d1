// The device server reaches the window manager through IEditorWindows alone: every opener asks for
// its window by identifier, the questions go to the window manager on the GUI thread, and without a
// window manager nothing opens and nothing is asked.
#include "KernelLayer/server/EditorWindows.h"
#include "WindowManager/EditorWindowManager.h"
#include "server/ServerFixtures.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

struct TOpenRequest {
  int identifier;
  int command;
  bool hasRequest;
  int request;
  int unit;
  bool operator==(const TOpenRequest&) const = default;
};

// Records what the server asks and opens nothing.
class RecordingWindows final : public TNoEditorWindows {
public:
  QList<TOpenRequest> opened;
  QList<QString> asked;

  QWidget* openEditor(TMemAPIBasic&, int identifier, int command, int* request, int unit) override
  {
    opened.append({identifier, command, request != nullptr, request ? *request : 0, unit});
    return nullptr;
  }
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

// Puts the recording window manager in place for one test; the test program's own comes back after.
struct RecordingFixture {
  RecordingWindows windows;
  ServerFixture f;
  RecordingFixture() { NS_EditorWindows::install(&windows); }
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
    r.windows.opened.clear();
    c.open();
    ASSERT_EQ(r.windows.opened.size(), 1) << c.name;
    EXPECT_EQ(r.windows.opened.front(), c.expected) << c.name;
  }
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
  EXPECT_EQ(r.windows.asked, (QList<QString>{"system setup", "console setup", "sync", "pair 3", "about"}));
}

TEST(EditorWindows, WithoutWindowManagerNothingOpensAndNothingIsAsked)
{
  ServerFixture f;
  NS_EditorWindows::install(nullptr);
  EXPECT_EQ(f.server->editor_generic_helper(-1, -1), nullptr);
  EXPECT_EQ(f.server->editor_mixer_helper(-1, nullptr), nullptr);
  EXPECT_EQ(f.server->open_any_editor(S::kEditorVeq, nullptr, 0), nullptr);
  EXPECT_EQ(f.server->libraryWindow(), nullptr);
  f.server->askUser2sync();
  f.server->doPairingDialog(3, nullptr);
  NS_WindowManager::install();
}
