// The console's surround editor opened through the registry: its form, the speaker keys and their
// one undo step, the layout and labels per surround mode, the channel list per pair mode, the mode
// question, name editing and the channel it edits.
#include "forms/SurroundEditor.h"
#include "RegistryFixtures.h"

#include "KernelLayer/proxies/NameObserver.h"
#include "Widgets/CDial.h"
#include "Widgets/CNameEditor.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CPopup.h"
#include "Widgets/CPopupItem.h"
#include "Widgets/CPopupLabel.h"
#include "Widgets/CSurround.h"
#include "Widgets/CSurroundPanel.h"
#include "memAPI2/MemElementNumbers.h"

#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Answers the next question box with Yes or No and keeps its text.
class BoxAnswerer : public QObject {
public:
  // The poll timer has to exist before the box opens: the box runs its own event loop and blocks
  // the calling test, and only a timer firing inside that loop can reach it. Until a message box
  // is the active modal widget, each tick returns and the polling goes on.
  explicit BoxAnswerer(bool yes) : m_yes(yes)
  {
    m_poll.setInterval(5);
    connect(&m_poll, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box)
        return;
      // Stopping first limits one answerer to one box. A later question needs a new BoxAnswerer.
      m_poll.stop();
      // Text and default button are read before the click, while the box is certainly still open.
      // The test looks at them only after the box has gone.
      text = box->text();
      // Stays false when the box has no default button at all, so a true value proves that No was
      // set as the default.
      defaultIsNo = box->defaultButton() && box->buttonRole(box->defaultButton()) == QMessageBox::NoRole;
      for (QAbstractButton* b : box->buttons())
        if (box->buttonRole(b) == (m_yes ? QMessageBox::YesRole : QMessageBox::NoRole))
          b->click();
    });
    m_poll.start();
  }
  QString text;
  bool defaultIsNo = false;

private:
  bool m_yes;
  QTimer m_poll;
};

// Googletest builds a new fixture object for each test, so every test gets its own server and
// workspace through f, and no channel, mode or undo record carries over.
class SurroundEditorTest : public ::testing::Test {
protected:
  long value(int element, int param, int channel) { return f.s().getIndParam(element, param, channel); }
  // Writes as a change meant for the device, then delivers the posted events, so an open editor
  // has handled the change before the next check reads its widgets.
  void write(int element, int param, int channel, long v)
  {
    f.s().setIndParam(element, param, channel, v, TServerValues::dirtyAllFlags(), kPostToDevice);
    QCoreApplication::sendPostedEvents();
  }
  // Opens the editor through the server as the console does. The result can be null, so callers
  // assert it before use. Channel and modes set before this call are what the editor finds on
  // opening; those written later test its updates.
  SurroundEditor* open()
  {
    f.s().editor_surround();
    QCoreApplication::sendPostedEvents();
    return findEditor<SurroundEditor>(f.s().editors());
  }
  template <class T = QWidget>
  T* child(SurroundEditor* e, const char* name)
  {
    return e->findChild<T*>(QString::fromLatin1(name));
  }
  QString text(SurroundEditor* e, const char* label) { return child<QLabel>(e, label)->text(); }
  // isHidden asks about the child's own state, whereas isVisible would also be false whenever a
  // parent is not on screen. The name must exist, as the lookup is not checked here.
  bool shown(SurroundEditor* e, const char* name) { return !child(e, name)->isHidden(); }
  // Opens the popup's grid and presses cell i. With a popup that asks for confirmation, the
  // question is answered during this call, so a BoxAnswerer must already be alive. The last line
  // names DeferredDelete because a plain sendPostedEvents, outside an event loop, leaves objects
  // given to deleteLater alive. A failed assertion leaves only this helper, not the test.
  void choose(CPopup* p, int i)
  {
    p->dynamicPopup();
    CPopupItem* grid = p->PopupItem();
    ASSERT_NE(grid, nullptr);
    grid->cells().at(i)->customPressed();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  RegistryFixture f;
};

}  // namespace

TEST_F(SurroundEditorTest, OpensAsAFixedFormNamedByItsIdentifier)
{
  SurroundEditor bare;
  EXPECT_EQ(bare.objectName(), "SurroundEditor");
  EXPECT_EQ(bare.size(), QSize(431, 483));
  EXPECT_EQ(bare.windowTitle(), "Surround Editor");
  EXPECT_EQ(child<CSurroundPanel>(&bare, "se_surroundPanel")->sorroundMode(), CSurroundPanel::T6_1Channel);
  EXPECT_EQ(SurroundEditor_Hack(bare).server(), nullptr);
  bare.setCoordinate(10, 10);
  // The bare editor has no server, so its coordinate change must not reach the fixture's server,
  // where parameter 5 of channel 0 still reads 0.
  EXPECT_EQ(value(Elem::kInputSurround, 5, 0), 0) << "nothing is written before binding";

  SurroundEditor* e = open();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->objectName(), "Tovra4000;26");
  EXPECT_EQ(e->size(), QSize(431, 483));
  EXPECT_EQ(e->minimumSize(), e->maximumSize());
  EXPECT_EQ(SurroundEditor_Hack(*e).server(), &f.s());
  for (const char* name : {"se_surroundPanel", "se_channel_prev", "se_channel_next", "HARDWARE", "se_channelPopup",
                           "chName_display", "se_stereo_mode_popup", "se_surround_widget", "textLabel1", "se_lfe_dial",
                           "se_div_dial", "se_divr_dial", "se_div_link", "txt_LFE"})
    EXPECT_NE(child(e, name), nullptr) << name;
  EXPECT_TRUE(child<CHardwareWidget>(e, "HARDWARE")->onlyInputs());
  EXPECT_EQ(child<CPopup>(e, "se_stereo_mode_popup")->ConfirmId(), 1000u);
  EXPECT_EQ(child<CPopup>(e, "se_channelPopup")->ConfirmId(), 2000u);
  // A second binding is refused.
  e->postInitialize(f.s());
  EXPECT_EQ(e->findChildren<TNameObserver*>().size(), 2) << "the selector's and the editor's own";
}

TEST_F(SurroundEditorTest, ASpeakerKeyMovesThePanWithOneUndoStep)
{
  f.s().setCurrentChannel(5);
  SurroundEditor* e = open();
  ASSERT_NE(e, nullptr);
  write(Elem::kInputSurround, 5, 5, 10);
  write(Elem::kInputSurround, 6, 5, -20);
  // Drops the records of the two preparing writes, so the count below starts from zero.
  f.s().killUndo();
  struct {
    const char* key;
    long x, y;
  } keys[] = {{"se_TOPLEFT", -63, 63},     {"se_TOPCENTER", 0, 63},     {"se_TOPRIGHT", 63, 63},
              {"se_BOTTOMRIGHT", 63, -63}, {"se_BOTTOMCENTER", 0, -63}, {"se_BOTTOMLEFT", -63, -63}};
  for (const auto& k : keys) {
    emit child<COnOffButton>(e, k.key)->pressed();
    EXPECT_EQ(value(Elem::kInputSurround, 5, 5), k.x) << k.key;
    EXPECT_EQ(value(Elem::kInputSurround, 6, 5), k.y) << k.key;
  }
  // Six keys give six records, even where a key changes one value only: se_TOPCENTER after
  // se_TOPLEFT moves x from -63 to 0 and leaves y at 63.
  EXPECT_EQ(f.s().undoData().size(), 6);
  // Back to 10 and -20 with an empty undo list, so that se_TOPLEFT changes both values and a
  // single undo has to bring both back.
  write(Elem::kInputSurround, 5, 5, 10);
  write(Elem::kInputSurround, 6, 5, -20);
  f.s().killUndo();
  emit child<COnOffButton>(e, "se_TOPLEFT")->pressed();
  ASSERT_EQ(f.s().undoData().size(), 1) << "one record for both values";
  f.s().performUndoRedo(true);
  EXPECT_EQ(value(Elem::kInputSurround, 5, 5), 10);
  EXPECT_EQ(value(Elem::kInputSurround, 6, 5), -20);
}

TEST_F(SurroundEditorTest, EachModeShowsItsKeysAndLabelsWithTheLowestBus)
{
  // 3-1: L on bus 2, R bus 1, C bus 3 (and bus 5), S bus 4.
  const int assign31[8] = {1, 0, 2, 3, 2, 0, 0, 0};
  // 6.1: buses 1-7 feed L R Ls Rs C Bs LFE.
  const int assign61[8] = {0, 1, 2, 3, 4, 5, 6, 0};
  // The index is the bus counted from 0 and the value is the speaker it feeds. In assign31, entry
  // 1 holds 0, so L is on bus 2; entries 5 to 7 hold 0 as well, but the lowest bus wins. Parameter
  // 0 holds the table for mode 1 and parameter 2 the one for mode 3.
  for (int b = 0; b < 8; ++b) {
    write(Elem::kSetupSurrBusAssign, 0, b, assign31[b]);
    write(Elem::kSetupSurrBusAssign, 2, b, assign61[b]);
  }
  write(Elem::kSceneSurroundMode, 0, 0, 1);
  SurroundEditor* e = open();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(text(e, "txt_L"), "L (BUS 2)");
  EXPECT_EQ(text(e, "txt_R"), "R (BUS 1)");
  EXPECT_EQ(text(e, "txt_C"), "C (BUS 3)") << "the lower of two buses";
  EXPECT_EQ(text(e, "txt_Bs"), "S (BUS 4)");
  for (const char* name :
       {"txt_L", "txt_C", "txt_R", "txt_Bs", "se_TOPLEFT", "se_TOPCENTER", "se_TOPRIGHT", "se_BOTTOMCENTER"})
    EXPECT_TRUE(shown(e, name)) << name;
  for (const char* name :
       {"txt_Ls", "txt_Rs", "txt_LFE", "se_BOTTOMLEFT", "se_BOTTOMRIGHT", "se_divr_dial", "se_div_link"})
    EXPECT_FALSE(shown(e, name)) << name;

  // The mode changes while the editor is open, so labels and keys must follow without reopening.
  // The same txt_Bs label that read S now reads Bs, and C moves from bus 3 to bus 5 because it is
  // speaker 2 in 3-1 but speaker 4 in 6.1.
  write(Elem::kSceneSurroundMode, 0, 0, 3);
  EXPECT_EQ(text(e, "txt_Bs"), "Bs (BUS 6)");
  EXPECT_EQ(text(e, "txt_LFE"), "(BUS 7)");
  EXPECT_EQ(text(e, "txt_C"), "C (BUS 5)");
  for (const char* name :
       {"se_TOPLEFT", "se_BOTTOMLEFT", "se_BOTTOMCENTER", "se_BOTTOMRIGHT", "txt_Ls", "txt_Rs", "txt_LFE"})
    EXPECT_TRUE(shown(e, name)) << name;
  EXPECT_TRUE(shown(e, "se_divr_dial") && child(e, "se_divr_dial")->isEnabled());
  EXPECT_TRUE(shown(e, "se_div_link") && child(e, "se_div_link")->isEnabled());
  // Speakers outside the mode's range leave a label as it is.
  QLabel kept(QStringLiteral("L"));
  // In 6.1 the speakers run from 0 to 6, so 7 and -1 lie just outside at either end.
  e->setLabels("(BUS %1)", kept, 7);
  e->setLabels("(BUS %1)", kept, -1);
  EXPECT_EQ(kept.text(), "L");

  // The layout is called directly here, without writing the scene's mode. Modes 0 and 4 both drop
  // the speaker keys and labels but keep the pad, two dials and the channel list.
  for (int mode : {0, 4}) {
    e->stereoModeChange(mode);
    for (const char* name : {"txt_L", "txt_C", "txt_R", "txt_Ls", "txt_Bs", "txt_Rs", "txt_LFE", "se_TOPLEFT",
                             "se_BOTTOMCENTER", "se_divr_dial", "se_divr_display", "se_div_link"})
      EXPECT_FALSE(shown(e, name)) << mode << " " << name;
    EXPECT_FALSE(child(e, "se_divr_dial")->isEnabled());
    EXPECT_FALSE(child(e, "se_div_link")->isEnabled());
    for (const char* name : {"se_surround_widget", "se_div_dial", "se_lfe_dial", "se_channelPopup"})
      EXPECT_TRUE(shown(e, name)) << mode << " " << name;
  }
}

TEST_F(SurroundEditorTest, TheChannelListFollowsThePairModes)
{
  SurroundEditor* e = open();
  ASSERT_NE(e, nullptr);
  auto* list = child<CPopup>(e, "se_channelPopup");
  // The popup marks a fetched table with its negative identifier.
  EXPECT_EQ(qAbs(list->tableId()), 130);
  write(Elem::kScenePairMode, 0, 0, 1);
  EXPECT_EQ(qAbs(list->tableId()), 131);
  list->dynamicPopup();
  ASSERT_GE(list->labelList().size(), 3);
  EXPECT_EQ(list->labelList().at(1), "CH17");
  if (CPopupItem* grid = list->PopupItem())
    grid->cancelClose();
  // Runs the deferred deletions before the pair mode is written back, so that nothing left from
  // the grid is still waiting when the table changes.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  write(Elem::kScenePairMode, 0, 0, 0);
  EXPECT_EQ(qAbs(list->tableId()), 130);
}

TEST_F(SurroundEditorTest, AnotherModeIsAskedAndNoChangesNothing)
{
  write(Elem::kSceneSurroundMode, 0, 0, 2);
  SurroundEditor* e = open();
  ASSERT_NE(e, nullptr);
  auto* popup = child<CPopup>(e, "se_stereo_mode_popup");
  {
    BoxAnswerer no(false);
    choose(popup, 3);
    EXPECT_EQ(no.text, "Change Surround Mode?");
    EXPECT_TRUE(no.defaultIsNo);
    // Still the 2 written before opening: the choice of 3 must not be stored ahead of the answer.
    // The block ends the first answerer, so two timers never wait for the same box.
    EXPECT_EQ(value(Elem::kSceneSurroundMode, 0, 0), 2);
  }
  {
    BoxAnswerer yes(true);
    choose(popup, 3);
    EXPECT_EQ(value(Elem::kSceneSurroundMode, 0, 0), 3);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(child<CSurroundPanel>(e, "se_surroundPanel")->sorroundMode(), CSurroundPanel::T6_1Channel);
    EXPECT_TRUE(shown(e, "se_divr_dial"));
  }
}

TEST_F(SurroundEditorTest, AConsoleOnANonInputBindsInputZeroAndAllControlsMeetOnTheSelectorsChannel)
{
  f.s().setCurrentChannel(45);
  SurroundEditor* e = open();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(child<CHardwareWidget>(e, "HARDWARE")->ownChannel(), 0);
  // The lookup returns a QWidget, and the dynamic_cast crosses over to the control's TMemProxy
  // base, which knows the channel it is bound to.
  for (const char* name : {"se_surround_widget", "se_lfe_dial", "se_div_dial", "se_divr_dial", "se_div_link"})
    EXPECT_EQ(dynamic_cast<TMemProxy*>(child(e, name))->mem_channel(), 0) << name;
  EXPECT_EQ(e->channelNameObserver()->mem_channel(), 0);
  // A speaker key writes the channel the editor shows.
  emit child<COnOffButton>(e, "se_TOPRIGHT")->pressed();
  // The console still has channel 45 selected, yet the key writes 63 to channel 0, the one the
  // controls are bound to.
  EXPECT_EQ(value(Elem::kInputSurround, 5, 0), 63);

  f.s().setCurrentChannel(7);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents();
  for (const char* name : {"se_surround_widget", "se_lfe_dial", "se_div_dial", "se_divr_dial", "se_div_link"})
    EXPECT_EQ(dynamic_cast<TMemProxy*>(child(e, name))->mem_channel(), 7) << name;
  EXPECT_EQ(child<CPopup>(e, "se_channelPopup")->currentSelection(), 7);
}

TEST_F(SurroundEditorTest, NamesAreWrittenOnReturnAndRestoredOnEscape)
{
  f.s().setCurrentChannel(2);
  SurroundEditor* e = open();
  ASSERT_NE(e, nullptr);
  auto* name = child<CNameEditor>(e, "chName_display");
  name->setText(QStringLiteral("Snare"));
  // The text is set by code and not typed, so the modified flag is set by hand to make it count as
  // an edit.
  name->setModified(true);
  e->handle_fixNameEdit();
  QCoreApplication::sendPostedEvents();
  ASSERT_TRUE(f.settle());
  QCoreApplication::sendPostedEvents();
  // Kept untrimmed, because the stored name may carry padding. The escape below must bring back
  // exactly this text.
  const QString stored = name->text();
  EXPECT_EQ(stored.trimmed(), "Snare");
  name->setText(QStringLiteral("Typo"));
  name->setModified(true);
  e->handle_abortNameEdit();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(name->text(), stored);
}

TEST_F(SurroundEditorTest, TheDivergenceLinkClearsUndoAndRedo)
{
  SurroundEditor* e = open();
  ASSERT_NE(e, nullptr);
  emit child<COnOffButton>(e, "se_TOPLEFT")->pressed();
  // Makes sure there is something to clear; with an empty list the checks after the click would
  // prove nothing.
  ASSERT_FALSE(f.s().undoData().isEmpty());
  emit child<COnOffButton>(e, "se_div_link")->clicked();
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(f.s().undoData().isEmpty());
  EXPECT_TRUE(f.s().redoData().isEmpty());
}

TEST_F(SurroundEditorTest, InStereoThePadShowsNoSpeakerOfItsOwn)
{
  write(Elem::kSceneSurroundMode, 0, 0, 0);
  SurroundEditor* e = open();
  ASSERT_NE(e, nullptr);
  QWidget* pad = child(e, "se_surround_widget");
  ASSERT_NE(pad, nullptr);
  const QImage drawn = pad->grab().toImage();
  ASSERT_FALSE(drawn.isNull());
  // The bare pad: its screen, grid and centre cross, and the dark puck; a speaker would be lighter.
  const int cross = drawn.pixelColor(drawn.width() / 2, 6).lightness();
  // The scan covers the cross as well, so the lightest value can never fall below the sampled one,
  // and the final check passes only when both are equal. The position of the first lightest pixel
  // is kept for the failure message.
  int lightest = 0;
  QPoint at;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      if (drawn.pixelColor(x, y).lightness() > lightest) {
        lightest = drawn.pixelColor(x, y).lightness();
        at = QPoint(x, y);
      }
  EXPECT_LE(lightest, cross) << "something lighter than the pad's cross at " << at.x() << "," << at.y();
}
