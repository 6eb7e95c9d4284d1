// The selected-channel window's groups, pairs and solo: one undo step per press of a group button
// holding the whole set before the button writes, the pair dialog from the pair marks, the solo
// rule over all its cases and the channel-on key's two forms in the window.
#include "SectionFixtures.h"

#include "KernelLayer/proxies/ParamInfo.h"
#include "KernelLayer/proxies/SimpleNotifier.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/StateDisplayWidget.h"
#include "dialogs/DialogFixtures.h"
#include "forms/SelectedChannelRules.h"
#include "forms/SelectedEffectUnit.h"
#include "memAPI2/ConsoleChannelNumbers.h"

#include <QBuffer>
#include <QDataStream>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int kInputGroup = 37, kBusOutGroup = 50;
constexpr int kSetupSolo = 172, kSoloStatus = 5;
constexpr int kSetupSoloChOn = 173, kSoloChSafe = 1;
constexpr int kBackupSolo = 303, kSoloInOutGlobal = 3;

// The records of the newest undo step: (parameter, value) in record order.
QList<QPair<int, int>> newestUndoStep(const TMemAPIBasic& server)
{
  QList<QPair<int, int>> records;
  if (server.undoData().isEmpty())
    return records;
  QBuffer* b = server.undoData().last();
  b->open(QIODevice::ReadOnly);
  QDataStream in(b);
  TParamInfo r;
  while (!in.atEnd() && r.read(in))
    records.append({r.paramIndex, r.value});
  b->close();
  return records;
}

}  // namespace

TEST(SoloRule, TheKeyIsGreyWhenOffInTheProcessorOrLeftOutOfASolo)
{
  const struct {
    TSoloState state;
    bool grey;
  } cases[] = {
      // input: in or out of an active solo (status 1 with solo in/out 0 or 3)
      {{true, 1, 1, 3, 0, 0}, true},
      {{true, 1, 1, 0, 0, 0}, true},
      {{true, 1, 1, 1, 0, 0}, false},
      {{true, 1, 1, 2, 0, 0}, false},
      {{true, 1, 1, 3, 1, 0}, false},
      {{true, 1, 1, 3, 0, 1}, false},
      {{true, 1, 0, 3, 0, 0}, false},
      {{true, 1, 2, 3, 0, 0}, false},
      // the processor's on state: off is grey, a state the model lacks counts as on
      {{true, 0, 0, 1, 0, 0}, true},
      {{true, 0, 1, 1, 1, 1}, true},
      {{true, -1, 1, 3, 0, 0}, true},
      {{true, -1, 1, 1, 0, 0}, false},
      {{true, -1, 0, 0, 0, 0}, false},
      // outputs follow the processor's on state only
      {{false, 0, 0, 0, 0, 0}, true},
      {{false, 1, 1, 3, 0, 0}, false},
      {{false, -1, 1, 0, 0, 0}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(soloShowsGrey(c.state), c.grey)
        << c.state.input << " " << c.state.dspOn << " " << c.state.soloStatus << " " << c.state.soloModule << " "
        << c.state.totalOn << " " << c.state.safe;
}

class GroupsSoloTest : public SectionTest {
protected:
  void SetUp() override
  {
    w = open(5);
    ASSERT_NE(w, nullptr);
    show(w, 5);
  }
  COnOffButton* button(const char* name) const { return child<COnOffButton>(w, name); }
  // The solo rows: the form of the channel-on key that is shown.
  QString onKey() const
  {
    const bool normal = shown(w, "onButton");
    const bool grey = shown(w, "onButton_Gray");
    return normal == grey ? QStringLiteral("both or none") : normal ? QStringLiteral("normal") : QStringLiteral("grey");
  }
  SelectedChannel* w = nullptr;
};

TEST_F(GroupsSoloTest, TheGroupButtonsAreBuiltWithoutUndoOfTheirOwn)
{
  for (char c = 'A'; c <= 'X'; ++c) {
    const std::string name = std::string("radio") + c;
    auto* b = button(name.c_str());
    ASSERT_NE(b, nullptr) << name;
    EXPECT_FALSE(b->isUndoEnable()) << name;
    EXPECT_EQ(b->size(), QSize(13, 12)) << name;
  }
  const char* const places[][2] = {{"radioI", "groupI2P"},
                                   {"radioQ", "faderMuteGroupQX"},
                                   {"sc_pair_item01", "inputGroupA_P"},
                                   {"sc_pair_item", "pairBlank"},
                                   {"soloButton", "blankSoloGroup"}};
  for (const auto& p : places) {
    QWidget* c = child(w, p[0]);
    ASSERT_NE(c, nullptr) << p[0];
    EXPECT_EQ(c->parentWidget(), child(w, p[1])) << p[0];
  }
}

// The model keeps a channel in one group of a kind: joining C leaves A. One undo step gives the
// whole set back, A included, which the pressed button did not write itself.
TEST_F(GroupsSoloTest, APressRecordsTheWholeFaderGroupSetAndUndoGivesItBack)
{
  writeAsDevice(kInputGroup, 0, 5, 1);
  s().killUndo();
  QTest::mouseClick(button("radioC"), Qt::LeftButton);
  deliver();
  EXPECT_EQ(value(kInputGroup, 2, 5), 1) << "the button joined group C";
  EXPECT_EQ(value(kInputGroup, 0, 5), 0) << "and the channel left group A";
  const QList<QPair<int, int>> step = newestUndoStep(s());
  ASSERT_EQ(step.size(), 8);
  for (int g = 0; g < 8; ++g)
    EXPECT_EQ(step[g], qMakePair(g, g == 0 ? 1 : 0)) << g;
  s().performUndoRedo(true);
  deliver();
  for (int g = 0; g < 8; ++g)
    EXPECT_EQ(value(kInputGroup, g, 5), g == 0 ? 1 : 0) << g;
}

TEST_F(GroupsSoloTest, EachSetIsRecordedInGroupOrderBeforeTheButtonWrites)
{
  const struct {
    int channel;
    const char* button;
    int element;
    int firstParam;
    int count;
  } cases[] = {
      {5, "radioI", kInputGroup, 8, 8},
      {5, "radioA", kInputGroup, 0, 8},
      {41, "radioU", kBusOutGroup, 4, 4},
      {41, "radioQ", kBusOutGroup, 0, 4},
  };
  for (const auto& c : cases) {
    show(w, c.channel);
    const int ch = c.channel - (c.channel >= ConsoleChannel::kFirstBus ? ConsoleChannel::kFirstBus : 0);
    // One group of the set on (the model keeps a channel in one group of a kind).
    const int member = c.count - 2;
    writeAsDevice(c.element, c.firstParam + member, ch, 1);
    s().killUndo();
    QTest::mousePress(button(c.button), Qt::LeftButton);
    const QList<QPair<int, int>> step = newestUndoStep(s());
    ASSERT_EQ(step.size(), c.count) << c.button;
    for (int k = 0; k < c.count; ++k)
      EXPECT_EQ(step[k], qMakePair(c.firstParam + k, k == member ? 1 : 0)) << c.button << " " << k;
    QTest::mouseRelease(button(c.button), Qt::LeftButton);
    deliver();
  }
}

TEST_F(GroupsSoloTest, APairMarkOpensThePairDialogOfItsChannel)
{
  QStringList seen;
  ModalDriver<SelectedEffectUnit> driver([&](SelectedEffectUnit* d) {
    seen << d->left2right_button->text();
    d->cancel_button->click();
  });
  QTest::mouseClick(child(w, "sc_pair_item01"), Qt::LeftButton);
  ASSERT_EQ(driver.runs, 1);
  EXPECT_EQ(seen, QStringList{"CH5 -> CH6"});
  w->doPairing(72);
  w->doPairing(100);
  EXPECT_EQ(driver.runs, 1) << "no dialog from channel 72 on";
  EXPECT_TRUE(boxes.questions.isEmpty());
}

// The solo in/out setting is stored by the model's change rule without a notification of its own;
// the solo status that follows it re-applies the rule.
TEST_F(GroupsSoloTest, TheSoloRowsShowTheChannelOnKeyNormalOrGrey)
{
  EXPECT_EQ(onKey(), "normal");
  const struct {
    int module;
    int safe;
    const char* key;
    // clang-format off
  } cases[] = {
      {3, 0, "grey"},   // not soloed, not safe
      {0, 0, "grey"},
      {1, 0, "normal"},
      {3, 1, "normal"}, // solo safe
  };
  // clang-format on
  for (const auto& c : cases) {
    writeAsDevice(kSetupSolo, kSoloStatus, 0, 0);
    writeAsDevice(kBackupSolo, kSoloInOutGlobal, 0, c.module);
    writeAsDevice(kSetupSoloChOn, kSoloChSafe, 5, c.safe);
    EXPECT_EQ(onKey(), "normal") << c.module << " " << c.safe << ": no solo";
    writeAsDevice(kSetupSolo, kSoloStatus, 0, 1);
    EXPECT_EQ(onKey(), c.key) << c.module << " " << c.safe;
  }
  writeAsDevice(kSetupSoloChOn, kSoloChSafe, 5, 0);
  writeAsDevice(kSetupSolo, kSoloStatus, 0, 0);
  writeAsDevice(kBackupSolo, kSoloInOutGlobal, 0, 3);
  writeAsDevice(kSetupSolo, kSoloStatus, 0, 1);
  ASSERT_EQ(onKey(), "grey");
  show(w, 41);
  EXPECT_EQ(onKey(), "normal") << "a bus while soloing";
  show(w, 6);
  EXPECT_EQ(onKey(), "grey");
}
