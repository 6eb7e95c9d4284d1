// The effect editor window: its form table and the window it builds, the rebuild for the loaded
// effect (units, extra windows, messages, groups, knob addresses), the deferred rebuild, and the
// live functions (tap tempo, effect function messages, compare, tempo and meter sources, freeze
// progress, display colour).
#include "RegistryFixtures.h"

#include "KernelLayer/EffectDisp/fx_adrcnv.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "Widgets/CDial.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CMeter.h"
#include "Widgets/CNameEditor.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CRadioButton.h"
#include "Widgets/CToggleControl.h"
#include "Widgets/StateDisplayWidget.h"
#include "forms/FormBuilder.h"
#include "forms/data/GenericEditorForm.h"
#include "memAPI2/library/CLibraryBase.h"
#include "online/OnlineFixtures.h"
#include "support/BuiltInPicture.h"

#include <QButtonGroup>
#include <QLabel>
#include <QProgressBar>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace {

using namespace AddOnValues;
using namespace NS_FormTable;
using NS_GenericEditorForm::kChildCount;
using NS_GenericEditorForm::kChildren;
using NS_GenericEditorForm::kConnectionCount;
using NS_GenericEditorForm::kConnections;

// Walks the rows in table order and collects the names seen so far. That one set proves two rules:
// no name occurs twice, and a parent's row stands before the rows of its children. The builder
// needs the second rule, since it looks for a parent only among the rows already built.
TEST(EffectEditorForm, TheTableHoldsEveryChildOnceParentsFirst)
{
  ASSERT_EQ(kChildCount, 231);
  QSet<QString> seen;
  QHash<int, int> classes;
  int fixed = 0, empty = 0;
  for (int i = 0; i < kChildCount; ++i) {
    const TFormChild& row = kChildren[i];
    EXPECT_FALSE(seen.contains(row.name)) << row.name;
    if (row.parent) {
      EXPECT_TRUE(seen.contains(row.parent)) << row.name << " before its parent " << row.parent;
    }
    seen.insert(row.name);
    ++classes[row.kind];
    if (row.address) {
      // Three states are told apart. A null address is skipped by the test above, a non-empty one
      // counts as fixed, and an explicit empty string counts as empty. With 47 fixed and 10 empty,
      // the other 174 of the 231 rows have no address at all.
      ++(*row.address ? fixed : empty);
    }
  }
  EXPECT_EQ(fixed, 47);
  EXPECT_EQ(empty, 10);
  // These counts add up to 140, so the remaining 91 rows belong to classes that are not checked
  // here. Changing the table means changing the total, the address counts and the matching entry
  // together.
  const QHash<int, int> expected = {{kDial, 35},      {kLabelDisplay, 35}, {kRadioButton, 23}, {kToggle, 11},
                                    {kSurround, 3},   {kMeter, 18},        {kOnOffButton, 5},  {kStateDisplay, 1},
                                    {kNameEditor, 2}, {kProgressBar, 1},   {kButtonGroup, 6}};
  for (auto it = expected.begin(); it != expected.end(); ++it)
    EXPECT_EQ(classes.value(it.key()), it.value()) << "class " << it.key();
  EXPECT_EQ(kConnectionCount, 86);
  for (int i = 0; i < kConnectionCount; ++i) {
    for (const char* name : {kConnections[i].sender, kConnections[i].receiver}) {
      // A null name has no row to look up; as a receiver it stands for the window itself.
      if (name) {
        EXPECT_TRUE(seen.contains(name)) << name;
      }
    }
  }
}

class EffectEditorWindow : public ::testing::Test {
protected:
  // Built directly, without the registry or a server, so the tests on this fixture see only what
  // the constructor does. The null name makes the window fall back to its default object name.
  genericEditor w{nullptr, nullptr, 0};
};

TEST_F(EffectEditorWindow, BuildsItsFixedWindowWithTheDialGroupsAndUnitButtons)
{
  EXPECT_EQ(w.objectName(), "genericEditor");
  genericEditor named(nullptr, "fx", 0);
  EXPECT_EQ(named.objectName(), "fx");
  EXPECT_EQ(w.minimumSize(), QSize(802, 452));
  EXPECT_EQ(w.maximumSize(), QSize(802, 452));
  EXPECT_EQ(w.font().pointSize(), 8);
  EXPECT_EQ(w.font().family(), "Mixorra Dot Font 1");
  EXPECT_EQ(w.windowTitle(), "Effect Editor");
  // findChildren searches recursively, so this is one widget for each table row and nothing more.
  // A child that made inner widgets of its own would raise the count.
  EXPECT_EQ(w.findChildren<QWidget*>().size(), 231);

  EXPECT_EQ(w.dialGroup_6->parentWidget(), w.leftDialBank);
  EXPECT_EQ(w.dialGroup_6->geometry(), QRect(63, 92, 46, 75));
  EXPECT_EQ(w.dialGroup_32->parentWidget(), w.rightDialBank);
  EXPECT_EQ(w.dialGroup_32->geometry(), QRect(167, 254, 46, 75));
  // The number in a dial's name is not the number of its group: cDial1_18 sits in group 16, and
  // cDial1_18_2 in group 32 of the other bank. Go by the parent, not by the suffix.
  EXPECT_EQ(w.cDial1_18->parentWidget(), w.dialGroup_16);
  EXPECT_EQ(w.cDial1_18_2->parentWidget(), w.dialGroup_32);
  EXPECT_EQ(w.cDial1_3_2->parentWidget(), w.dialGroup_18);
  EXPECT_EQ(w.effect_8->geometry(), QRect(96, 33, 18, 14));
  // The button's value counts from zero, so the eighth button stands for 7.
  EXPECT_EQ(w.effect_8->onValue(), 7);
  EXPECT_EQ(w.effect_8->namedAddress(), "00kBackupKeySelect/kKeySelectEffUnit");
  for (CDial* knob : {w.cDial1, w.cDial1_18_2}) {
    // The parameter knobs start without an address. They get one only when the window is built for
    // a unit, as the tests with an opened window show.
    EXPECT_TRUE(knob->namedAddress().isEmpty());
    EXPECT_EQ(knob->imageList(), "CH_19_strip.png");
    EXPECT_EQ(knob->size(), QSize(37, 37)) << "one cell of the strip";
  }
  EXPECT_EQ(w.textLabel_1->text(), "PARAMETER");
  EXPECT_TRUE(w.valueLabel_1->text().isEmpty());
  EXPECT_EQ(w.effectNameEdit_2->maxLength(), 16);
  EXPECT_EQ(w.effectNameEdit->maxLength(), 16);
  EXPECT_EQ(w.mixBalanceDial->namedAddress(), "FEkEffect/kEffectMix") << "the window's own unit";
  // One picture for each display colour, the values 0 to 4 that the title area test sets further
  // down.
  EXPECT_EQ(w.lcdColorPanel->imageList().split(';').size(), 5);
}

TEST_F(EffectEditorWindow, LaterSiblingsLieAbove)
{
  // Qt paints siblings in the order of the parent's child list, so a later index means lying on
  // top. Both widgets must share a parent: a lower one from elsewhere would have index -1 and pass
  // as below.
  auto above = [](QWidget* upper, QWidget* lower) {
    const QObjectList& order = upper->parentWidget()->children();
    return order.indexOf(upper) > order.indexOf(lower);
  };
  // The order differs from pair to pair. Here the working button covers its disabled picture,
  // while in the next three pairs the disabled or blank picture covers the button. Reordering rows
  // in the form table can therefore change what the user sees.
  EXPECT_TRUE(above(w.ge_libraryButton_2, w.ge_libraryButtonDisable_2));
  EXPECT_TRUE(above(w.ge_libraryButtonDisable, w.ge_libraryButton));
  EXPECT_TRUE(above(w.CompareButtonDisable, w.CompareButton));
  EXPECT_TRUE(above(w.tempoTapBlank, w.tempoTapTempoButton_2));
  EXPECT_TRUE(above(w.libraryGroup_2, w.validMessageBox));
}

TEST_F(EffectEditorWindow, OneTappedTempoSetsBothTempoKnobs)
{
  // Both ranges are widened first so that 120 lies inside them and the values read back are the
  // ones sent.
  w.tempoBPMDial->setRange(0, 300);
  w.tempoBPMDial_2->setRange(0, 300);
  emit w.elapsedBPM(120);
  EXPECT_EQ(w.tempoBPMDial->value(), 120);
  EXPECT_EQ(w.tempoBPMDial_2->value(), 120);
}

TEST_F(EffectEditorWindow, TapsGiveTheirTempoFromTheSecondOn)
{
  qint64 now = 1000;
  // A clock the test moves by hand replaces real waiting, so the intervals are exact.
  w.setTapClock([&] { return now; });
  QList<int> tempi;
  QObject::connect(&w, &genericEditor::elapsedBPM, [&](int bpm) { tempi << bpm; });
  w.tapTime();
  EXPECT_TRUE(tempi.isEmpty()) << "the first tap only starts the clock";
  // Each tempo is 60000 divided by the milliseconds since the tap before, rounded down: 500 gives
  // 120, 700 gives 85 and 3000 gives 20. A gap of 3001 is too long and a gap of 0 cannot be
  // divided by, so neither reports. Both still count as the latest tap, which is why the last 500
  // gives 120 again.
  for (qint64 step : {500, 700, 3000, 3001, 0, 500}) {
    now += step;
    w.tapTime();
  }
  EXPECT_EQ(tempi, (QList<int>{120, 85, 20, 120}));
}

TEST(EffectEditorMessages, FreezeAutoPanAndCompareMessages)
{
  quint8 buffer[genericEditor::FX_FUNC_SIZE];
  struct Case {
    int device, function;
    bool on;
    int unit;
    QByteArray bytes;
  };
  // The device number is added to 0x10 in the third byte, so device 3 gives 0x13. In the function
  // messages the seventh byte is the function, the ninth is on or off and the eleventh is the
  // unit. Function -1 selects the compare message instead, which has a different sixth and seventh
  // byte.
  const Case cases[] = {
      {0, 1, true, 1, bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x12, 0x01, 0x00, 0x01, 0x00, 0x01, 0xF7})},
      {0, 0, false, 1, bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x12, 0x00, 0x00, 0x00, 0x00, 0x01, 0xF7})},
      {3, 3, true, 2, bytes({0xF0, 0x43, 0x13, 0x1E, 0x09, 0x12, 0x03, 0x00, 0x01, 0x00, 0x02, 0xF7})},
      {3, -1, false, 0, bytes({0xF0, 0x43, 0x13, 0x1E, 0x09, 0x11, 0x44, 0x00, 0x00, 0x00, 0x00, 0xF7})},
  };
  for (const Case& c : cases) {
    const int length = genericEditor::buildFxFuncMessage(buffer, c.device, c.function, c.on, c.unit);
    // Only the returned length of the buffer is compared, and as hex text, so that a failure
    // prints readable bytes.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(buffer), length).toHex(' '), c.bytes.toHex(' '));
  }
}

// Opened by the registry in the workspace, bound to a server.
class EffectEditorOpen : public ::testing::Test {
protected:
  RegistryFixture f;
  // The cast is not checked at run time, so the fixture's server must really be a TMemAPI.
  TMemAPI& memapi() { return static_cast<TMemAPI&>(f.s()); }
  long value(int e, int p, int c) { return f.s().getIndParam(e, p, c); }
  // Writes straight into the server's values. An open window may follow only once events have run,
  // so the tests wait with runUntil before they look at it.
  void set(int e, int p, int c, long v) { f.s().setIndParam(e, p, c, v, TServerValues::dirtyAllFlags(), kPostNone); }
  genericEditor* openMain()
  {
    f.s().editor_generic();
    return findEditor<genericEditor>(f.s().editors());
  }
  genericEditor* openExtra(int unit)
  {
    // An extra window is asked for by a negative number. The further minus one keeps unit 0 apart
    // from a plain 0: unit 0 becomes -1 and unit 3 becomes -4.
    int id = -unit - 1;
    return handleGenericMorraActions<genericEditor, int>(&id, TMemAPIBasic::kEditorGeneric, -1, &f.s(), nullptr,
                                                         nullptr, nullptr, false);
  }
  void settle()
  {
    // The condition is never true, so events run for the whole time given.
    runUntil([] { return false; }, 0.2);
  }
};

TEST_F(EffectEditorOpen, AMainWindowBuildsForTheSelectedUnitAndFollowsIt)
{
  set(264, 5, 0, 2);
  genericEditor* w = openMain();
  ASSERT_NE(w, nullptr);
  // The unit was selected before the window was opened, so this checks the first build. The change
  // to unit 1 below checks the later rebuild.
  EXPECT_EQ(w->unitId(), 2);
  // Only an extra window carries this property, so its absence marks a main window.
  EXPECT_FALSE(w->property("effectUnitId").isValid());
  EXPECT_EQ(w->font().pointSize(), 10) << "the registry's font change";
  // The two digits in front of the address are the unit, so the rebuild has to write new addresses
  // into the knobs: 02 here and 01 after the change.
  EXPECT_TRUE(w->cDial1->namedAddress().startsWith("02kEffect/")) << w->cDial1->namedAddress().toStdString();
  EXPECT_EQ(w->cDial1->tableId(), 0x1200);
  EXPECT_EQ(w->mixBalanceDial->mem_channel(), 2);
  // Another unit selected on the device: the window rebuilds for it.
  set(264, 5, 0, 1);
  ASSERT_TRUE(runUntil([&] { return w->unitId() == 1; }, 10));
  EXPECT_TRUE(w->cDial1->namedAddress().startsWith("01kEffect/"));
}

TEST_F(EffectEditorOpen, AnExtraWindowKeepsItsUnitAndReportsIt)
{
  set(291, 0, 0, 1);  // 48 kHz: unit 3 has its DSP
  genericEditor* main = openMain();
  genericEditor* extra = openExtra(3);
  ASSERT_NE(extra, nullptr);
  ASSERT_NE(extra, main);
  EXPECT_EQ(extra->unitId(), 3);
  EXPECT_EQ(extra->property("effectUnitId"), QVariant(3));
  // isVisibleTo asks whether the widget would show if the given ancestor did, so the check does
  // not depend on the window being on screen. A hidden parent in between counts as hidden.
  EXPECT_TRUE(extra->ge_libraryButtonDisable_2->isVisibleTo(extra));
  EXPECT_FALSE(extra->ge_libraryButton_2->isVisibleTo(extra));
  set(264, 5, 0, 1);
  // Nothing is meant to change, so there is no condition to wait for. The events get time to run,
  // and the unit must still be 3 afterwards.
  settle();
  EXPECT_EQ(extra->unitId(), 3);
}

TEST_F(EffectEditorOpen, MessagesForADisabledUnitAndAMissingAddOn)
{
  genericEditor* w = openMain();
  ASSERT_NE(w, nullptr);
  const int unit = w->unitId();
  set(kEffect, kUtility, unit, 0);
  ASSERT_TRUE(runUntil([&] { return !w->unitEnabled(); }, 10));
  EXPECT_EQ(w->validMessageBox->text(), "This Effect Disappeared!");
  EXPECT_FALSE(w->libraryGroup_2->isVisibleTo(w));
  EXPECT_FALSE(w->dialGroup_1->isVisibleTo(w));
  EXPECT_FALSE(w->mix_bypass->isVisibleTo(w));
  EXPECT_FALSE(w->smallMeter_2->isVisibleTo(w));
  set(kEffect, kUtility, unit, 1);
  // The unit has to be enabled again before the add-on is taken away, so that the second message
  // can come only from the missing add-on.
  ASSERT_TRUE(runUntil([&] { return w->unitEnabled(); }, 10));
  // The installed flag is kept by effect type and not by unit, so the type the unit currently
  // holds is read first.
  const int type = int(value(kEffect, kType, unit));
  set(344, 0, type, 0);
  ASSERT_TRUE(runUntil([&] { return !w->effectInstalled(); }, 10));
  EXPECT_EQ(w->validMessageBox->text(), "This Effect is not installed!");
  EXPECT_FALSE(w->radioInOutMeterGroup->isVisibleTo(w));
}

TEST_F(EffectEditorOpen, EveryRebuildHidesTheUnusedGroupsAndShowsThoseOfTheType)
{
  genericEditor* w = openMain();
  ASSERT_NE(w, nullptr);
  const int unit = w->unitId();
  int shownEq = 0;
  for (int type : {0, 7, 19, 41, 52, 84}) {
    set(kEffect, kType, unit, type);
    ASSERT_TRUE(runUntil([&] { return w->effectNameEdit_2 && value(kEffect, kType, unit) == type; }, 10));
    // The wait above looks only at the stored type, not at the window. Calling the rebuild
    // directly makes sure the checks below see the window built for this type.
    w->buildUI(unit);
    for (QWidget* g :
         {static_cast<QWidget*>(w->GR), static_cast<QWidget*>(w->GR_51), static_cast<QWidget*>(w->smallMeter),
          static_cast<QWidget*>(w->largeMeter), static_cast<QWidget*>(w->tempoGroup)})
      EXPECT_FALSE(g->isVisibleTo(w)) << g->objectName().toStdString() << " type " << type;
    EXPECT_EQ(w->EQ448Group->isVisibleTo(w), !memapi().isHiddenFxParam(unit, 88)) << type;
    shownEq += w->EQ448Group->isVisibleTo(w) ? 1 : 0;
    for (int p = 0; p < 32; ++p) {
      // Parameters count from 0 and the groups from 1, so parameter 0 belongs to dialGroup_1 and
      // parameter 31 to dialGroup_32.
      QFrame* group = w->findChild<QFrame*>(QString("dialGroup_%1").arg(p + 1));
      EXPECT_EQ(group->isVisibleTo(w), !memapi().isHiddenFxParam(unit, p)) << type << " " << p;
      FX_MEMAPI_ADR address{0, 0};
      // Starts outside the range of -1 to 1 checked below, so a conversion that succeeds without
      // writing the offset is noticed.
      int offset = 7;
      if (!memapi().isHiddenFxParam(unit, p) && cnvFxDispToAdrOfs(quint8(type), quint8(p), &address, &offset) == 1) {
        auto* label = group->findChild<QLabel*>(QString("textLabel_%1").arg(p + 1));
        // PARAMETER is the text the form gives the label, so any other text shows that the rebuild
        // has named the parameter.
        EXPECT_NE(label->text(), "PARAMETER") << type << " " << p;
        EXPECT_TRUE(offset >= -1 && offset <= 1);
      }
    }
  }
  EXPECT_GT(shownEq, 0) << "no type of the list shows its EQ group, so its check above proves nothing";
}

TEST_F(EffectEditorOpen, ARebuildAskedForOnAnotherThreadComesAsItsEvent)
{
  genericEditor* w = openMain();
  ASSERT_NE(w, nullptr);
  struct Counter : QObject {
    int seen = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
      if (e->type() == genericEditor::kRebuildEvent)
        ++seen;
      // Returning false lets the event go on to the window, so counting does not stop the rebuild.
      return false;
    }
  } counter;
  // Installed before the thread starts, so that the event cannot pass uncounted.
  w->installEventFilter(&counter);
  std::thread worker([w] { w->effectLoaded(0); });
  // The worker has ended before this thread runs its events again. The rebuild must therefore
  // arrive as a posted event, delivered on the window's own thread, where Qt allows widgets to be
  // touched.
  worker.join();
  ASSERT_TRUE(runUntil([&] { return counter.seen == 1; }, 10));
}

TEST_F(EffectEditorOpen, FreezeButtonsSendTheirFunctionsForTheUnit)
{
  set(264, 5, 0, 1);
  genericEditor* w = openMain();
  ASSERT_EQ(w->unitId(), 1);
  // Drops whatever opening the window sent, so that only the button messages remain.
  f.transport->clear();
  w->FreezeRecEvent();
  w->FreezePlayReleaseEvent();
  const QList<QByteArray> sent = f.transport->messages();
  ASSERT_GE(sent.size(), 2);
  // Counted from the end, because other messages may come first. Record sends function 1 switched
  // on, and release then sends function 0 switched off.
  EXPECT_EQ(sent[sent.size() - 2].toHex(' '),
            bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x12, 0x01, 0x00, 0x01, 0x00, 0x01, 0xF7}).toHex(' '));
  EXPECT_EQ(sent.last().toHex(' '),
            bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x12, 0x00, 0x00, 0x00, 0x00, 0x01, 0xF7}).toHex(' '));
  f.s().setDeviceNumber(3);
  w->AutoPanTriggerEvent();
  EXPECT_EQ(quint8(f.transport->messages().last().at(2)), 0x13);
}

TEST_F(EffectEditorOpen, TempoSourceAndMeterSourceAreLockedInCompareMode)
{
  genericEditor* w = openMain();
  ASSERT_NE(w, nullptr);
  set(166, 0, 0, 0);
  w->setTempoSrcMidiClk();
  EXPECT_EQ(value(166, 0, 0), 1) << "the tempo source has one channel";
  // Visibility is asked relative to the tempo group, so the answer does not depend on whether this
  // effect type shows the group.
  ASSERT_TRUE(runUntil([&] { return w->tempoTapBlank->isVisibleTo(w->tempoGroup_2); }, 10));
  EXPECT_FALSE(w->tempoTapTempoButton_2->isVisibleTo(w->tempoGroup_2));
  set(329, 0, 0, 1);
  ASSERT_TRUE(f.s().isNowComparing());
  w->setTempoSrcTap();
  EXPECT_EQ(value(166, 0, 0), 1);
  // The refused choice must not stay visible either: the button of the stored source is still the
  // checked one.
  EXPECT_TRUE(NS_FormBuilder::buttonGroup(w->tempoSrc_2)->button(1)->isChecked());
  const int unit = w->unitId();
  const long meter = value(300, 10, unit);
  w->setInputMeter();
  w->setOutputMeter();
  EXPECT_EQ(value(300, 10, unit), meter);
  set(329, 0, 0, 0);
  w->setInputMeter();
  EXPECT_EQ(value(300, 10, unit), 0);
  // The handler gets 0 here and again after the switch to the output, yet binds different meters.
  // The choice comes from the stored value, not from the argument.
  w->handle_FxMeterInOutChanged(0);
  EXPECT_EQ(w->effect_small_meter_1_2->namedAddress(), "FEkMeterEffectRaw/kMeterIn1");
  EXPECT_EQ(w->effect_small_meter_2_2->namedAddress(), "FEkMeterEffectRaw/kMeterIn2");
  // The address names no unit of its own, so the unit has to reach the meter through its channel.
  EXPECT_EQ(w->effect_small_meter_1_2->mem_channel(), unit);
  w->setOutputMeter();
  w->handle_FxMeterInOutChanged(0);
  EXPECT_EQ(w->effect_small_meter_1_2->namedAddress(), "FEkMeterEffectRaw/kMeterOut1");
}

TEST_F(EffectEditorOpen, FreezeProgressLengthFollowsTheSampleRateAndTheColourTheEntry)
{
  genericEditor* w = openMain();
  ASSERT_NE(w, nullptr);
  w->setFrzPrgBarMax(3);
  // The largest value is one less than a power of two: 262143 is 2^18 - 1, and 131071 below is
  // 2^17 - 1.
  EXPECT_EQ(w->FrzprogressBar->maximum(), 262143);
  w->setFrzPrgBarMax(1);
  EXPECT_EQ(w->FrzprogressBar->maximum(), 131071);
  w->drawLCDBackColor();
  CLibraryBase* library = memapi().library()[6];
  ASSERT_NE(library, nullptr);
  // The expected value comes from the same library, so this checks that the panel shows the
  // current entry's colour, not which colour that is.
  EXPECT_EQ(w->lcdColorPanel->value(), library->GetTovraLcdBack(quint16(value(272, 0, 0))));
}

// The brightest pixel of the part of the picture, by its lightness.
int brightestIn(const QImage& image, const QRect& part)
{
  // An empty part gives 0. The loops include bottom() and right(), since QRect counts both as its
  // last pixels. The part must lie inside the image.
  int brightest = 0;
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x)
      brightest = std::max(brightest, image.pixelColor(x, y).lightness());
  return brightest;
}

// The colour most of the part of the picture shows.
QColor mostOf(const QImage& image, const QRect& part)
{
  QHash<QRgb, int> counts;
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x)
      ++counts[image.pixel(x, y)];
  QRgb most = 0;
  // Starts below any real count, so the first colour is always taken. An empty part leaves black,
  // and a tie goes to whichever colour the hash yields first.
  int count = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > count) {
      most = it.key();
      count = it.value();
    }
  return QColor::fromRgb(most);
}

TEST_F(EffectEditorOpen, TheTitleAreaShowsCompareDimWhileItCannotBeClickedAndTheEntrysColourLit)
{
  genericEditor* w = openMain();
  ASSERT_NE(w, nullptr);
  set(272, 0, 0, 0);
  w->handle_CompareModeChanged();
  ASSERT_TRUE(w->CompareButtonDisable->isVisibleTo(w->libraryGroup_2)) << "nothing recalled: compare disabled";
  const QImage title = w->libraryGroup_2->grab().toImage();
  // The geometry is relative to the parent, which is the grabbed group, so it can be used as a
  // place in the picture without conversion.
  const QRect compare = w->CompareButtonDisable->geometry();
  // The legend of the key that cannot be clicked stays below those of the keys that can.
  for (const char* clickable : {"4350_CHgt_4-1.png", "Tovra_compare_btn_off.png"}) {
    const QImage key = builtInPicture(QString::fromLatin1(clickable));
    ASSERT_FALSE(key.isNull()) << clickable;
    // The margin of 40 asks for a clear difference: if the disabled legend reaches 150, the
    // clickable key must reach at least 191.
    EXPECT_LT(brightestIn(title, compare) + 40, brightestIn(key, key.rect()))
        << "the disabled COMPARE against " << clickable;
  }

  // The strip shows the entry's display colour as a lit field of that colour.
  struct StripCase {
    int colour;
    const char* what;
    int hue;  // -1: white
  };
  const StripCase strips[] = {
      {0, "green", 120}, {1, "yellow", 60}, {2, "magenta", 320}, {3, "cyan", 180}, {4, "white", -1},
  };
  for (const StripCase& c : strips) {
    w->lcdColorPanel->setValue(c.colour);
    const QImage strip = w->libraryGroup_2->grab().toImage();
    const QColor shown = mostOf(strip, w->lcdColorPanel->geometry());
    EXPECT_GE(shown.value(), 200) << c.what << ": lit, not a dark field";
    if (c.hue < 0) {
      // White has no hue to compare, so only a low saturation is asked for.
      EXPECT_LT(shown.hsvSaturation(), 40) << c.what;
    } else {
      EXPECT_GE(shown.hsvSaturation(), 100) << c.what;
      const int off = std::abs(shown.hsvHue() - c.hue);
      // Hue is a circle of 360 degrees, so the shorter way round counts. Against magenta at 320, a
      // shown hue of 10 is 310 apart one way but only 50 the other, and still fails the limit of
      // 25.
      EXPECT_LE(std::min(off, 360 - off), 25) << c.what << ": hue " << shown.hsvHue();
    }
  }
}

TEST_F(EffectEditorOpen, CompareOfflineRunsTheLocalCompareAndOnlineSendsOnlyForAnEntry)
{
  genericEditor* w = openMain();
  ASSERT_NE(w, nullptr);
  f.transport->clear();
  set(272, 0, 0, 0);
  // The fixture's state decides which branch runs, so a single run proves only one of them.
  if (!f.s().isOnlineState()) {
    w->handle_CompareStateChanged();
    EXPECT_EQ(f.transport->count(), 0) << "offline: nothing sent";
  } else {
    w->handle_CompareStateChanged();
    EXPECT_EQ(f.transport->count(), 0) << "no current entry";
    set(272, 0, 0, 5);
    w->handle_CompareStateChanged();
    ASSERT_GE(f.transport->count(), 1);
    // Taking the first message also demands that nothing else was sent before the compare message.
    EXPECT_EQ(f.transport->messages().first().toHex(' '),
              bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x11, 0x44, 0x00, 0x00, 0x00, 0x00, 0xF7}).toHex(' '));
  }
}

}  // namespace
