// The window registry: window commands, open and raise, main and extra windows, dialogs, refusals,
// fonts, the close operations and the window states written back.
#include "RegistryFixtures.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "WindowManager/EditorWindowState.h"
#include "support/PrintedLines.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <thread>

namespace {

using EId = TMemAPIBasic::EEditorIdentifier;

// The effect editor is a main window, so only the first list is searched; the result is null while
// none has been opened.
genericEditor* effectEditor(TMemAPIBasic& s)
{
  return findEditor<genericEditor>(s.editors());
}

TEST(Registry, WindowCommandsFollowTheWindowState)
{
  RegistryFixture f;
  // A second window to make the effect editor inactive.
  f.s().editor_surround();
  // (state before, command value) -> what the command does; the value itself carries nothing.
  struct Row {
    const char* what;
    int value;
    bool visibleAfter;
    bool activeAfter;
  };
  // The rows depend on their order, as each starts from the state the one before left: the first
  // leaves the editor active, the second hides it, and the third needs it hidden.
  const Row rows[] = {
      {"no window: open", 5, true, true},
      {"active: close (hide)", 0, false, false},
      {"hidden: raise", 1000, true, true},
  };
  for (const Row& row : rows) {
    f.s().editor_generic(row.value);
    genericEditor* w = effectEditor(f.s());
    // Closing only hides a main window, so it is still found after the second row.
    ASSERT_NE(w, nullptr) << row.what;
    EXPECT_EQ(f.frameOf(w)->isVisible(), row.visibleAfter) << row.what;
    EXPECT_EQ(f.isActive(w), row.activeAfter) << row.what;
  }
  // Shown but not active: raise.
  f.area()->setActiveSubWindow(f.frameOf(findEditor<SurroundEditor>(f.s().editors())));
  genericEditor* w = effectEditor(f.s());
  // This is the precondition for the raise: the surround window has just been made active, leaving
  // the effect editor shown behind it.
  ASSERT_FALSE(f.isActive(w));
  f.s().editor_generic(-7);
  EXPECT_TRUE(f.isActive(w));
  EXPECT_EQ(f.s().editors().size(), 2) << "commands never made another window";
  // The state functions alone.
  EXPECT_EQ(morraCommandFromEditorState(-1, w, f.area()), -1);
  // The same value 9 gives 0 without a window and 2 for the editor just raised, so the result
  // follows the window's state, while -1 passes straight through.
  EXPECT_EQ(morraCommandFromEditorState(9, nullptr, f.area()), 0);
  EXPECT_EQ(morraCommandFromEditorState(9, w, f.area()), 2);
  // The values 0, 1 and 2 move round by one place, with 2 going back to 0; anything else, such as
  // -1 or 7, comes back unchanged.
  const int translated[][2] = {{0, 1}, {1, 2}, {2, 0}, {-1, -1}, {7, 7}};
  for (const auto& t : translated)
    EXPECT_EQ(translateMorraWindowCommand(t[0]), t[1]) << t[0];
}

TEST(Registry, StereoToolRaiseByCommandClosesItsDock)
{
  RegistryFixture f;
  f.s().editor_stereo();
  // Guarded pointers are needed because the tool and its dock are both destroyed below; they turn
  // null, so the checks never touch a deleted object.
  QPointer<StereoTool> tool = findEditor<StereoTool>(f.s().editors());
  ASSERT_TRUE(tool);
  QPointer<QDockWidget> dock = tool->dockWindow();
  ASSERT_TRUE(dock && dock->isVisible());
  EXPECT_EQ(dock->parentWidget(), f.workspace.main) << "docked in the host's main window";
  // Whether or not it is active, a command closes the dock, which deletes itself with the tool.
  f.s().editor_stereo(1);
  // The dock is deleted by a deferred delete, which has to be delivered before the pointers can be
  // checked.
  f.flush();
  EXPECT_TRUE(dock.isNull());
  EXPECT_TRUE(tool.isNull());
  EXPECT_EQ(findEditor<StereoTool>(f.s().editors()), nullptr);
  // The next command makes it again: a change toggles it.
  f.s().editor_stereo(1);
  EXPECT_NE(findEditor<StereoTool>(f.s().editors()), nullptr);
}

TEST(Registry, TwoOpensMakeOneWindowAndARaiseRestoresAMinimisedOne)
{
  RegistryFixture f;
  f.s().editor_generic();
  f.s().editor_generic();
  ASSERT_EQ(f.s().editors().size(), 1);
  genericEditor* w = effectEditor(f.s());
  EXPECT_EQ(w->objectName(), QStringLiteral("Tovra4000;11"));
  // Without this attribute, closing the frame hides it and the editor survives for the next
  // opener. Extra windows have it set.
  EXPECT_FALSE(f.frameOf(w)->testAttribute(Qt::WA_DeleteOnClose));
  f.frameOf(w)->showMinimized();
  // A plain show would not be enough here: the raise has to bring the frame out of its minimised
  // state and also make it active.
  f.s().editor_generic();
  EXPECT_FALSE(f.frameOf(w)->isMinimized());
  EXPECT_TRUE(f.isActive(w));
  EXPECT_EQ(f.s().editors().size(), 1);
}

TEST(Registry, MainWindowHidesExtraWindowIsDeleted)
{
  RegistryFixture f;
  f.s().editor_generic();
  genericEditor* main = effectEditor(f.s());
  // This closes the active window, which at this point is the effect editor.
  f.s().window_close(0);
  EXPECT_FALSE(f.frameOf(main)->isVisible()) << "no empty frame stays";
  EXPECT_EQ(f.s().editors().size(), 1) << "a closed main window stays in its list";

  // *id = -3: an extra window for unit 2 in the second list.
  QPointer<QWidget> extra = f.s().editor_veq_helper(-1, 2);
  ASSERT_TRUE(extra);
  ASSERT_EQ(f.s().editors2().size(), 1);
  EXPECT_EQ(f.s().editors2().first(), extra);
  EXPECT_EQ(extra->property("effectUnitId"), QVariant(2));
  // Here a close destroys the frame, and the form goes with it as its child.
  EXPECT_TRUE(f.frameOf(extra)->testAttribute(Qt::WA_DeleteOnClose));
  // Found again by its unit, and raised.
  f.area()->setActiveSubWindow(f.frameOf(main));
  // The main window was made active first, so the extra window can only be active again if this
  // call raised it. Getting the same pointer and a list of one shows that nothing new was made.
  EXPECT_EQ(f.s().editor_veq_helper(-1, 2), extra);
  EXPECT_EQ(f.s().editors2().size(), 1);
  EXPECT_TRUE(f.isActive(extra));
  // The extra window is active now, so the same call that hid the main window deletes this one,
  // once the deferred delete has been delivered.
  f.s().window_close(0);
  f.flush();
  EXPECT_TRUE(extra.isNull());
  EXPECT_TRUE(f.s().editors2().isEmpty()) << "a destroyed window leaves its list";
  EXPECT_EQ(findEditor<VeqHelper>(f.s().editors2()), nullptr);
}

// A setup dialog of the dialog form.
class StandInSetup : public QDialog {
public:
  // The name and the flags are ignored, so the object name checked later cannot come from this
  // constructor.
  StandInSetup(QWidget* parent, const char*, bool modal, WFlags) : QDialog(parent) { setModal(modal); }
  // Calls are counted rather than flagged, so running the initialisation twice would be noticed
  // too.
  void postInitialize(TMemAPIBasic&) { ++initialised; }
  int initialised = 0;
};

TEST(Registry, SetupDialogIsNamedAndNotShown)
{
  RegistryFixture f;
  // QDialog as the second template argument selects the dialog form, where the window requests
  // elsewhere pass int.
  QPointer<StandInSetup> dialog = handleGenericMorraActions<StandInSetup, QDialog>(
      nullptr, EId::kEditorSetup, -1, &f.s(), f.workspace.main, nullptr, nullptr, false);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->objectName(), QStringLiteral("Tovra4000;0"));
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(dialog->isModal());
  EXPECT_EQ(dialog->parentWidget(), f.workspace.main);
  EXPECT_EQ(dialog->initialised, 1);
  EXPECT_EQ(f.s().editors().size(), 1);
  // The list must drop the dialog as part of its destruction: it is checked straight afterwards,
  // with no events delivered in between.
  delete dialog.data();
  EXPECT_TRUE(f.s().editors().isEmpty());
}

TEST(Registry, RefusalsChangeNothing)
{
  RegistryFixture f;
  // Blocked window commands refuse every request, menus too.
  f.s().blockMorrnCommands();
  f.s().editor_generic();
  f.s().editor_EffectLibrary();
  EXPECT_EQ(f.s().editor_veq_helper(-1, 1), nullptr);
  // The block has to be lifted before the thread case, or a null result there could come from the
  // block instead of the thread.
  f.s().unblockMorrnCommands();
  EXPECT_TRUE(f.s().editors().isEmpty());
  EXPECT_TRUE(f.s().editors2().isEmpty());
  // Off the GUI thread.
  QWidget* offThread = reinterpret_cast<QWidget*>(1);
  std::thread worker([&] { offThread = f.s().editor_geq_helper(-1); });
  worker.join();
  // The pointer started out as a non-null dummy that is never dereferenced, so null here must be
  // what the opener returned on the worker.
  EXPECT_EQ(offThread, nullptr);
  EXPECT_TRUE(f.s().editors().isEmpty());
  // Without a workspace.
  f.s().assignContext(nullptr);
  EXPECT_EQ(f.s().editor_generic_helper(-1, 0), nullptr);
  EXPECT_TRUE(f.area()->subWindowList().isEmpty());
  // The workspace is handed back before the fixture is torn down.
  f.s().assignContext(f.area());
}

// A window with fonts of its own: 8, 14 and 12 points, and a child that inherits.
class FontForm : public SurroundEditor {
public:
  FontForm(QWidget* parent, const char* name, WFlags flags) : SurroundEditor(parent, name, flags)
  {
    // Each label gets an explicit size, in the order in which the results are compared later: 8,
    // then 14, then 12.
    for (int size : {8, 14, 12}) {
      auto* label = new QLabel(QStringLiteral("x"), this);
      QFont font = label->font();
      font.setPointSize(size);
      label->setFont(font);
      labels.append(label);
    }
    // This label has no font set and is a child of the 8 point label, so its size comes from
    // there.
    inherits = new QLabel(QStringLiteral("y"), labels.first());
  }
  QList<QLabel*> labels;
  QLabel* inherits;
};

TEST(Registry, NewWindowFontsGrowOnceARaiseLeavesThem)
{
  RegistryFixture f;
  // The request is identical each time: the first call makes the window, and a later call finds it
  // and raises it.
  auto open = [&] {
    return handleGenericMorraActions<FontForm, int>(nullptr, EId::kEditorSurround, -1, &f.s(), nullptr, nullptr,
                                                    nullptr, false);
  };
  FontForm* w = open();
  ASSERT_NE(w, nullptr);
  QList<int> sizes;
  for (QLabel* l : w->labels)
    sizes.append(l->font().pointSize());
  // The growth is not one common factor: 8 becomes 10 and 14 becomes 20, while 12 stays as it is.
  EXPECT_EQ(sizes, QList<int>({10, 20, 12}));
  EXPECT_EQ(w->inherits->font().pointSize(), 10) << "an inherited font follows its parent";
  // The size 8 is chosen because a new window would turn it into 10. If a raise ran the font step
  // again, this label would show it.
  QFont eight = w->labels[2]->font();
  eight.setPointSize(8);
  w->labels[2]->setFont(eight);
  EXPECT_EQ(open(), w);
  EXPECT_EQ(w->labels[2]->font().pointSize(), 8) << "a raise changes no font";
  EXPECT_EQ(w->labels[0]->font().pointSize(), 10);
}

// A library window whose file list vetoes closing.
class VetoLibrary : public LibraryHelper {
public:
  using LibraryHelper::LibraryHelper;
  // True refuses the close. It is public so that the test can let the window go at the end.
  bool veto = true;

protected:
  bool checkForFileAbort(bool) override { return veto; }
};

TEST(Registry, CloseAllOrderAndCloseWithoutLibrary)
{
  RegistryFixture f;
  QStringList gone;
  // The name is copied into the slot because the connection outlives this call, while the list is
  // shared so that it records the real order of destruction.
  auto follow = [&](QWidget* w, const QString& name) {
    QObject::connect(w, &QObject::destroyed, [&gone, name] { gone.append(name); });
  };
  f.s().editor_generic();
  f.s().editor_SceneLibrary();
  f.s().editor_stereo();
  f.s().editor_tolk60_helper(-1, 1);
  f.s().editor_sscomp_helper(-1, 2);
  follow(effectEditor(f.s()), "effect");
  follow(findEditor<Library>(f.s().editors()), "library");
  follow(findEditor<StereoTool>(f.s().editors()), "stereo");
  follow(findEditor<Tolk60>(f.s().editors2()), "tolk");
  follow(findEditor<SSComp>(f.s().editors2()), "sscomp");
  // Without the library: the library stays.
  f.s().window_closeWithoutLib();
  // The closed windows are deleted through deferred deletes; delivering them fills the list in the
  // order in which they go.
  f.flush();
  // This is not the order of opening, where the effect editor came first. The docked master
  // section goes first, then the extra windows in their own order, and the main effect editor
  // last.
  EXPECT_EQ(gone, QStringList({"stereo", "tolk", "sscomp", "effect"}));
  ASSERT_EQ(f.s().editors().size(), 1);
  EXPECT_NE(findEditor<Library>(f.s().editors()), nullptr);
  // Unlike closing one main window, which hides it, this deletes main windows as well, so the
  // library that was spared above now goes.
  f.s().window_closeAll(0);
  f.flush();
  EXPECT_EQ(gone.last(), QStringLiteral("library")) << "Close All deletes main windows too";
  EXPECT_TRUE(f.s().editors().isEmpty());

  // A library that refuses stays open and in its list.
  VetoLibrary* veto = handleGenericMorraActions<VetoLibrary, int>(nullptr, EId::kEditorSceneLibrary, -1, &f.s(),
                                                                  nullptr, nullptr, nullptr, false);
  ASSERT_NE(veto, nullptr);
  f.s().window_closeAll(0);
  f.flush();
  ASSERT_EQ(f.s().editors().size(), 1);
  EXPECT_TRUE(f.frameOf(veto)->isVisible());
  // Were the attribute left set, the next ordinary close would destroy this main window instead of
  // hiding it.
  EXPECT_FALSE(f.frameOf(veto)->testAttribute(Qt::WA_DeleteOnClose)) << "a refused delete-close is undone";
  // From here on the library accepts a close, so the teardown does not meet a refusal.
  veto->veto = false;
}

// One window's close deletes another: the walk over guarded copies goes on safely.
class TakesAnotherWith : public Tolk60s {
public:
  using Tolk60s::Tolk60s;
  // The guard turns null when the other window is destroyed elsewhere, so it is never deleted
  // twice.
  QPointer<QWidget> other;

protected:
  void closeEvent(QCloseEvent* event) override
  {
    // Deleting the frame takes the form inside it along, and it happens at once. The walk that is
    // closing the windows therefore has one of its entries vanish under it.
    if (other)
      delete RegistryFixture::frameOf(other);
    // The base class still has to handle the event, so that this window's own close runs to its
    // end.
    Tolk60s::closeEvent(event);
  }
};

TEST(Registry, CloseAllWalksGuardedCopies)
{
  RegistryFixture f;
  int first = -1, second = -2;
  auto* taker = handleGenericMorraActions<TakesAnotherWith, int>(&first, EId::kEditorTolk60s, -1, &f.s(), nullptr,
                                                                 nullptr, nullptr, false);
  // The victim is opened after the taker and so stands behind it in the list, which means it is
  // destroyed before the walk gets to it.
  QWidget* victim = f.s().editor_sscomps_helper(-1, 1);
  ASSERT_NE(taker, nullptr);
  ASSERT_NE(victim, nullptr);
  (void)second;
  taker->other = victim;
  f.s().window_closeAll(0);
  f.flush();
  // Both windows have to be gone: the taker by its own close, the victim by the taker's hand.
  EXPECT_TRUE(f.s().editors2().isEmpty());
}

TEST(Registry, WindowNotifierAndStatesWithoutFeedback)
{
  RegistryFixture f;
  f.s().editor_generic();
  genericEditor* w = effectEditor(f.s());
  // The lookup is by object name among the window's children, so the notifier shares the window's
  // lifetime.
  auto* notifier = w->findChild<CSimpleNotifier*>(QStringLiteral("Morra Notifier Object"));
  ASSERT_NE(notifier, nullptr) << "the window's notifier is its child";
  EXPECT_EQ(notifier->namedAddress(), QStringLiteral("00kMorraWindow/kMorraWinEffect"));
  EXPECT_TRUE(notifier->connected());
  // This device has no window-control channels: no state is written (nor refused with a report),
  // and none comes back as a window command; the window's state is still followed.
  PrintedLines printed;
  // The spy starts before the window changes, so any state coming back as a command would be
  // counted.
  QSignalSpy commands(notifier, &CSimpleNotifier::valueChanged);
  // Three changes follow one another: the effect editor loses the focus, is raised again and is
  // then hidden. Each is a chance for a state to be written.
  f.s().editor_surround();
  f.s().editor_generic();
  f.s().window_close(0);
  // Waiting here and then delivering posted events gives late feedback time to arrive; without
  // that, the checks for nothing would pass too early.
  ASSERT_TRUE(f.settle());
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(f.frameOf(w)->isVisible());
  EXPECT_FALSE(f.s().morranCommandsBlocked());
  EXPECT_EQ(f.s().editors().size(), 2);
  EXPECT_EQ(w->findChildren<CSimpleNotifier*>(QStringLiteral("Morra Notifier Object")).size(), 1)
      << "a raise makes no second notifier";
  EXPECT_TRUE(commands.isEmpty());
  EXPECT_EQ(printed.count(QStringLiteral("status == noErr")), 0) << printed.summary();
  // The watcher reports 0 for the hidden window and something else once it is back, although
  // nothing was written to the device.
  EXPECT_EQ(TEditorWindowStateWatcher::stateOf(w, f.s().mainWidget()), 0);
  // A value change of the notifier is a command: the hidden window comes back.
  emit notifier->valueChanged(4);
  EXPECT_TRUE(f.isActive(w));
  EXPECT_NE(TEditorWindowStateWatcher::stateOf(w, f.s().mainWidget()), 0);
}

TEST(Registry, UnitSelectionAndAssertionsOfTheAlternativeUnit)
{
  RegistryFixture f;
  // Units run from 0 to 3: -5 is raised to 0, 9 is lowered to 3, and values in between stay.
  const int clamps[][2] = {{-5, 0}, {0, 0}, {2, 2}, {3, 3}, {9, 3}};
  for (const auto& c : clamps)
    EXPECT_EQ(TServerValues::validateEffectUnitId(c[0]), c[1]);
  f.s().setIndParam(264, 5, 0, 2, TServerValues::dirtyAllFlags(), kPostNone);
  EXPECT_EQ(f.s().selectedEffectUnit(), 2);
  // The alternative unit 1 takes precedence over the stored selection of 2. Setting -1 lifts it
  // and 2 returns, so the stored value was not overwritten.
  f.s().setAlternetiveEffectUnitSelection(1);
  EXPECT_EQ(f.s().selectedEffectUnit(), 1);
  f.s().setAlternetiveEffectUnitSelection(-1);
  EXPECT_EQ(f.s().selectedEffectUnit(), 2);
}

TEST(Registry, ExtraConsoleWindowLocksItsSelector)
{
  RegistryFixture f;
  // A number that is not negative asks for the main window and also selects that channel on the
  // server.
  int channel = 4;
  SelectedChannel* main = handleGenericMorraActions<SelectedChannel, int>(&channel, EId::kEditorSelectedChannel, -1,
                                                                          &f.s(), nullptr, nullptr, nullptr, false);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(f.s().currentChannel(), 4) << "the request selects its channel";
  ASSERT_NE(TMemAPIBasic::Server(main), nullptr);
  EXPECT_FALSE(TMemAPIBasic::Server(main)->locked());
  // A negative request makes an extra window even though the main one is open. Its own selector is
  // locked and unconnected, so it does not follow the main selection.
  int request = -6;
  SelectedChannel* extra = handleGenericMorraActions<SelectedChannel, int>(&request, EId::kEditorSelectedChannel, -1,
                                                                           &f.s(), nullptr, nullptr, nullptr, false);
  ASSERT_NE(extra, nullptr);
  EXPECT_NE(extra, main);
  ASSERT_NE(TMemAPIBasic::Server(extra), nullptr);
  EXPECT_TRUE(TMemAPIBasic::Server(extra)->locked());
  EXPECT_FALSE(TMemAPIBasic::Server(extra)->connectionState());
  EXPECT_EQ(f.s().editors2().size(), 1);
}

}  // namespace

namespace {

TEST(Registry, WindowControlStatesGoOutInNoDeviceMessage)
{
  RegistryFixture f;
  // Messages left from the start-up are dropped, so that the count at the end covers only the
  // writes below.
  f.transport->clear();
  for (int state : {1, 2, 0})
    f.s().setIndParam(412, 5, 0, long(state), TServerValues::dirtyAllFlags(), kPostToDevice);
  EXPECT_EQ(f.s().getIndParam(412, 5, 0), 0);
  // An ordinary parameter is sent as a counter-check: it proves that messages do get through, so
  // the silence about the window states means something.
  f.s().setIndParam(264, 5, 0, 1L, TServerValues::dirtyAllFlags(), kPostToDevice);
  ASSERT_TRUE(f.waitForMessages(1)) << "a parameter below the window controls is sent";
  ASSERT_TRUE(f.settle());
  // Four values were written for the device and one message arrived, which leaves none for the
  // three window states.
  EXPECT_EQ(f.transport->count(), 1);
}

}  // namespace
