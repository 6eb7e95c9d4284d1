// The questions of the choice popups before a choice, answered through the question box itself:
// patch changes under the confirmation preference, the insert-out and effect-output questions that
// name what is patched already, the surround mode, the current entry, and no question without a
// server or for other identifiers.
#include "KernelLayer/document/SystemPreferences.h"
#include "Widgets/CPopup.h"
#include "Widgets/CPopupItem.h"
#include "Widgets/CPopupLabel.h"
#include "forms/ConsoleForms.h"

#include "BoundWidgetFixtures.h"
#include "memAPI2/MemElementNumbers.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace TestAddress;

namespace {

// Drives a popup through a whole choice and checks both the question it asks and the value it
// leaves behind. A test makes a popup on a known entry and starts a BoxAnswerer, then choose
// clicks a cell; a question box opens inside that click, so the answerer must already be polling
// or the call would not return. The key-in parameter on the server then tells whether the choice
// was applied. The confirmation preference, the patches and the current channel live in the
// server, so they have to be set before the choice that depends on them.
enum class Answer { Yes, No, Escape };

// Answers the next question box with a button or Escape and keeps its caption and text.
class BoxAnswerer : public QObject {
public:
  explicit BoxAnswerer(Answer answer) : m_answer(answer)
  {
    m_poll.setInterval(5);
    connect(&m_poll, &QTimer::timeout, this, &BoxAnswerer::answerBox);
    m_poll.start();
  }
  // The text stays a null string until a box is found, so a test that expects QString() expects no
  // question.
  bool asked() const { return !text.isNull(); }
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString defaultButton;

private:
  void answerBox()
  {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
      return;
    // Stopped before answering, so that one answerer handles a single box; the details are then
    // read while the box is still open.
    m_poll.stop();
    caption = box->windowTitle();
    text = box->text();
    icon = box->icon();
    defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
    if (m_answer == Answer::Escape) {
      QTest::keyClick(box, Qt::Key_Escape);
      return;
    }
    for (QAbstractButton* b : box->buttons())
      if (box->buttonRole(b) == (m_answer == Answer::Yes ? QMessageBox::YesRole : QMessageBox::NoRole))
        b->click();
  }
  Answer m_answer;
  QTimer m_poll;
};

class PopupConfirmTest : public BoundWidgetTest {
protected:
  PopupConfirmTest() { window.show(); }
  // A patch popup of the key-in source of channel 0 (entries NONE, D1 .. D5) on entry `current`.
  CPopup* makePopup(unsigned long confirmId, int current, bool bound = true)
  {
    // Written before binding, so that a bound popup starts on this entry. An unbound one gets the
    // entry set directly, and the parameter keeps this value for comparison.
    write(Elem::kInputGate, kGateKeyInParam, 0, current);
    auto* p = new CPopup(&window, "patch");
    p->setGeometry(10, 10, 60, 18);
    p->setLabels("NONE;D1;D2;D3;D4;D5");
    p->setNamedAddress(kGateKeyIn);
    p->setConfirmId(confirmId);
    if (bound)
      bind(&window, 0);
    else
      p->setSelectText(current);
    return p;
  }
  // Opens the grid and clicks the cell of entry i; the grid is gone afterwards.
  void choose(CPopup* p, int i)
  {
    p->dynamicPopup();
    CPopupItem* grid = p->PopupItem();
    ASSERT_NE(grid, nullptr);
    QPointer<CPopupItem> guard(grid);
    grid->cells().at(i)->customPressed();
    // The grid is deleted through a posted event, which is delivered here at once instead of
    // waiting for an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
  }
  void confirmPatches(bool on) { server().prefs().setProperty(kPref_ConfirmPatchChange, on ? 1 : 0); }
  long keyIn() { return value(Elem::kInputGate, kGateKeyInParam, 0); }
};

}  // namespace

TEST_F(PopupConfirmTest, APatchChangeIsAskedWhenThePreferenceIsSetAndOnlyYesAppliesIt)
{
  confirmPatches(true);
  struct {
    Answer answer;
    long after;
  } cases[] = {{Answer::Yes, 4}, {Answer::No, 1}, {Answer::Escape, 1}};
  // Each round starts on D1 and picks D4. Escape counts as No, so the parameter and the shown
  // entry both stay at 1.
  for (const auto& c : cases) {
    CPopup* p = makePopup(150, 1);
    BoxAnswerer box(c.answer);
    choose(p, 4);
    ASSERT_TRUE(box.asked());
    EXPECT_EQ(box.text, "Modifying patch.\nAre you sure?");
    EXPECT_EQ(box.caption, server().componentName());
    EXPECT_EQ(box.icon, QMessageBox::Question);
    EXPECT_TRUE(box.defaultButton.contains("No"));
    EXPECT_EQ(keyIn(), c.after);
    EXPECT_EQ(p->currentSelection(), int(c.after));
    delete p;
  }
}

TEST_F(PopupConfirmTest, WithoutThePreferenceOrForTheCurrentEntryNothingIsAsked)
{
  struct {
    const char* what;
    unsigned long id;
    bool confirm;
    int chosen;
    long after;
  } cases[] = {
      {"a patch without the preference", 150, false, 3, 3},
      {"the current patch", 650, true, 1, 1},
      {"the current surround mode", 1000, false, 1, 1},
      {"a channel-selector popup", 2000, true, 3, 1},
      {"no confirmation", 0, true, 5, 5},
  };
  // For id 2000 the parameter keeps 1 although entry 3 is chosen, because such a popup picks a
  // channel instead of setting its parameter.
  for (const auto& c : cases) {
    confirmPatches(c.confirm);
    CPopup* p = makePopup(c.id, 1);
    BoxAnswerer box(Answer::Yes);
    WarningCatcher warnings;
    choose(p, c.chosen);
    EXPECT_FALSE(box.asked()) << c.what;
    EXPECT_EQ(keyIn(), c.after) << c.what;
    // The popup belongs to the window, which outlives the loop, so it is removed before the next
    // one is bound.
    delete p;
  }
}

TEST_F(PopupConfirmTest, TheSurroundModeIsAskedForAnotherMode)
{
  for (Answer a : {Answer::Yes, Answer::No}) {
    CPopup* p = makePopup(1000, 0);
    BoxAnswerer box(a);
    choose(p, 2);
    EXPECT_EQ(box.text, "Change Surround Mode?");
    EXPECT_EQ(keyIn(), a == Answer::Yes ? 2 : 0);
    delete p;
  }
}

TEST_F(PopupConfirmTest, TheInsertOutQuestionNamesWhatIsPatchedAlready)
{
  auto* selector = new CHardwareWidget(&window);
  selector->setServer(&server());
  // Channels count from 0, so 2 is named CH3.
  server().setCurrentChannel(2);
  confirmPatches(false);
  // Destination 1 is slot 1 output 1; destination 2 is free.
  write(109, 0, 0, 5);
  write(109, 1, 0, 0);
  struct {
    const char* what;
    int current;
    int chosen;
    Answer answer;
    QString text;
    long after;
  } cases[] = {
      {"a free destination from NONE", 0, 2, Answer::Yes, QString(), 2},
      {"a fed destination", 0, 1, Answer::No, "Change Patch? CH3 Insert OUT : D1\nBUS5 Already Patched to D1.", 0},
      {"a fed destination, answered Yes", 0, 1, Answer::Yes,
       "Change Patch? CH3 Insert OUT : D1\nBUS5 Already Patched to D1.", 1},
      {"the current patch given up", 3, 2, Answer::Escape,
       "Change Patch? CH3 Insert OUT : D2\n\nCancel the Existing CH3 Insert-Out Patch.", 3},
      {"the current patch chosen again", 2, 2, Answer::No,
       "Change Patch? CH3 Insert OUT : D2\n\nCancel the Existing CH3 Insert-Out Patch.", 2},
  };
  // With the preference off, a question needs a cause: going from 0 to 2 has none, 0 to 1 meets
  // BUS5 on D1, and 3 to 2 gives up the patch already held. Picking 2 while on 2 is still asked,
  // unlike the current patch of id 650 above.
  for (const auto& c : cases) {
    CPopup* p = makePopup(500, c.current);
    BoxAnswerer box(c.answer);
    choose(p, c.chosen);
    EXPECT_EQ(box.text, c.text) << c.what;
    EXPECT_EQ(keyIn(), c.after) << c.what;
    delete p;
  }
  // With the preference every choice is asked.
  confirmPatches(true);
  CPopup* p = makePopup(500, 0);
  BoxAnswerer box(Answer::Yes);
  choose(p, 2);
  EXPECT_EQ(box.text, "Change Patch? CH3 Insert OUT : D2");
  EXPECT_EQ(keyIn(), 2);
}

TEST_F(PopupConfirmTest, AnEffectOutputQuestionNamesTheOutputAndItsSource)
{
  confirmPatches(false);
  // Destination 1 is channel 1's input, fed from effect unit 1 output 1.
  write(105, 0, 0, 121);
  // Id 417 gives the name FX2-OUT8, while the second name comes from the 121 patched above.
  CPopup* p = makePopup(417, 0);
  BoxAnswerer box(Answer::No);
  choose(p, 1);
  EXPECT_EQ(box.text, "Change Patch? FX2-OUT8 : D1\nFX1-OUT1 Already Patched to D1.");
  EXPECT_EQ(keyIn(), 0);
}

TEST_F(PopupConfirmTest, WithoutASelectorOrAServerTheChoiceIsAppliedAtOnce)
{
  // The insert-out popup without a channel selector asks only under the preference.
  confirmPatches(false);
  {
    CPopup* p = makePopup(500, 0);
    // The braces end this answerer before the next one starts: as no box came, it is still polling
    // and would answer a later question.
    BoxAnswerer box(Answer::No);
    WarningCatcher warnings;
    choose(p, 3);
    EXPECT_TRUE(warnings.saw("hw"));
    EXPECT_FALSE(box.asked());
    EXPECT_EQ(keyIn(), 3);
    delete p;
  }
  confirmPatches(true);
  {
    CPopup* p = makePopup(500, 0);
    BoxAnswerer box(Answer::No);
    choose(p, 4);
    EXPECT_TRUE(box.asked());
    EXPECT_EQ(keyIn(), 0);
    delete p;
  }
  // An unbound popup asks nothing and shows the choice.
  CPopup* p = makePopup(150, 0, false);
  BoxAnswerer box(Answer::No);
  choose(p, 2);
  // The preference is still on, so it is the missing binding that keeps the question away; the
  // parameter keeps the 0 written by makePopup.
  EXPECT_FALSE(box.asked());
  EXPECT_EQ(p->currentSelection(), 2);
  EXPECT_EQ(keyIn(), 0);
}

TEST_F(PopupConfirmTest, AChannelSelectorPopupMovesTheSelectorOfItsWindow)
{
  auto* selector = new CHardwareWidget(&window);
  selector->setServer(&server());
  server().setCurrentChannel(0);
  CPopup* p = makePopup(2000, 0);
  choose(p, 4);
  // The entry number is used as the channel number, and the popup's own parameter stays at 0.
  EXPECT_EQ(selector->currentChannel(), 4);
  EXPECT_EQ(keyIn(), 0);
  // The selector is needed at the time of the choice: the popup made while it existed now warns
  // and leaves the channel at 4.
  delete selector;
  WarningCatcher warnings;
  choose(p, 2);
  EXPECT_TRUE(warnings.saw("hw"));
  EXPECT_EQ(server().currentChannel(), 4);
}
