// The selected-channel window's sends and routing: the dynamic view of sends 1-8 by their aux
// buses' types and pairs, sends 9-12 left as bound, the bus-to-stereo, balance and matrix controls
// bound per channel type, and the aux notifiers' channel check.
#include "SectionFixtures.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "Widgets/CDial.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CPixmapSwitcher.h"
#include "Widgets/StateDisplayWidget.h"
#include "forms/data/SelectedChannelSectionForms.h"
#include "memAPI2/ConsoleChannelNumbers.h"

#include <cstring>

namespace {

// Element numbers, passed first to writeAsDevice, followed by parameter, channel and value. For
// both elements the channel is the aux bus counted from 0, so channel 2 belongs to send 3.
constexpr int kAUXPair = 51, kAUXType = 54;

// What lies visible in the knob, display and switch places of a send.
struct SendView {
  // The three fields are object name prefixes; expectView appends the send number, so "auxDial"
  // with send 3 looks for "auxDial3".
  const char* knob;
  const char* display;
  const char* swtch;
};

}  // namespace

class SendsTest : public SectionTest {
protected:
  // A failed assertion here keeps the test body from running, so the tests can use w without
  // checking it. The show call after open also delivers what the binding posted, and each test
  // therefore starts on channel 5 with settled views.
  void SetUp() override
  {
    w = open(5);
    ASSERT_NE(w, nullptr);
    show(w, 5);
  }
  // The visible widget of a send's place among the candidates; "" when none or several are shown.
  QString visibleOf(std::initializer_list<QString> names) const
  {
    QString seen;
    for (const QString& n : names) {
      QWidget* c = w->findChild<QWidget*>(n);
      if (c && c->isVisibleTo(w)) {
        // A second visible candidate means two widgets overlap in one place. The empty result
        // matches no expected name, so the comparison in expectView fails just as it does when
        // nothing is shown.
        if (!seen.isEmpty())
          return QString();
        seen = n;
      }
    }
    return seen;
  }
  // The text label lies over the value display: while it is shown, the display below may be too.
  void expectView(int send, const SendView& v)
  {
    // Sends count from 1 here, as in the widget names, while the bus channels written to the model
    // count from 0.
    const QString n = QString::number(send);
    EXPECT_EQ(visibleOf({"auxDial" + n, "auxFixDial" + n, "auxPan" + n}), QString::fromLatin1(v.knob) + n) << send;
    const bool text = !strcmp(v.display, "auxStr");
    EXPECT_EQ(shown(w, ("auxStr" + n).toLatin1()), text) << send;
    // The value display is only checked when the label is hidden, because its state under the
    // label is not fixed.
    if (!text) {
      EXPECT_TRUE(shown(w, ("auxDisplay" + n).toLatin1())) << send;
    }
    EXPECT_EQ(visibleOf({"postButton" + n, "auxOn" + n, "auxPanLabel" + n}), QString::fromLatin1(v.swtch) + n) << send;
  }
  QString strText(int send) const { return child<CLabelDisplay>(w, ("auxStr" + std::to_string(send)).c_str())->text(); }

  SelectedChannel* w = nullptr;
};

TEST_F(SendsTest, AFixedAuxBusShowsItsOnSwitchAndComesBack)
{
  expectView(3, {"auxDial", "auxDisplay", "postButton"});
  // Only the type of bus 2 changes, so send 3 must swap all three places: knob, display and
  // switch.
  writeAsDevice(kAUXType, 0, 2, 1);
  expectView(3, {"auxFixDial", "auxStr", "auxOn"});
  EXPECT_EQ(strText(3), "FIXED");
  writeAsDevice(kAUXType, 0, 2, 0);
  expectView(3, {"auxDial", "auxDisplay", "postButton"});
}

TEST_F(SendsTest, TheFixedSendsPictureFollowsItsOnSwitch)
{
  writeAsDevice(kAUXType, 0, 2, 1);
  auto* picture = child<CPixmapSwitcher>(w, "auxFixDial3");
  // Parameter 3 * 2 = 6 of element 34 holds the switch. The picture follows it with image 2 for on
  // and image 0 for off.
  writeAsDevice(34, 3 * 2, 5, 1);  // kAUX3On of input 5
  EXPECT_EQ(picture->getCurrentImageID(), 2);
  writeAsDevice(34, 3 * 2, 5, 0);
  EXPECT_EQ(picture->getCurrentImageID(), 0);
}

TEST_F(SendsTest, ThePairsSecondSendBecomesThePairsPan)
{
  // The pair flag is written at the pair's second bus, channel 1. Send 2 turns into the pan while
  // send 1 keeps its ordinary level view.
  writeAsDevice(kAUXPair, 0, 1, 1);
  expectView(2, {"auxPan", "auxStr", "auxPanLabel"});
  expectView(1, {"auxDial", "auxDisplay", "postButton"});
  EXPECT_EQ(child<QLabel>(w, "auxPanLabel2")->text(), "PAN");
  EXPECT_EQ(child<CPixmapSwitcher>(w, "auxBack2")->getCurrentImageID(), 2);
  EXPECT_FALSE(strText(2).isEmpty()) << "the pan value";

  // Pair and fixed type now hold together: the pair still decides the knob, but the type replaces
  // the "PAN" label with the on switch.
  writeAsDevice(kAUXType, 0, 1, 1);
  expectView(2, {"auxPan", "auxStr", "auxOn"});
  // Undoing the pair first leaves the type in force, so the send falls back to the fixed view and
  // not to the ordinary one.
  writeAsDevice(kAUXPair, 0, 1, 0);
  expectView(2, {"auxFixDial", "auxStr", "auxOn"});
  EXPECT_EQ(child<CPixmapSwitcher>(w, "auxBack2")->getCurrentImageID(), 0);
  writeAsDevice(kAUXType, 0, 1, 0);
  expectView(2, {"auxDial", "auxDisplay", "postButton"});
}

TEST_F(SendsTest, SendsNineToTwelveKeepTheirBoundView)
{
  for (int aux = 0; aux < 12; ++aux) {
    // The remainder keeps the type writes on buses 0 to 7; aux 8 to 11 repeat buses 0 to 3 with
    // the same value. The pair flag below goes to all twelve.
    writeAsDevice(kAUXType, 0, aux % 8, 1);
    writeAsDevice(kAUXPair, 0, aux, 1);
  }
  // Moving to another channel binds the window again, so the check covers the views after a
  // rebinding as well as after the writes.
  show(w, 6);
  for (int send = 9; send <= 12; ++send) {
    const std::string n = std::to_string(send);
    for (const std::string& name : {"auxDial" + n, "auxDisplay" + n, "postButton" + n})
      EXPECT_TRUE(shown(w, name.c_str())) << name;
  }
  EXPECT_TRUE(shown(w, "sc_auxPair9"));
}

TEST_F(SendsTest, NotifiersOfOtherChannelsAndIncompleteRecordsChangeNothing)
{
  auto* other = CSimpleNotifier::Create(s(), w, "08kAUXType", -1);
  w->handle_auxTypeChanged(1, other);
  w->handle_auxTypeChanged(1, nullptr);
  w->handle_auxPairChanged(1, other);
  // The handler is called directly with the record at index 0, and the ordinary view of all eight
  // sends must survive it.
  SELCH_AUX_SEND_OBJ first = w->auxSendObj(0);
  w->changeAUXeven(&first, 0, 1, 0);
  for (int send = 1; send <= 8; ++send)
    expectView(send, {"auxDial", "auxDisplay", "postButton"});
  // The notifier must outlive the handler calls above, which receive its pointer.
  delete other;
}

TEST_F(SendsTest, TheViewsComeBackTheSameWhateverTheArgument)
{
  writeAsDevice(kAUXType, 0, 4, 1);
  writeAsDevice(kAUXPair, 0, 3, 1);
  // The views come from the types and pairs in the model, so even arguments that name no send,
  // such as -1 and 1000, must leave sends 4 and 5 as they were.
  for (int arg : {0, 5, -1, 1000}) {
    w->handle_auxSendObjChanged(arg);
    expectView(5, {"auxFixDial", "auxStr", "auxOn"});
    expectView(4, {"auxPan", "auxStr", "auxPanLabel"});
  }
}

TEST_F(SendsTest, TheBusToStereoAndBalanceControlsBindByChannelType)
{
  const char* busControls[] = {"busToStereoLevDial", "busToStereoPanDial", "onButton_2"};
  // Visibility is asked relative to the panel, not the window, so the controls must be hidden
  // themselves; a hidden panel alone would not satisfy this.
  for (const char* name : busControls)
    EXPECT_FALSE(child<QWidget>(w, name)->isVisibleTo(child(w, "faderPanelSmall"))) << name;
  show(w, 41);
  for (const char* name : busControls) {
    // The widgets inherit both QWidget and TMemProxy, so the cast crosses between the two bases
    // and needs dynamic_cast.
    auto* proxy = dynamic_cast<TMemProxy*>(child<QWidget>(w, name));
    ASSERT_NE(proxy, nullptr);
    EXPECT_TRUE(proxy->memAPIReady()) << name;
    // The binding channel counts within the channel type: window channel 41 binds as channel 1,
    // and so does 57 for the balance dial below.
    EXPECT_EQ(proxy->mem_channel(), 1) << name;
    EXPECT_TRUE(shown(w, name)) << name;
  }
  show(w, 57);
  auto* balance = child<CDial>(w, "matrixBalanceDial");
  ASSERT_TRUE(balance->memAPIReady());
  EXPECT_EQ(s().translateElementIndex(balance->mem_library(), balance->mem_element()), 77);
  EXPECT_EQ(balance->mem_channel(), 1);
  EXPECT_TRUE(shown(w, "matrixBalanceDial"));
  // Returning to an input must release the bus bindings, or the controls would go on following the
  // bus shown before.
  show(w, 5);
  for (const char* name : busControls)
    EXPECT_FALSE(dynamic_cast<TMemProxy*>(child<QWidget>(w, name))->memAPIReady()) << name;
}

// No channel of the window reaches the matrix range of the level knobs; the pan knobs' doubled
// range reaches the stereo sides' binding channels, where the panel stays hidden as everywhere.
TEST_F(SendsTest, TheMatrixPanelsKnobsStayHiddenWhileItsPairMarksShowThePairs)
{
  writeAsDevice(kAUXPair, 0, 1, 1);
  writeAsDevice(38, 0, 5, 1);  // bus pair 5/6, kept at bus 6
  // The list mixes an input with channels of other types, since both the hidden knobs and the pair
  // marks must hold whichever kind is shown.
  for (int channel : {5, 41, 50, 56, 57}) {
    show(w, channel);
    for (const auto& src : NS_SelectedChannelSections::kMatrixSourceControls) {
      for (const char* knob : {src.levelDial, src.panDial}) {
        auto* dial = child<CDial>(w, knob);
        ASSERT_NE(dial, nullptr) << knob;
        EXPECT_FALSE(dial->isVisibleTo(w)) << knob << " at " << channel;
      }
      EXPECT_FALSE(child<CDial>(w, src.levelDial)->connected()) << src.levelDial << " at " << channel;
      // The pan knobs are checked for no connection only below the stereo channels, because from
      // there on their range can reach a binding channel.
      if (channel < ConsoleChannel::kFirstStereo) {
        EXPECT_FALSE(child<CDial>(w, src.panDial)->connected()) << src.panDial << " at " << channel;
      }
    }
    // The marks follow the pair flags and not the shown channel: channel 1 of the aux pairs sets
    // mark 1, while mark 3 stays 0 because its pair was never written.
    EXPECT_EQ(child<StateDisplayWidget>(w, "sc_auxMtxPair1")->value(), 1) << channel;
    EXPECT_EQ(child<StateDisplayWidget>(w, "sc_auxMtxPair3")->value(), 0) << channel;
    EXPECT_EQ(child<StateDisplayWidget>(w, "sc_busMtxPair5")->value(), 1) << channel;
  }
  EXPECT_FALSE(shown(w, "channelMatrix"));
}

TEST_F(SendsTest, TheRoutingControlsBindForInputsOnly)
{
  EXPECT_TRUE(shown(w, "CompositeRouter"));
  for (const char* name : {"stereoButton_sc", "directButton", "sourcePopup_2", "fPanButton"}) {
    // Being bound and being visible are separate states, so both are checked while input 5 is
    // shown.
    EXPECT_TRUE(dynamic_cast<TMemProxy*>(child<QWidget>(w, name))->memAPIReady()) << name;
    EXPECT_TRUE(shown(w, name)) << name;
  }
  EXPECT_EQ(child<CPopup>(w, "sourcePopup_2")->ConfirmId(), 600u);
  // After the move to channel 41 only the loss of the binding is required; visibility is not
  // checked.
  show(w, 41);
  for (const char* name : {"stereoButton_sc", "directButton", "sourcePopup_2", "fPanButton"})
    EXPECT_FALSE(dynamic_cast<TMemProxy*>(child<QWidget>(w, name))->memAPIReady()) << name;
}
