// The openers: by identifier with a frame, by effect unit, from another thread, the library tabs,
// the per-unit add-on windows and the openers that open nothing.
#include "RegistryFixtures.h"

#include "Widgets/CPullDownMenu.h"
#include "Widgets/CReverbGraph/CReverbGraph.h"
#include "forms/StereoTool.h"

#include "PlixPluginWrapper/RequestedEditors.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using EId = TMemAPIBasic::EEditorIdentifier;

// The same frame goes to several identifiers and the outcomes are compared: corner only, full
// geometry, no window at all, or a dock that ignores it. List sizes are checked in between, so a
// refused identifier that still left a window behind would be noticed.
TEST(Openers, OpenAnyEditorPlacesTheFrame)
{
  RegistryFixture f;
  const QRect frame(30, 40, 420, 310);
  // 13 keeps its size, 8 takes the frame's.
  QWidget* veq = f.s().open_any_editor(EId::kEditorVeq, &frame, 1);
  ASSERT_NE(veq, nullptr);
  const QSize veqSize = f.frameOf(veq)->size();
  EXPECT_EQ(f.frameOf(veq)->pos(), frame.topLeft());
  // The window takes the frame's corner at 30, 40; a size of 420 by 310 here would mean it had
  // been stretched as well.
  EXPECT_NE(veqSize, frame.size());
  QWidget* library = f.s().open_any_editor(EId::kEditorEffectLibrary, &frame, 0);
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(f.frameOf(library)->geometry(), frame);
  // Windows it does not reopen: none of the console windows but the master section, nor the GEQ
  // Editor, comes back with a session.
  for (EId id : {EId::kEditorSelectedChannel, EId::kEditorMeterWindow, EId::kEditorMixer, EId::kEditorSurround,
                 EId::kEditorTimecode, EId::kEditorGEQ, EId::kEditorSetup, EId(21), EId(-4), EId(99)})
    EXPECT_EQ(f.s().open_any_editor(id, &frame, 0), nullptr) << int(id);
  // The library sits in the first list and the equaliser, an extra window, in the second. The
  // refused identifiers have added to neither.
  EXPECT_EQ(f.s().editors().size(), 1);
  EXPECT_EQ(f.s().editors2().size(), 1);
  // The master section opens in its dock, which the frame does not move.
  auto* master = qobject_cast<StereoTool*>(f.s().open_any_editor(EId::kEditorStereo, &frame, 0));
  ASSERT_NE(master, nullptr);
  ASSERT_NE(master->dockWindow(), nullptr);
  EXPECT_EQ(f.workspace.main->dockWidgetArea(master->dockWindow()), Qt::RightDockWidgetArea);
  // The docked master section counts as a main window beside the library, so the first list grows
  // although no MDI frame was used.
  EXPECT_EQ(f.s().editors().size(), 2);
}

TEST(Openers, EffectEditorByIdentifierIsTheMainWindow)
{
  RegistryFixture f;
  const QRect frame(5, 6, 500, 400);
  // Unit 3 is passed, yet this identifier leads to the one main effect editor, so no window ends
  // up carrying that unit in its property.
  QWidget* w = f.s().open_any_editor(EId::kEditorGeneric, &frame, 3);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(f.frameOf(w)->geometry(), frame);
  EXPECT_TRUE(f.s().editors2().isEmpty()) << "no window for unit 3";
  EXPECT_FALSE(w->property("effectUnitId").isValid()) << "only an extra window reports its unit";
}

TEST(Openers, UnitSlotsOpenTheEditorOfTheLoadedEffect)
{
  RegistryFixture f;
  // Type 52 goes into unit 3, which is what makes the opener choose the hall form; 53 and 54 give
  // the room and the plate further down.
  f.s().setIndParam(87, 49, 3, 52, TServerValues::dirtyAllFlags(), kPostNone);
  // The slots count from one, so this one asks for unit 5. Units end at 3, and the request is held
  // to that last unit, which is where the hall type was loaded.
  f.s().editor_open_unit6();
  auto* hall = findEditor<ReverbHallHelper>(f.s().editors2());
  ASSERT_NE(hall, nullptr);
  EXPECT_EQ(hall->property("effectUnitId"), QVariant(3)) << "unit 5 reaches unit 3";
  EXPECT_GE(hall->effectChanges(), 1) << "the family rule runs when the window comes back";
  EXPECT_EQ(hall->zoomMenu()->currentIndex(), hall->graph()->getZoom()) << "the opening auto zoom ran";
  // Add-on only: a unit without an add-on reverb opens nothing; otherwise the effect editor.
  f.s().setIndParam(87, 49, 1, 12, TServerValues::dirtyAllFlags(), kPostNone);
  // With true, type 12 has no window to offer: the first list stays empty and the second still
  // holds just the hall window from before.
  f.s().activateEffectUnitEditor(true, 1);
  EXPECT_EQ(f.s().editors().size(), 0);
  EXPECT_EQ(f.s().editors2().size(), 1);
  // With false, the same unit falls back to the main effect editor, which appears in the first
  // list.
  f.s().activateEffectUnitEditor(false, 1);
  EXPECT_NE(findEditor<genericEditor>(f.s().editors()), nullptr);
  // Room and plate by type.
  f.s().setIndParam(87, 49, 0, 53, TServerValues::dirtyAllFlags(), kPostNone);
  f.s().setIndParam(87, 49, 2, 54, TServerValues::dirtyAllFlags(), kPostNone);
  // Slot 1 reaches unit 0 and slot 3 reaches unit 2, as the two properties confirm.
  f.s().editor_open_unit1();
  f.s().editor_open_unit3();
  EXPECT_EQ(findEditor<ReverbRoomHelper>(f.s().editors2())->property("effectUnitId"), QVariant(0));
  EXPECT_EQ(findEditor<ReverbPlateHelper>(f.s().editors2())->property("effectUnitId"), QVariant(2));
}

TEST(Openers, ActivationFromAWorkerThreadOpensLaterOnTheGuiThread)
{
  RegistryFixture f;
  f.s().setIndParam(87, 49, 2, 54, TServerValues::dirtyAllFlags(), kPostNone);
  std::thread worker([&] { f.s().activateEffectUnitEditor(true, 2); });
  // Joining first means the call has already returned when the list is checked, so an empty list
  // shows that the opening was deferred and not merely unfinished.
  worker.join();
  EXPECT_TRUE(f.s().editors2().isEmpty()) << "nothing opens on the worker";
  // The window appears once this thread, the GUI thread, delivers its events; the unit number has
  // to survive the trip between threads.
  ASSERT_TRUE(pumpUntil([&] { return findEditor<ReverbPlateHelper>(f.s().editors2()) != nullptr; }));
  EXPECT_EQ(findEditor<ReverbPlateHelper>(f.s().editors2())->property("effectUnitId"), QVariant(2));
}

TEST(Openers, LibraryOpenersShareOneWindow)
{
  RegistryFixture f;
  f.s().editor_EffectLibrary();
  auto* library = findEditor<LibraryHelper>(f.s().editors());
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library->objectName(), QStringLiteral("Tovra4000;8"));
  // Leaving the first tab beforehand makes the opener's return to tab 0 visible.
  library->changeTab(2);
  f.s().editor_EffectLibrary();
  EXPECT_EQ(library->currentTab(), 0) << "the effect library shows its first tab";
  // Tab 2 is chosen again so that the next check starts from a known tab. It looks only after both
  // openers have run, at what the pair leaves behind.
  library->changeTab(2);
  f.s().editor_ChannelLibrary();
  f.s().editor_AutomixLibrary();
  EXPECT_EQ(library->currentTab(), 2);
  EXPECT_EQ(f.s().editors().size(), 1);
  EXPECT_EQ(library->objectName(), QStringLiteral("Tovra4000;8")) << "the first opener named it";
}

TEST(Openers, VintageEqualiserPerSelectedUnit)
{
  RegistryFixture f;
  // The equaliser window stays open only on a unit that holds the equaliser.
  f.s().setIndParam(344, 0, 84, 1, TServerValues::dirtyAllFlags(), kPostNone);
  // Both units need the equaliser loaded, since unit 0 is the selected one at first and unit 2 is
  // selected later.
  for (int unit : {0, 2}) {
    f.s().setIndParam(87, 49, unit, 84, TServerValues::dirtyAllFlags(), kPostNone);
    f.s().setIndParam(87, 53, unit, 1, TServerValues::dirtyAllFlags(), kPostNone);
  }
  // The selection does not change between the two calls, so the second finds the window of unit 0
  // and the list stays at one.
  f.s().editor_veq();
  f.s().editor_veq();
  ASSERT_EQ(f.s().editors2().size(), 1);
  EXPECT_EQ(f.s().editors2().first()->property("effectUnitId"), QVariant(0));
  // Each opener's evaluation, beside those of the form's own notifiers.
  EXPECT_GE(findEditor<VeqHelper>(f.s().editors2())->effectChanges(), 2);
  // This selects effect unit 2. The opener looks up windows by unit, so the next call makes a
  // second window instead of raising the first.
  f.s().setIndParam(264, 5, 0, 2, TServerValues::dirtyAllFlags(), kPostNone);
  f.s().editor_veq();
  ASSERT_EQ(f.s().editors2().size(), 2);
  EXPECT_EQ(f.s().editors2().last()->property("effectUnitId"), QVariant(2));
}

TEST(Openers, TapeDeckGetsThePluginPath)
{
  RegistryFixture f;
  // The path is set before the deck opens, and the deck must report the same string, trailing
  // slash included.
  f.s().setPluginPath(QStringLiteral("/opt/plugin/"));
  f.s().editor_reel_vane();
  auto* deck = findEditor<Reelvane>(f.s().editors2());
  ASSERT_NE(deck, nullptr);
  EXPECT_EQ(deck->tapePathPrefix(), QStringLiteral("/opt/plugin/"));
  // The opener's evaluation, beside those of the form's own notifiers.
  EXPECT_GE(deck->effectChanges(), 1);
}

TEST(Openers, EmptyOpenersAndTheDefaultWindows)
{
  RegistryFixture f;
  EXPECT_EQ(f.s().editor_patch_helper(-1), nullptr);
  EXPECT_EQ(f.s().editor_history_helper(-1), nullptr);
  f.s().editor_patch();
  f.s().editor_history();
  EXPECT_TRUE(f.s().editors().isEmpty());
  // An add-on type in unit 0 lets the default window bring up two forms: the effect editor, which
  // is returned, and the hall form beside it in the second list.
  f.s().setIndParam(87, 49, 0, 52, TServerValues::dirtyAllFlags(), kPostNone);
  QWidget* effect = f.s().editor_defaultWindow();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect, findEditor<genericEditor>(f.s().editors()));
  EXPECT_NE(findEditor<ReverbHallHelper>(f.s().editors2()), nullptr);
  // Console windows by their slots, each named by its identifier.
  f.s().editor_geq();
  f.s().editor_meterWindow();
  f.s().editor_surround();
  f.s().editor_selectedChannel();
  QStringList names;
  for (const QPointer<QWidget>& w : f.s().editors())
    names.append(w->objectName());
  // The list keeps the order of opening, so 11 from the default window comes first. The number
  // after the semicolon is the window's identifier.
  EXPECT_EQ(names, QStringList({"Tovra4000;11", "Tovra4000;28", "Tovra4000;29", "Tovra4000;26", "Tovra4000;24"}));
}

}  // namespace

namespace {

TEST(Openers, PageOpensTheEditorsTheEnvironmentNames)
{
  // Blanks around a number are accepted, but one bad entry empties the whole result: "8,x" gives
  // nothing rather than 8, and so do an empty entry and a negative number.
  const struct {
    const char* text;
    QList<int> identifiers;
  } texts[] = {
      {"19", {19}},         {"23,26,29", {23, 26, 29}},
      {" 29 , 8", {29, 8}}, {"13; rm", {}},
      {"8,x", {}},          {"8,,29", {}},
      {"-3", {}},           {"", {}},
  };
  for (const auto& t : texts)
    EXPECT_EQ(NS_RequestedEditors::identifiers(QString::fromLatin1(t.text)), t.identifiers) << t.text;

  RegistryFixture f;
  qputenv("TOVRA_OPEN_EDITOR", "19");
  openRequestedEditor_bridge(&f.s());
  EXPECT_NE(findEditor<ReverbRoomHelper>(f.s().editors2()), nullptr);
  // Several, in their order: the last one named is opened last.
  qputenv("TOVRA_OPEN_EDITOR", "29,26");
  openRequestedEditor_bridge(&f.s());
  QStringList names;
  for (const QPointer<QWidget>& w : f.s().editors())
    names.append(w->objectName());
  // The room form opened earlier is an extra window and does not show up here. The order is that
  // of the text, 29 before 26, not sorted.
  EXPECT_EQ(names, QStringList({"Tovra4000;29", "Tovra4000;26"}));
  qputenv("TOVRA_OPEN_EDITOR", "13; rm");
  openRequestedEditor_bridge(&f.s());
  EXPECT_EQ(findEditor<VeqHelper>(f.s().editors2()), nullptr) << "not a number: nothing";
  // The variable belongs to the whole process and would otherwise reach later tests. No check
  // above returns early, so this line is always reached.
  qunsetenv("TOVRA_OPEN_EDITOR");
}

}  // namespace
