// The stereo tool: the master panel docked in the editor's main window, its dock window's places and
// lifetime, the sound-mode switch, the scene number, the surround meter bridge, the online
// indicator, the stereo keys and fader, and the saved dock layout.
#include "forms/StereoTool.h"

#include "BoundWidgetFixtures.h"

#include "KernelLayer/serverdecl/MemAPI.h"
#include "Widgets/CFader.h"
#include "Widgets/CHardwareWidget.h"
#include "Widgets/CMeter.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CRadioButton.h"
#include "Widgets/StateDisplayWidget.h"
#include "WindowManager/MasterDock.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemElementNumbers.h"
#include "support/ConsoleHarness.h"

#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QTest>

namespace {

constexpr int kLayer = 23;

class StereoToolTest : public ConsoleHarnessTest {
protected:
  StereoTool* open() { return harness.openEditor<StereoTool>(TMemAPIBasic::kEditorStereo); }
  static CDockWindow* dockOf(const StereoTool* t) { return qobject_cast<CDockWindow*>(t->dockWindow()); }
  static CMeter* meter(StereoTool* t, const char* name) { return t->findChild<CMeter*>(QString::fromLatin1(name)); }
  static QString busOf(StereoTool* t, const char* name) { return meter(t, name)->namedAddress().left(2); }
  // The meter page shown, by object name; empty when none or more than one is shown.
  static QString shownPage(StereoTool* t)
  {
    QStringList shown;
    for (QWidget* page : {t->StSurrMeter1, t->StSurrMeter2, t->StSurrMeter3, t->StSurrMeter4})
      if (!page->isHidden())
        shown << page->objectName();
    return shown.size() == 1 ? shown.first() : QString();
  }
  void assign(int row, const QList<int>& positions)
  {
    for (int bus = 0; bus < positions.size(); ++bus)
      ASSERT_TRUE(harness.writeAsDevice(Elem::kSetupSurrBusAssign, row, bus, positions.at(bus))) << bus;
  }
  // The same without the model's rule that swaps a position with the bus holding it, so that one
  // position may be fed by several buses.
  void assignUnswapped(int row, const QList<int>& positions)
  {
    CMixerMemory* model = harness.s().mixer();
    const quint8 rules = model->GetElmGroupPairEnable();
    model->SetElmGroupPairEnable(0);
    assign(row, positions);
    model->SetElmGroupPairEnable(rules);
  }
};

// Counts the context menu requests that reach an object.
struct ContextMenuCounter : QObject {
  int count = 0;
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::ContextMenu)
      ++count;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

TEST_F(StereoToolTest, DocksAtTheRightOfTheMainWindowAsMaster)
{
  StereoTool* tool = open();
  ASSERT_NE(tool, nullptr);
  CDockWindow* dock = dockOf(tool);
  ASSERT_NE(dock, nullptr);
  EXPECT_EQ(tool->objectName(), "Tovra4000;22");
  EXPECT_EQ(dock->objectName(), "Stereo Dock Window");
  EXPECT_EQ(dock->windowTitle(), "Master");
  EXPECT_EQ(dock->widget(), tool);
  EXPECT_EQ(tool->mainWindow(), harness.page());
  EXPECT_EQ(harness.page()->dockWidgetArea(dock), Qt::RightDockWidgetArea);
  EXPECT_EQ(dock->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  EXPECT_TRUE(dock->features().testFlag(QDockWidget::DockWidgetClosable));
  EXPECT_TRUE(dock->isVisible());
  EXPECT_EQ(dock->place(), 0);
  // No dock menu on the dock; the main window keeps its own menu rule.
  EXPECT_EQ(harness.page()->contextMenuPolicy(), Qt::DefaultContextMenu);
  {
    ContextMenuCounter counter;
    harness.page()->installEventFilter(&counter);
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, dock->mapToGlobal(at));
    QApplication::sendEvent(dock, &event);
    harness.page()->removeEventFilter(&counter);
    EXPECT_EQ(counter.count, 0) << "the dock's context menu does not reach the main window";
  }
  EXPECT_EQ(tool->sizeHint(), QSize(77, 650));
  EXPECT_EQ(tool->minimumSizeHint(), QSize(77, 650));
  tool->m_container->resize(77, 700);
  EXPECT_EQ(tool->sizeHint(), QSize(77, 700)) << "the hints follow the panel's frame";
  EXPECT_EQ(tool->minimumSizeHint(), QSize(77, 700));

  // The left edge takes it; a second binding makes no second dock.
  harness.page()->addDockWidget(Qt::LeftDockWidgetArea, dock);
  EXPECT_EQ(harness.page()->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
  tool->postInitialize(harness.s());
  EXPECT_EQ(dockOf(tool), dock);
  EXPECT_EQ(harness.page()->findChildren<CDockWindow*>().size(), 1);

  // Null arguments change nothing.
  setACD(nullptr, Qt::TopDockWidgetArea, true);
  setACD(dock, Qt::NoDockWidgetArea, true);
  EXPECT_EQ(dock->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
}

// The form builds the panel and binds it; the window manager alone makes the dock window and docks it.
TEST_F(StereoToolTest, TheFormBuildsThePanelAndTheWindowManagerDocksIt)
{
  StereoTool* made = new StereoTool(harness.s().mainWidget(), nullptr, 0);
  QPointer<StereoTool> form = made;
  form->postInitialize(harness.s());
  EXPECT_EQ(form->dockWindow(), nullptr);
  EXPECT_EQ(form->mainWindow(), nullptr);
  EXPECT_TRUE(harness.page()->findChildren<QDockWidget*>().isEmpty()) << "the form docks nothing itself";
  EXPECT_EQ(form->parentWidget(), harness.s().mainWidget());
  delete made;

  StereoTool* tool = open();
  ASSERT_NE(tool, nullptr);
  ASSERT_NE(dockOf(tool), nullptr);
  EXPECT_EQ(harness.page()->findChildren<QDockWidget*>(), QList<QDockWidget*>{dockOf(tool)});
  EXPECT_EQ(tool->mainWindow(), harness.page());
  // Docked again it keeps its one dock window.
  EXPECT_EQ(NS_MasterDock::dockPanel(harness.s(), *tool), dockOf(tool));
  EXPECT_EQ(harness.page()->findChildren<QDockWidget*>().size(), 1);
}

TEST_F(StereoToolTest, TheSwitchFollowsTheSoundModeAndSetsIt)
{
  StereoTool* tool = open();
  ASSERT_NE(tool, nullptr);
  tool->setSoundMode(kSoundSurround);
  EXPECT_TRUE(tool->surrRadioButton->isChecked());
  EXPECT_FALSE(tool->stereoRadioButton->isChecked());
  tool->setSoundMode(kSoundStereo);
  EXPECT_TRUE(tool->stereoRadioButton->isChecked());
  EXPECT_FALSE(tool->surrRadioButton->isChecked());
  tool->setSoundMode(ESoundSelector(7));
  EXPECT_TRUE(tool->stereoRadioButton->isChecked()) << "any other mode is stereo";

  // A click sets the server's sound mode, whose signal sets the switch; it asks nothing (the
  // surround mode's question belongs to the Surround Editor's choice of the scene's mode).
  AnsweringDialogs dialogs(NS_Utilities::TUserDialogs::No);
  QTest::mouseClick(tool->surrRadioButton, Qt::LeftButton);
  ConsoleHarness::deliver();
  EXPECT_TRUE(tool->surrRadioButton->isChecked());
  EXPECT_FALSE(tool->stereoRadioButton->isChecked());
  EXPECT_TRUE(dialogs.texts.isEmpty()) << qPrintable(dialogs.texts.join(QLatin1Char('\n')));
  harness.s().setSoundMode(kSoundStereo);
  ConsoleHarness::deliver();
  EXPECT_TRUE(tool->stereoRadioButton->isChecked());
  EXPECT_FALSE(tool->surrRadioButton->isChecked());

  // Unbound, the switch's clicks reach no server.
  StereoPanel panel;
  panel.setSurroundMode();
  panel.setStereoMode();
  EXPECT_EQ(panel.server(), nullptr);
}

TEST_F(StereoToolTest, TheSceneNumberShowsTheLastRecalledSceneAndItsEditMark)
{
  StereoTool* tool = open();
  ASSERT_NE(tool, nullptr);
  const struct {
    int last;
    int edited;
    const char* text;
  } cases[] = {{0, 0, " Ud "}, {0, 1, " Ud."}, {1, 0, " 00 "}, {10, 0, " 09 "}, {11, 0, " 10 "}, {100, 1, " 99."}};
  for (const auto& c : cases) {
    ASSERT_TRUE(harness.writeAsDevice(Elem::kBackupMemoryScene, 1, 0, c.last));
    ASSERT_TRUE(harness.writeAsDevice(Elem::kBackupMemoryScene, 2, 0, c.edited));
    EXPECT_EQ(tool->scene_display->text(), QString::fromLatin1(c.text)) << c.last << " " << c.edited;
  }
  // The edit flag alone rewrites the text.
  ASSERT_TRUE(harness.writeAsDevice(Elem::kBackupMemoryScene, 2, 0, 0));
  EXPECT_EQ(tool->scene_display->text(), " 99 ");
}

TEST_F(StereoToolTest, TheMeterBridgeShowsTheBusesInSpeakerOrder)
{
  const int before = harness.s().meterRequestCount();
  QPointer<StereoTool> tool = open();
  ASSERT_TRUE(tool);
  const int opened = harness.s().meterRequestCount();
  EXPECT_GT(opened, before);
  EXPECT_EQ(shownPage(tool), "StSurrMeter1");
  EXPECT_EQ(meter(tool, "meter_st_L")->namedAddress(), "00kMeterStereoRaw/kMeterChannel");

  // 5.1 with bus b on position b.
  assign(1, {0, 1, 2, 3, 4, 5});
  ASSERT_TRUE(harness.writeAsDevice(Elem::kSceneSurroundMode, 0, 0, 2));
  EXPECT_EQ(shownPage(tool), "StSurrMeter3");
  EXPECT_EQ(meter(tool, "meter_5_1_L")->namedAddress(), "00kMeterBusRaw/kMeterChannel");
  const struct {
    const char* meter;
    const char* bus;
  } identity[] = {{"meter_5_1_L", "00"},  {"meter_5_1_C", "04"},  {"meter_5_1_R", "01"},
                  {"meter_5_1_LS", "02"}, {"meter_5_1_RS", "03"}, {"meter_5_1_LFE", "05"}};
  for (const auto& m : identity) {
    EXPECT_EQ(busOf(tool, m.meter), m.bus) << m.meter;
    EXPECT_TRUE(meter(tool, m.meter)->memAPIReady()) << m.meter;
  }

  // Every bus on position 0: the last bus read takes it, the others keep their own.
  assignUnswapped(1, {0, 0, 0, 0, 0, 0, 0, 0});
  for (int bus = 0; bus < 6; ++bus)
    ASSERT_EQ(harness.value(Elem::kSetupSurrBusAssign, 1, bus), 0);
  const struct {
    const char* meter;
    const char* bus;
  } allZero[] = {{"meter_5_1_L", "05"},  {"meter_5_1_C", "04"},  {"meter_5_1_R", "01"},
                 {"meter_5_1_LS", "02"}, {"meter_5_1_RS", "03"}, {"meter_5_1_LFE", "05"}};
  for (const auto& m : allZero)
    EXPECT_EQ(busOf(tool, m.meter), m.bus) << m.meter;

  // A change of a 6.1 assignment rebinds the page of the current mode.
  assignUnswapped(1, {5, 1, 2, 3, 4, 0});
  ASSERT_TRUE(harness.writeAsDevice(Elem::kSetupSurrBusAssign, 2, 3, 1));
  EXPECT_EQ(busOf(tool, "meter_5_1_L"), "05");
  EXPECT_EQ(busOf(tool, "meter_5_1_LFE"), "00");

  // 3-1 reads buses 0-3 only.
  assign(0, {3, 2, 1, 0});
  ASSERT_TRUE(harness.writeAsDevice(Elem::kSceneSurroundMode, 0, 0, 1));
  EXPECT_EQ(shownPage(tool), "StSurrMeter2");
  EXPECT_EQ(busOf(tool, "meter_3_1_L"), "03");
  EXPECT_EQ(busOf(tool, "meter_3_1_R"), "02");
  EXPECT_EQ(busOf(tool, "meter_3_1_C"), "01");
  EXPECT_EQ(busOf(tool, "meter_3_1_S"), "00");

  ASSERT_TRUE(harness.writeAsDevice(Elem::kSceneSurroundMode, 0, 0, 3));
  EXPECT_EQ(shownPage(tool), "StSurrMeter4");
  ASSERT_TRUE(harness.writeAsDevice(Elem::kSceneSurroundMode, 0, 0, 0));
  EXPECT_EQ(shownPage(tool), "StSurrMeter1");
  tool->handle_surroundModeChanged(9);
  EXPECT_EQ(shownPage(tool), "StSurrMeter1") << "an unknown mode shows the stereo page";

  // A rebound meter ends its old request; the closed tool ends them all.
  EXPECT_EQ(harness.s().meterRequestCount(), opened);
  tool->kill();
  ConsoleHarness::deliver();
  EXPECT_TRUE(tool.isNull());
  EXPECT_EQ(harness.s().meterRequestCount(), before);
}

TEST_F(StereoToolTest, TheIndicatorClickedWhileTheConsoleIsAbsentSwitchesOnlineButStaysOff)
{
  StereoTool* tool = open();
  ASSERT_NE(tool, nullptr);
  harness.s().setOnline(false);
  ConsoleHarness::deliver();
  ASSERT_FALSE(tool->HARDWARE->isOnline());
  EXPECT_FALSE(tool->master_online_indicator->isChecked());
  QTest::mouseClick(tool->master_online_indicator, Qt::LeftButton);
  ConsoleHarness::deliver();
  EXPECT_TRUE(harness.s().online()) << "the user's switch is on";
  EXPECT_FALSE(tool->master_online_indicator->isChecked()) << "the console is absent";
  // Unbound, the indicator stays off.
  StereoPanel panel;
  panel.handleConnectionChange(1);
  EXPECT_FALSE(panel.master_online_indicator->isChecked());
}

TEST_F(StereoToolTest, TheStereoKeysAndTheFaderReachTheStereoChannel)
{
  StereoTool* tool = open();
  ASSERT_NE(tool, nullptr);
  // The model holds no stereo DSP-on value: the key shows it as on.
  EXPECT_FALSE(tool->on->isHidden());
  EXPECT_TRUE(tool->onGray->isHidden());

  CFader* fader = tool->master_stereo_fader;
  fader->setValue(fader->applyFlipedTransformation(200));
  EXPECT_EQ(harness.value(Elem::kStereoFader, 0, 0), 200);
  EXPECT_EQ(tool->master_stereo_fader->mem_absCh(), 68);

  for (int channel : {56, 57}) {
    harness.s().setCurrentChannel(channel);
    ASSERT_TRUE(harness.showWritten());
    EXPECT_TRUE(tool->master_select->isChecked()) << channel;
  }
  harness.s().setCurrentChannel(3);
  ASSERT_TRUE(harness.showWritten());
  EXPECT_FALSE(tool->master_select->isChecked());

  // The layer keys write the layers 0-8, the remotes among them.
  const struct {
    const char* key;
    int layer;
  } keys[] = {{"layer1", 0}, {"lasyer3", 2}, {"master", 4}, {"remote1", 5}, {"remote4", 8}, {"layer2", 1}};
  for (const auto& k : keys) {
    auto* key = tool->findChild<CRadioButton*>(QString::fromLatin1(k.key));
    ASSERT_NE(key, nullptr) << k.key;
    QTest::mouseClick(key, Qt::LeftButton);
    EXPECT_EQ(harness.value(Elem::kBackupKeySelect, kLayer, 0), k.layer) << k.key;
  }
}

TEST_F(StereoToolTest, ClosingTheDockDeletesTheToolAndALaterKillOrRestoreIsHarmless)
{
  QPointer<StereoTool> tool = open();
  ASSERT_TRUE(tool);
  QPointer<CDockWindow> dock = dockOf(tool);
  // Floating and docking again hide the dock window for a moment: it stays.
  dock->setFloating(true);
  ConsoleHarness::deliver();
  EXPECT_EQ(dock->place(), 1);
  dock->setFloating(false);
  ConsoleHarness::deliver();
  ASSERT_TRUE(dock);
  // Tabbed behind another dock window it stays too.
  auto* other = new QDockWidget(QStringLiteral("Other"), harness.page());
  other->setObjectName(QStringLiteral("Other"));
  harness.page()->addDockWidget(Qt::RightDockWidgetArea, other);
  harness.page()->tabifyDockWidget(dock, other);
  other->raise();
  ConsoleHarness::deliver();
  ASSERT_TRUE(dock);
  ASSERT_TRUE(tool);

  QVariant saved;
  tool->ppd_save(saved);
  tool->ppd_load(saved);
  dock->close();
  ConsoleHarness::deliver();
  EXPECT_TRUE(dock.isNull());
  EXPECT_TRUE(tool.isNull());
  EXPECT_EQ(harness.find(TMemAPIBasic::kEditorStereo), nullptr);

  // A hidden dock window goes too; kill deletes at once.
  tool = open();
  ASSERT_TRUE(tool);
  dock = dockOf(tool);
  dock->hide();
  ConsoleHarness::deliver();
  EXPECT_TRUE(dock.isNull());
  tool = open();
  ASSERT_TRUE(tool);
  dock = dockOf(tool);
  tool->ppd_load(saved);
  tool->kill();
  EXPECT_TRUE(dock.isNull());
  EXPECT_TRUE(tool.isNull());
  ConsoleHarness::deliver();
}

// The toolkit's layout of a main window with its first dock area moved past the four there are:
// the toolkit's reader takes the area's number unchecked and writes that area's rectangle out of
// bounds. The layout as it comes from saveState: the version marker and version, the dock areas'
// marker, their count, then the first area's number.
QByteArray layoutWithAnAreaPastTheFour(const QByteArray& layout)
{
  QByteArray bad = layout;
  constexpr int kFirstArea = 13;
  if (bad.size() < kFirstArea + 4 || quint8(bad[8]) != 0xfd)
    return QByteArray();
  bad[kFirstArea] = char(0x00);
  bad[kFirstArea + 1] = char(0x10);
  return bad;
}

// The tool open in its dock in the main window, and the record of the layout it saves there.
class StereoLayoutTest : public StereoToolTest {
protected:
  void SetUp() override
  {
    StereoToolTest::SetUp();
    tool = open();
    ASSERT_NE(tool, nullptr);
    dock = dockOf(tool);
    ASSERT_NE(dock, nullptr);
    ASSERT_EQ(tool->ppd_save(saved), 0);
  }
  StereoTool* tool = nullptr;
  CDockWindow* dock = nullptr;
  QMainWindow* main = harness.page();
  QVariant saved;
};

TEST_F(StereoLayoutTest, TheSavedDockLayoutIsRestoredOneCallLater)
{
  // Kept with its length and check sum beside it, for the earlier versions, and with the dock's
  // place, from which this version lays it out (StereoDockPlacementTest.cpp).
  ASSERT_EQ(saved.typeId(), QMetaType::QVariantMap);
  const QVariantMap record = saved.toMap();
  EXPECT_EQ(record.keys(), QStringList({"crc32", "edge", "floating", "frame", "layout", "length"}));
  EXPECT_EQ(record.value("layout").toByteArray(), main->saveState());
  EXPECT_EQ(record.value("length"), QVariant(quint32(main->saveState().size())));
  EXPECT_EQ(record.value("crc32").typeId(), QMetaType::UInt);

  main->addDockWidget(Qt::LeftDockWidgetArea, dock);
  EXPECT_EQ(tool->ppd_load(saved), 0);
  EXPECT_EQ(main->dockWidgetArea(dock), Qt::LeftDockWidgetArea) << "not yet";
  ConsoleHarness::deliver();
  EXPECT_EQ(main->dockWidgetArea(dock), Qt::RightDockWidgetArea);

  // Without a main window nothing is stored.
  StereoTool loose(nullptr, nullptr, 0);
  QVariant none;
  EXPECT_EQ(loose.ppd_save(none), 0);
  EXPECT_FALSE(none.isValid());
  loose.ppd_load(saved);
  ConsoleHarness::deliver();
  EXPECT_EQ(loose.dockWindow(), nullptr);
}

// Only a layout whole as the editor wrote it reaches the toolkit; any other record is refused and
// leaves the dock where it is.
TEST_F(StereoLayoutTest, ALayoutNotWholeAsTheEditorWroteItIsRefused)
{
  const QVariantMap whole = saved.toMap();
  const QByteArray layout = main->saveState();
  const QByteArray pastTheFour = layoutWithAnAreaPastTheFour(layout);
  ASSERT_FALSE(pastTheFour.isEmpty());
  const auto with = [&](const QString& key, const QVariant& value) {
    QVariantMap record = whole;
    if (value.isValid())
      record.insert(key, value);
    else
      record.remove(key);
    return QVariant(record);
  };
  const struct {
    const char* what;
    QVariant record;
  } cases[] = {
      {"the layout with an area past the four, bare", QVariant(pastTheFour)},
      {"that layout in the place of the one its check sum is of", with("layout", pastTheFour)},
      {"a whole layout kept bare, as an earlier editor kept it", QVariant(layout)},
      {"the layout cut short", with("layout", layout.left(layout.size() - 9))},
      {"a length that is not the layout's", with("length", quint32(layout.size() + 1))},
      {"no check sum", with("crc32", QVariant())},
      {"a check sum of another type", with("crc32", QVariant(whole.value("crc32").toInt()))},
      {"no layout", with("layout", QVariant())},
      {"garbage", QVariant(QByteArray("\x00\x00\x00\xff garbage", 12))},
      {"nothing", QVariant()},
  };
  main->addDockWidget(Qt::LeftDockWidgetArea, dock);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NE(tool->ppd_load(c.record), 0);
    ConsoleHarness::deliver();
    EXPECT_EQ(main->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    EXPECT_FALSE(dock->isHidden());
  }
  // The whole one still restores after them.
  EXPECT_EQ(tool->ppd_load(saved), 0);
  ConsoleHarness::deliver();
  EXPECT_EQ(main->dockWidgetArea(dock), Qt::RightDockWidgetArea);
}
