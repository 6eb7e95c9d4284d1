// Radio buttons of one parameter: chosen by value, the choice written, none chosen for a value of
// no button, the click delay, and a default written once by the button that becomes chosen.
#include "Widgets/CRadioButton.h"

#include "BoundWidgetFixtures.h"
#include "memAPI2/MemElementNumbers.h"

#include <QTest>

using namespace TestAddress;

namespace {

class RadioButtonTest : public BoundWidgetTest {
protected:
  // Three buttons for the values 0, 1 and 2 of kGateKeyIn on the channel.
  void makeThree(int channel, bool trackingPictures = false)
  {
    for (int i = 0; i < 3; ++i) {
      auto* r = new CRadioButton(&window, qPrintable(QString("choice%1").arg(i)));
      QPixmap off(16, 16), on(16, 16);
      off.fill(Qt::darkGray);
      on.fill(Qt::green);
      r->setOffState(off);
      r->setOnState(on);
      if (trackingPictures) {
        QPixmap tracking(16, 16);
        tracking.fill(Qt::yellow);
        r->setTrackingState(tracking);
      }
      r->setOnValue(i);
      r->setNamedAddress(kGateKeyIn);
      r->move(20 * i, 0);
      buttons[i] = r;
    }
    bind(&window, channel);
  }
  QList<bool> chosen() const { return {buttons[0]->isChecked(), buttons[1]->isChecked(), buttons[2]->isChecked()}; }
  // Parameter-change messages the server has sent so far.
  int messages() { return fixture.transport->count(); }

  CRadioButton* buttons[3] = {};
};

}  // namespace

TEST_F(RadioButtonTest, TheButtonOfTheValueIsChosenAndChoosingAnotherWritesItsValue)
{
  write(Elem::kInputGate, kGateKeyInParam, 0, 1);
  makeThree(0);
  EXPECT_EQ(chosen(), (QList<bool>{false, true, false}));
  EXPECT_FALSE(buttons[0]->autoExclusive());
  EXPECT_EQ(buttons[0]->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(buttons[0]->size(), QSize(16, 16));
  QTest::mouseClick(buttons[2], Qt::LeftButton, {}, QPoint(15, 15));
  EXPECT_EQ(value(Elem::kInputGate, kGateKeyInParam, 0), 2);
  EXPECT_EQ(chosen(), (QList<bool>{false, false, true}));
  // The chosen button stays chosen when clicked again.
  QTest::mouseClick(buttons[2], Qt::LeftButton, {}, QPoint(1, 1));
  EXPECT_EQ(chosen(), (QList<bool>{false, false, true}));
}

TEST_F(RadioButtonTest, AValueOfNoButtonLeavesEveryButtonUnchosen)
{
  write(Elem::kInputGate, kGateKeyInParam, 1, 9);
  makeThree(1);
  EXPECT_EQ(chosen(), (QList<bool>{false, false, false}));
  write(Elem::kInputGate, kGateKeyInParam, 1, 0);
  EXPECT_EQ(chosen(), (QList<bool>{true, false, false}));
}

TEST_F(RadioButtonTest, APressWithinTheClickDelayIsIgnoredAndWithoutATrackingPictureNot)
{
  write(Elem::kInputGate, kGateKeyInParam, 2, 0);
  makeThree(2, true);
  buttons[1]->setClickDelay(30);
  QTest::mouseClick(buttons[1], Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_TRUE(buttons[1]->tracking());
  EXPECT_EQ(value(Elem::kInputGate, kGateKeyInParam, 2), 1);
  // A press during the delay is not taken: the button of value 1 is not pressed down again.
  QTest::mousePress(buttons[1], Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_FALSE(buttons[1]->isDown());
  QTest::mouseRelease(buttons[1], Qt::LeftButton, {}, QPoint(3, 3));
  ASSERT_TRUE(runUntil([&] { return !buttons[1]->tracking(); }));

  // Without a tracking picture a new press is taken right after the release.
  CRadioButton plain(&window, "plain");
  plain.setOnValue(2);
  plain.setNamedAddress(kGateKeyIn);
  bind(&plain, 2);
  QTest::mouseClick(&plain, Qt::LeftButton);
  EXPECT_FALSE(plain.tracking());
  QTest::mousePress(&plain, Qt::LeftButton);
  EXPECT_TRUE(plain.isDown());
  QTest::mouseRelease(&plain, Qt::LeftButton);
  EXPECT_EQ(value(Elem::kInputGate, kGateKeyInParam, 2), 2);
}

TEST_F(RadioButtonTest, ResetToDefaultIsWrittenOnceByTheButtonThatBecomesChosen)
{
  write(Elem::kInputGate, kGateKeyInParam, 3, 2);
  makeThree(3);
  ASSERT_TRUE(fixture.settle());
  ASSERT_TRUE(pumpUntil([] { return true; }));
  const int before = messages();
  for (CRadioButton* b : buttons)
    b->reset2defaults(0);
  EXPECT_EQ(value(Elem::kInputGate, kGateKeyInParam, 3), 0);
  EXPECT_EQ(chosen(), (QList<bool>{true, false, false}));
  ASSERT_TRUE(fixture.settle());
  EXPECT_EQ(messages(), before + 1) << "one write reached the device";
}
