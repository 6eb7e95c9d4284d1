// The selected-channel window's frame: the form unbound, the window as the factory opens it, its
// binding and the channel following (first binding at once, bursts coalesced, other threads
// carried over, a locked extra view on its own) and the channel name.
#include "SelectedChannelFixtures.h"

#include "KernelLayer/proxies/NameObserver.h"
#include "Widgets/CNameEditor.h"
#include "Widgets/CPopup.h"
#include "Widgets/CPopupItem.h"

#include <QRect>

#include <thread>

namespace {

// One expected section of the form. The geometry is relative to the parent, and `fixed` asks that
// minimum and maximum size agree; false makes no statement about them.
struct SectionCase {
  const char* name;
  const char* parent;  // null: the window
  QRect geometry;  // with the matrix panel hidden
  bool fixed;
};

// Neighbours meet without gaps: in frame21 the gate ends at y 217, where the compressor starts and
// fills the rest, 217 + 216 = 433. Some siblings share a place on purpose, such as inputGroupA_P
// and faderMuteGroupQX, so only one of those two is meant to be seen at a time.
const SectionCase kSections[] = {
    {"frame21", nullptr, {0, 80, 545, 433}, false},
    {"gate", "frame21", {2, 0, 288, 217}, true},
    {"gateBlankGroup", "gate", {0, 0, 288, 217}, false},
    {"equalizer", "frame21", {290, 0, 253, 433}, true},
    {"compressor", "frame21", {2, 217, 288, 216}, true},
    {"linkGroup", "compressor", {119, 157, 46, 14}, false},
    {"frame20", nullptr, {1, 512, 545, 68}, false},  // a pixel above and below: its sections show whole
    {"inputGroupA_P", "frame20", {289, 1, 253, 67}, true},
    {"faderMuteGroupQX", "frame20", {289, 1, 253, 67}, true},
    {"pairBlank", "faderMuteGroupQX", {7, 8, 39, 47}, false},
    {"insert_out_in", "frame20", {1, 0, 288, 67}, true},
    {"remoteChannel", nullptr, {3, 82, 193, 483}, false},
    {"channelMatrix", nullptr, {2, 2, 300, 580}, false},
    {"frame18", nullptr, {1, 1, 542, 79}, false},
    {"delay_phase", "frame18", {289, 1, 253, 78}, true},  // as high as the channel selector beside it, inside frame18
    {"gainMixGroup", "delay_phase", {150, 10, 100, 67}, false},
    {"phaseBlankGroup", "delay_phase", {4, 44, 81, 30}, false},
    {"channel_select", "frame18", {1, 1, 288, 78}, true},
    {"inputPatchBlank", "channel_select", {210, 13, 59, 34}, false},
    {"faderPanel", nullptr, {543, 2, 178, 578}, false},
    {"dialGroup_9", "faderPanel", {14, 155, 46, 75}, false},
    {"auxBlankGroup", "faderPanel", {75, 376, 90, 177}, false},
    {"faderPanelSmall", "faderPanel", {13, 12, 47, 223}, false},
    {"blankSoloGroup", "faderPanel", {9, 258, 54, 20}, false},
    {"faderPanelSmallMatrix", "faderPanel", {3, 12, 68, 225}, false},
};

// The index of a widget among its parent's children (creation order is stacking order).
int stackIndex(const QWidget* w)
{
  // The cast is needed because the child list holds non-const pointers. A null widget or one
  // without a parent gives -1, and indexes compare meaningfully only between children of the same
  // parent.
  return w && w->parentWidget() ? int(w->parentWidget()->children().indexOf(const_cast<QWidget*>(w))) : -1;
}

}  // namespace

TEST_F(SelectedChannelTest, TheUnboundFormHasItsSectionTreeAndFixedSize)
{
  // The form is built directly, without the factory or a server, so what follows is its state
  // before any binding.
  SelectedChannel w;
  EXPECT_EQ(w.objectName(), "SelectedChannel");
  EXPECT_EQ(w.windowTitle(), "Selected Channel");
  EXPECT_EQ(w.font().family(), "Mixorra Dot Font 1");
  EXPECT_EQ(w.font().pointSize(), 8);
  EXPECT_EQ(w.minimumSize(), QSize(723, 580));
  EXPECT_EQ(w.maximumSize(), QSize(723, 580));
  // Both read -1 until a channel is bound, which keeps "no channel" apart from channel 0.
  EXPECT_EQ(w.currentChannel(), -1);
  EXPECT_EQ(w.layoutChannelType(), -1);
  EXPECT_EQ(w.server(), nullptr);
  for (const SectionCase& c : kSections) {
    QWidget* section = w.findChild<QWidget*>(QString::fromLatin1(c.name));
    // The assertion stops the test at a missing section, so the stacking and visibility checks
    // further down can use these names without testing for null.
    ASSERT_NE(section, nullptr) << c.name;
    QWidget* parent = c.parent ? w.findChild<QWidget*>(QString::fromLatin1(c.parent)) : &w;
    EXPECT_EQ(section->parentWidget(), parent) << c.name;
    EXPECT_EQ(section->geometry(), c.geometry) << c.name;
    if (c.fixed) {
      EXPECT_EQ(section->minimumSize(), section->maximumSize()) << c.name;
    }
  }
  // The window is never shown here, so isVisible() would be false for every child. isVisibleTo()
  // asks instead whether the child would appear if the window did.
  EXPECT_FALSE(w.findChild<QWidget*>("channelMatrix")->isVisibleTo(&w)) << "the width rules leave the matrix out";
  // The later of two overlapping siblings lies above; the output group panel starts hidden.
  EXPECT_GT(stackIndex(w.findChild<QWidget*>("faderMuteGroupQX")), stackIndex(w.findChild<QWidget*>("inputGroupA_P")));
  EXPECT_GT(stackIndex(w.findChild<QWidget*>("faderPanelSmall")), stackIndex(w.findChild<QWidget*>("dialGroup_9")));
  EXPECT_TRUE(w.findChild<QWidget*>("inputGroupA_P")->isVisibleTo(&w));
  EXPECT_FALSE(w.findChild<QWidget*>("faderMuteGroupQX")->isVisibleTo(&w));
  for (const char* white : {"gateBlankGroup", "compressor", "insert_out_in", "channel_select"})
    EXPECT_EQ(w.findChild<QWidget*>(white)->palette().color(QPalette::WindowText), QColor(Qt::white)) << white;
  auto* popup = w.findChild<CPopup*>("cPopup7");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->text(), "Short");
  EXPECT_EQ(popup->geometry(), QRect(39, 33, 119, 13));
  EXPECT_EQ(w.findChild<QWidget*>("HARDWARE")->geometry(), QRect(135, 9, 16, 16));
  auto* editor = w.findChild<CNameEditor*>("customname_display");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->maxLength(), 16);
  // With click focus the Tab key does not reach the name field.
  EXPECT_EQ(editor->focusPolicy(), Qt::ClickFocus);
}

TEST_F(SelectedChannelTest, TheFactoryNamesItsWindowAndBindsItAtOnce)
{
  SelectedChannel* w = open();
  ASSERT_NE(w, nullptr);
  // The factory replaces the form's own object name and raises its font from 8 to 10 points, while
  // the title stays.
  EXPECT_EQ(w->objectName(), "Tovra4000;24");
  EXPECT_EQ(w->windowTitle(), "Selected Channel");
  EXPECT_EQ(w->font().pointSize(), 10);
  EXPECT_EQ(w->server(), &s());
  EXPECT_GE(w->currentChannel(), 0);
  EXPECT_EQ(w->bindingCount(), 1) << "the first channel binds without the delay";
  EXPECT_NE(w->channelNameObserver(), nullptr);
  // A second initialisation changes nothing.
  w->postInitialize(s());
  EXPECT_EQ(w->bindingCount(), 1);
}

TEST_F(SelectedChannelTest, ABurstFromAWorkerThreadRebindsOnceToTheLastChannelAndClosesAnOpenGrid)
{
  SelectedChannel* w = open(2);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->currentChannel(), 2);
  // The count is taken after the first binding, so the burst below is measured alone.
  const int bindings = w->bindingCount();
  auto* order = child<CPopup>(w, "popupMenu_2_2");
  ASSERT_NE(order, nullptr);
  // The choice is noted before the grid opens, to tell later whether closing it picked an entry.
  const int chosen = order->currentSelection();
  order->dynamicPopup();
  ASSERT_NE(order->PopupItem(), nullptr);

  std::thread worker([this] {
    for (int channel : {3, 4, 5})
      s().setCurrentChannel(channel);
  });
  // After the join all three changes have been made, but this thread has not run its event loop
  // since, so the window must still show channel 2.
  worker.join();
  EXPECT_EQ(w->currentChannel(), 2) << "another thread only posts";
  // Both conditions are needed: currentChannel() already gives the new channel while the controls
  // still wait for their delayed rebind.
  ASSERT_TRUE(waitFor([w] { return w->currentChannel() == 5 && !w->rebindPending(); }));
  // Three channel changes cost a single rebind, straight from 2 to 5.
  EXPECT_EQ(w->bindingCount(), bindings + 1);
  // The grid may be deleted or just hidden, and either counts as closed.
  EXPECT_TRUE(waitFor([order] { return order->PopupItem() == nullptr || !order->PopupItem()->isVisible(); }));
  EXPECT_EQ(order->currentSelection(), chosen) << "closed without a choice";
  // The same channel again changes nothing.
  w->handleChannelChange(5);
  EXPECT_FALSE(w->rebindPending());
}

TEST_F(SelectedChannelTest, ALockedExtraViewMovesAloneAndShowsTheGreyLibraryLabels)
{
  SelectedChannel* main = open(4);
  SelectedChannel* extra = openExtra();
  ASSERT_NE(main, nullptr);
  ASSERT_NE(extra, nullptr);
  ASSERT_NE(main, extra);
  // The lock belongs to the server that the extra view uses, which is why it is looked up through
  // that window and not through s().
  ASSERT_TRUE(TMemAPIBasic::Server(extra)->isLocked());
  // The console's selection is noted before the extra view moves, so that a view that changed it
  // would be noticed.
  const long selected = value(264, 24, 0);
  auto* popup = child<CPopup>(extra, "cPopup7");
  ASSERT_NE(popup, nullptr);
  // The choice goes through the view's own channel popup, where entry 7 leads to channel 7.
  popup->setSelection(7);
  ASSERT_TRUE(waitFor([extra] { return extra->currentChannel() == 7 && !extra->rebindPending(); }));
  EXPECT_EQ(value(264, 24, 0), selected) << "the console's selected channel is unchanged";
  EXPECT_EQ(main->currentChannel(), 4);
  s().setCurrentChannel(9);
  // Waiting for the main window first gives the console's change time to arrive. Without it the
  // extra view could still read 7 merely because nothing had been delivered yet.
  ASSERT_TRUE(waitFor([main] { return main->currentChannel() == 9 && !main->rebindPending(); }));
  EXPECT_EQ(extra->currentChannel(), 7) << "the locked view ignores the console";
  // Each library button has a label as its counterpart: the locked view shows the label and hides
  // the button, and the main window does the reverse.
  for (const char* label : {"gate_libraryButtonDisable", "eq_libraryButtonDisable", "comp_libraryButtonDisable",
                            "cs_libraryButtonDisable"}) {
    EXPECT_TRUE(shown(extra, label)) << label;
    EXPECT_FALSE(shown(main, label)) << label;
  }
  for (const char* button : {"gate_libraryButton", "eq_libraryButton", "comp_libraryButton", "cs_libraryButton"}) {
    EXPECT_FALSE(shown(extra, button)) << button;
    EXPECT_TRUE(shown(main, button)) << button;
  }
}

TEST_F(SelectedChannelTest, ConfirmingAnUnchangedNameWritesNothingAndAbortingRestoresTheStoredName)
{
  SelectedChannel* w = open(3);
  ASSERT_NE(w, nullptr);
  TNameObserver* names = w->channelNameObserver();
  ASSERT_NE(names, nullptr);
  auto* editor = child<CNameEditor>(w, "customname_display");
  ASSERT_NE(editor, nullptr);
  // The stored name is read from the observer, not from the editor, since the editor's text is
  // about to change.
  const QString stored = names->getName(false);
  // Opening the window may already have sent something, so the transport is emptied to count only
  // what the confirmation sends.
  fixture.transport->clear();
  w->handle_fixNameEdit();
  // Pending work is delivered before counting; otherwise a write still in the queue would be
  // missed.
  deliver();
  EXPECT_EQ(fixture.transport->count(), 0);
  editor->setText(QStringLiteral("Changed"));
  // The flag is set after the text because setText() on a Qt line edit clears it. The field then
  // looks as if a user had typed into it.
  editor->setModified(true);
  w->handle_abortNameEdit();
  deliver();
  // The editor's text is compared without surrounding blanks, the observer's name exactly:
  // aborting must restore the display and leave the stored name untouched.
  EXPECT_EQ(editor->text().trimmed(), stored.trimmed());
  EXPECT_EQ(names->getName(false), stored);
}
