// The selected-channel window's processing sections: the compressor and gate type texts, the gate's
// key-in source (display, choice and undo), the insert/compressor order shield, the EQ filter
// switches, the library buttons, the time texts that follow the sampling frequency, the channel
// popup's table and the stereo channel's bindings.
#include "SelectedChannelFixtures.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "Widgets/CDial.h"
#include "Widgets/CFader.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CPopup.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMdiSubWindow>

#include <array>
#include <cstdlib>

namespace {

// Elements and parameters of the input channel's processing.
constexpr int kGate = 29;
constexpr int kGateKeyIn = 2;
constexpr int kGateKeyAUX = 3;
constexpr int kGateKeyCh = 4;
constexpr int kGateType = 5;
constexpr int kGateHold = 8;
constexpr int kComp = 30;
constexpr int kInsert = 24;
constexpr int kInsertLoc = 2;
constexpr int kCompLoc = 0;
constexpr int kCompType = 3;
constexpr int kCompGain = 7;
constexpr int kEQLowG = 3;
constexpr int kEQHPFOn = 4;
constexpr int kPairMode = 4;
constexpr int kRate = 291;

// The string table a popup shows (a popup marks a table it has loaded by its negative id).
int shownTable(const CPopup* popup)
{
  return std::abs(popup->tableId());
}

QString labelText(SelectedChannel* w, const char* name)
{
  auto* label = w->findChild<QLabel*>(QString::fromLatin1(name));
  return label ? label->text() : QString();
}

}  // namespace

TEST_F(SelectedChannelTest, TheCompressorTypeNamesItselfAndChoosesTheGainTable)
{
  SelectedChannel* w = open(3);
  ASSERT_NE(w, nullptr);
  auto* gain = child<CDial>(w, "comp_outgain");
  ASSERT_NE(gain, nullptr);
  write(kComp, kCompGain, 3, 0);
  const struct {
    int type;
    const char* text;
    int table;
    const char* lowestGain;
    // clang-format off
  } cases[] = {
      {2, "COMPANDER(H)", 91, "-18.0dB"}, {0, "COMP", 90, "0.0dB"},         {3, "COMPANDER(S)", 91, "-18.0dB"},
      {1, "EXPANDER", 90, "0.0dB"},       {7, "WRONG", 90, "0.0dB"},
  };
  // clang-format on
  for (const auto& c : cases) {
    // The model holds the types 0 to 3; any other value reaches the slot only from outside.
    if (c.type <= 3)
      write(kComp, kCompType, 3, c.type);
    else
      w->handle_compTypeChange(c.type);
    EXPECT_EQ(labelText(w, "sc_comp_type"), c.text) << c.type;
    EXPECT_EQ(gain->tableId(), c.table) << c.type;
    EXPECT_EQ(child<CLabelDisplay>(w, "outgain_display")->text(), c.lowestGain) << "shown at once, type " << c.type;
  }
  EXPECT_EQ(value(kComp, kCompGain, 3), 0) << "re-showing the gain writes nothing";
}

TEST_F(SelectedChannelTest, TheGateTypeNamesItselfAndOtherValuesReadWrong)
{
  SelectedChannel* w = open(4);
  ASSERT_NE(w, nullptr);
  write(kGate, kGateType, 4, 1);
  EXPECT_EQ(labelText(w, "sc_gate_type"), "DUCKING");
  write(kGate, kGateType, 4, 0);
  EXPECT_EQ(labelText(w, "sc_gate_type"), "GATE");
  for (int type : {5, -1, 2}) {
    w->handle_gateTypeChange(type);
    EXPECT_EQ(labelText(w, "sc_gate_type"), "WRONG") << type;
  }
}

TEST_F(SelectedChannelTest, TheKeyInTableFollowsTheChannelsGroupAndItsBlocksPairMode)
{
  SelectedChannel* w = open(31);
  ASSERT_NE(w, nullptr);
  auto* keyIn = child<CPopup>(w, "popupMenu_2");
  ASSERT_NE(keyIn, nullptr);
  EXPECT_EQ(shownTable(keyIn), 1002);
  write(kPairMode, 0, 0, 1);
  EXPECT_EQ(shownTable(keyIn), 1012) << "block 0 paired";
  show(w, 35);
  EXPECT_EQ(shownTable(keyIn), 1002) << "the second block has its own pair mode, which reads 0";
  show(w, 5);
  EXPECT_EQ(shownTable(keyIn), 1010);
  write(kPairMode, 0, 0, 0);
  EXPECT_EQ(shownTable(keyIn), 1000);
  show(w, 40);
  EXPECT_EQ(shownTable(keyIn), 1000) << "a bus leaves the key-in popup as it was";
}

TEST_F(SelectedChannelTest, TheKeyInPopupShowsTheSourceAfterTheChannelEntries)
{
  SelectedChannel* w = open(2);
  ASSERT_NE(w, nullptr);
  auto* keyIn = child<CPopup>(w, "popupMenu_2");
  ASSERT_NE(keyIn, nullptr);
  const int channels = int(s().getIndParamMax(kGate, kGateKeyCh, 2)) + 1;
  const struct {
    int source, channel, aux;
    int entry;
  } cases[] = {
      {1, 3, 0, 4},
      {2, 0, 0, channels + 1},
      {2, 7, 7, channels + 8},
      {0, 5, 2, 0},
  };
  for (const auto& c : cases) {
    write(kGate, kGateKeyCh, 2, c.channel);
    write(kGate, kGateKeyAUX, 2, c.aux);
    write(kGate, kGateKeyIn, 2, c.source);
    EXPECT_EQ(keyIn->currentSelection(), c.entry) << c.source << " " << c.channel << " " << c.aux;
  }
  EXPECT_EQ(channels + 1, 13) << "twelve key-in channels: the first AUX source is entry 13";
  EXPECT_EQ(keyIn->text(), "Self");
}

TEST_F(SelectedChannelTest, AKeyInChoiceWritesItsSourceAndOneUndoRestoresAllThree)
{
  SelectedChannel* w = open(6);
  ASSERT_NE(w, nullptr);
  auto* keyIn = child<CPopup>(w, "popupMenu_2");
  ASSERT_NE(keyIn, nullptr);
  const int channels = int(s().getIndParamMax(kGate, kGateKeyCh, 6)) + 1;
  auto keys = [this] {
    return std::array<long, 3>{value(kGate, kGateKeyIn, 6), value(kGate, kGateKeyCh, 6), value(kGate, kGateKeyAUX, 6)};
  };
  write(kGate, kGateKeyCh, 6, 5);
  write(kGate, kGateKeyAUX, 6, 3);
  write(kGate, kGateKeyIn, 6, 2);
  const std::array<long, 3> before = keys();
  ASSERT_EQ(before, (std::array<long, 3>{2, 5, 3}));

  const struct {
    int entry;
    std::array<long, 3> after;
  } cases[] = {
      {4, {1, 3, 3}},
      {channels + 2, {2, 5, 1}},
      {0, {0, 5, 3}},
  };
  for (const auto& c : cases) {
    keyIn->setSelection(c.entry);
    deliver();
    EXPECT_EQ(keys(), c.after) << "entry " << c.entry;
    s().doUndo();
    deliver();
    EXPECT_EQ(keys(), before) << "one undo step after entry " << c.entry;
    // The popup shows the restored source again, so the next choice is a change.
    keyIn->setSelectText(channels + 4);
  }

  // An entry beyond the AUX sources writes nothing and leaves no undo step behind.
  const int depth = int(s().undoData().size());
  w->handle_gateKeyInSelect(channels + 9, keyIn);
  deliver();
  EXPECT_EQ(keys(), before);
  EXPECT_EQ(int(s().undoData().size()), depth);
}

TEST_F(SelectedChannelTest, AKeyInChoiceDuringTheRebindDelayActsOnTheChannelOnScreen)
{
  SelectedChannel* w = open(8);
  ASSERT_NE(w, nullptr);
  auto* keyIn = child<CPopup>(w, "popupMenu_2");
  write(kGate, kGateKeyIn, 8, 0);
  write(kGate, kGateKeyIn, 9, 0);
  w->handleChannelChange(9);
  ASSERT_TRUE(w->rebindPending());
  EXPECT_EQ(w->currentChannel(), 9);
  // The choice reaches the window through the popup's grid while the controls still show 8: the
  // key notifiers are still bound there.
  ASSERT_EQ(w->gateKeyInNotifier()->mem_absCh(), 8);
  w->handle_gateKeyInSelect(3, keyIn);
  EXPECT_EQ(value(kGate, kGateKeyIn, 8), 1);
  EXPECT_EQ(value(kGate, kGateKeyCh, 8), 2);
  EXPECT_EQ(value(kGate, kGateKeyIn, 9), 0) << "the channel not yet shown keeps its source";
}

TEST_F(SelectedChannelTest, TheOrderShieldCoversTheOrderPopupWhileTheLocationsDiffer)
{
  SelectedChannel* w = open(0);
  ASSERT_NE(w, nullptr);
  auto* location = child<CPopup>(w, "popupMenu_2_2");
  ASSERT_NE(location, nullptr);
  constexpr int kInsertLocation = Param::kInputInsert::kInsertLocInsert;
  constexpr int kCompLocation = Param::kInputComp::kCompLocComp;
  // The shield reads the insert and compressor locations of `insert`/`comp` at `index`: the order
  // rule takes 40-47 as the AUX channels and 48-55 as the buses (32-39 read channel 0, next test).
  // The compressor location popup writes the channel's own compressor element through its
  // five-range address (`ownComp` at `ownIndex`), which for 40-55 the shield does not read.
  const struct {
    int channel;
    int insert, comp, index;
    int ownInsert, ownComp, ownIndex;
    // clang-format off
  } ranges[] = {
      {1, Elem::kInputInsert, Elem::kInputComp, 1, Elem::kInputInsert, Elem::kInputComp, 1},
      {44, Elem::kAUXInsert, Elem::kAUXComp, 4, Elem::kBusInsert, Elem::kBusComp, 4},
      {50, Elem::kBusInsert, Elem::kBusComp, 2, Elem::kAUXInsert, Elem::kAUXComp, 2},
      {57, Elem::kStereoInsert, Elem::kStereoComp, 1, Elem::kStereoInsert, Elem::kStereoComp, 1},
  };
  // clang-format on
  for (const auto& r : ranges) {
    // The channel's own elements hold different locations throughout, unless they are the shield's.
    write(r.ownInsert, kInsertLocation, r.ownIndex, 2);
    write(r.ownComp, kCompLocation, r.ownIndex, 0);
    write(r.insert, kInsertLocation, r.index, 1);
    write(r.comp, kCompLocation, r.index, 1);
    show(w, r.channel);
    EXPECT_FALSE(shown(w, "order_disable")) << "both PreFad, channel " << r.channel;
    write(r.insert, kInsertLocation, r.index, 0);
    // Choosing a location updates the shield at once.
    location->setSelection(2);
    EXPECT_EQ(value(r.ownComp, kCompLocation, r.ownIndex), 2) << r.channel;
    EXPECT_TRUE(shown(w, "order_disable")) << "insert Pre EQ, compressor PostFad or PreFad, channel " << r.channel;
    write(r.comp, kCompLocation, r.index, 0);
    location->setSelection(0);
    EXPECT_FALSE(shown(w, "order_disable")) << "both Pre EQ, channel " << r.channel;
  }
  const QRect order = child(w, "popupMenu_2_2_2")->geometry();
  EXPECT_TRUE(child(w, "order_disable")->geometry().contains(order));
}

TEST_F(SelectedChannelTest, TheOrderShieldOfChannels32To39FollowsTheLocationsOfChannel0)
{
  SelectedChannel* w = open(0);
  ASSERT_NE(w, nullptr);
  // Channel 0 with equal locations, each of 32-39 with locations of its own that differ: the shield
  // follows channel 0.
  write(kInsert, kInsertLoc, 0, 1);
  write(kComp, kCompLoc, 0, 1);
  for (int ch = 32; ch <= 39; ++ch) {
    write(kInsert, kInsertLoc, ch, 0);
    write(kComp, kCompLoc, ch, 2);
  }
  for (int ch : {32, 35, 39}) {
    show(w, ch);
    EXPECT_FALSE(shown(w, "order_disable")) << "channel 0 has equal locations; channel " << ch;
  }
  write(kInsert, kInsertLoc, 0, 0);
  for (int ch = 32; ch <= 39; ++ch) {
    write(kInsert, kInsertLoc, ch, 1);
    write(kComp, kCompLoc, ch, 1);
  }
  show(w, 36);
  EXPECT_TRUE(shown(w, "order_disable")) << "channel 0's locations differ, channel 36's own are equal";
}

TEST_F(SelectedChannelTest, TheLowAndHighQAtTheirMinimumTurnTheirGainsIntoFilterSwitches)
{
  SelectedChannel* w = open(3);
  ASSERT_NE(w, nullptr);
  auto* q = child<CDial>(w, "q_low");
  auto* g = child<CDial>(w, "g_low");
  ASSERT_NE(q, nullptr);
  ASSERT_NE(g, nullptr);
  q->setValue(q->minimum() + 5);
  deliver();
  EXPECT_EQ(g->mem_index(), kEQLowG);
  q->setValue(q->minimum());
  deliver();
  EXPECT_EQ(g->mem_index(), kEQHPFOn) << "the low gain addresses the high-pass switch";
  EXPECT_EQ(g->mem_absCh(), 3) << "on the same channel";

  auto* qh = child<CDial>(w, "q_high");
  auto* gh = child<CDial>(w, "g_high");
  qh->setValue(qh->minimum() + 3);
  deliver();
  EXPECT_EQ(gh->mem_index(), 13);
  qh->setValue(qh->minimum());
  deliver();
  EXPECT_EQ(gh->mem_index(), 14) << "the high gain addresses the low-pass switch";
  // The EQ type keys are radio buttons on their own value: they have no inverted logic, and the form
  // gives them none (no property of that name is made on them).
  EXPECT_FALSE(child(w, "sc_radio_type1")->property("invertedLogic").isValid());
  EXPECT_FALSE(child(w, "sc_radio_type2")->property("invertedLogic").isValid());
}

TEST_F(SelectedChannelTest, ASamplingFrequencyChangeRetellsTheTimesAndWritesNothing)
{
  SelectedChannel* w = open(2);
  ASSERT_NE(w, nullptr);
  write(kGate, kGateHold, 2, 100);
  const long rate = value(kRate, 0, 0);
  const QString before = child<CLabelDisplay>(w, "gate_hold_display")->text();
  fixture.transport->clear();
  const int undoDepth = int(s().undoData().size());
  // The device reports its new frequency: nothing goes back to it.
  s().setIndParam(kRate, 0, 0, long(rate == 0 ? 2 : 0), TServerValues::dirtyAllFlags(), kPostNone);
  deliver();
  EXPECT_NE(child<CLabelDisplay>(w, "gate_hold_display")->text(), before);
  EXPECT_EQ(value(kGate, kGateHold, 2), 100);
  EXPECT_EQ(fixture.transport->count(), 0);
  EXPECT_LE(int(s().undoData().size()), undoDepth);
}

TEST_F(SelectedChannelTest, TheLibraryButtonsOpenTheirLibraries)
{
  SelectedChannel* w = open(2);
  ASSERT_NE(w, nullptr);
  const struct {
    const char* button;
    int editor;
  } cases[] = {{"cs_libraryButton", 2}, {"gate_libraryButton", 3}, {"comp_libraryButton", 4}, {"eq_libraryButton", 5}};
  for (const auto& c : cases) {
    auto* button = child<QAbstractButton>(w, c.button);
    ASSERT_NE(button, nullptr) << c.button;
    button->click();
    const QString name = QStringLiteral("Tovra4000;%1").arg(c.editor);
    QWidget* library = nullptr;
    EXPECT_TRUE(waitFor([&] {
      for (QMdiSubWindow* frame : workspace.area->subWindowList())
        if (frame->widget() && frame->widget()->objectName() == name)
          library = frame->widget();
      return library != nullptr;
    })) << c.button;
    // One library window serves every library: closed, the next button opens its own.
    if (library)
      s().closeEditorWindow(library, true);
    EditorWorkspace::flushDeletes();
  }
}

TEST_F(SelectedChannelTest, TheChannelPopupTakesTheTableOfThePairModes)
{
  write(kPairMode, 0, 0, 1);
  SelectedChannel* w = open(3);
  ASSERT_NE(w, nullptr);
  auto* popup = child<CPopup>(w, "cPopup7");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(shownTable(popup), 51);
  EXPECT_EQ(popup->ConfirmId(), 2000u);
  write(kPairMode, 0, 0, 0);
  EXPECT_EQ(shownTable(popup), 50);
}

TEST_F(SelectedChannelTest, TheStereoChannelEditsTheStereoParameters)
{
  SelectedChannel* w = open(2);
  ASSERT_NE(w, nullptr);
  show(w, 56);
  auto* fader = child<CFader>(w, "Fader");
  ASSERT_NE(fader, nullptr);
  EXPECT_EQ(fader->mem_element(), 78);
  EXPECT_EQ(fader->mem_channel(), 0);
  const long before = value(78, 0, 0);
  fader->setValue(fader->value() == 100 ? 120 : 100);
  deliver();
  EXPECT_NE(value(78, 0, 0), before) << "the fader writes the stereo fader";
  auto* comp = w->compTypeNotifier();
  ASSERT_NE(comp, nullptr);
  EXPECT_EQ(comp->mem_element(), 80) << "the compressor type is the stereo compressor's";
}

TEST_F(SelectedChannelTest, TheWorkspaceFrameFollowsTheWindowsFixedSize)
{
  SelectedChannel* w = open(2);
  ASSERT_NE(w, nullptr);
  auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  ASSERT_NE(frame, nullptr);
  const QSize border = frame->size() - w->size();
  for (int channel : {41, 60, 56, 3}) {
    show(w, channel);
    EXPECT_EQ(frame->size() - w->size(), border) << channel;
    EXPECT_EQ(w->size(), w->minimumSize()) << channel;
  }
}

TEST_F(SelectedChannelTest, NoValueTextLiesUnderAnotherControlOfItsSection)
{
  SelectedChannel w;
  // Texts that stand in for one another (a send's "FIXED" over its level) start hidden.
  for (CLabelDisplay* display : w.findChildren<CLabelDisplay*>()) {
    if (display->isHidden())
      continue;
    QWidget* section = display->parentWidget();
    ASSERT_NE(section, nullptr);
    for (QWidget* other : section->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other != display && !other->isHidden()) {
        EXPECT_FALSE(other->geometry().intersects(display->geometry()))
            << display->objectName().toStdString() << " under " << other->objectName().toStdString();
      }
    }
  }
}
