// The rotary knob: the angular drag (the 83 example, the end stop and the hand guard, jumps over
// 135 degrees, straight drags beside the centre, a press on the centre), wheel and steps, the keys
// taken by a knob pressed or wheeled, the EQ translations, the attenuator pictures, the
// picture strip, the click that toggles the on/off parameter ("Off") and the guarded divisions.
#include "Widgets/CDial.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "WidgetFixtures.h"
#include "Widgets/CTextSlider.h"
#include "Widgets/data/EqKnobTables.h"
#include "proxies/ProxyFixtures.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

void send(CDial& dial, QEvent::Type type, QPoint at, Qt::MouseButtons held = Qt::LeftButton)
{
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(type, at, dial.mapToGlobal(at), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(&dial, &e);
}

bool wheel(CDial& dial, int delta)
{
  QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&dial, &e);
  return e.isAccepted();
}

// A knob of 40 x 40 (centre 20, 20) with range 0..100 at 50: straight up.
struct Knob {
  Knob()
  {
    dial.resize(40, 40);
    dial.setRange(0, 100);
    dial.setValue(50);
  }
  CDial dial;
};

}  // namespace

TEST(Dial, DragFollowsThePointerAroundTheCentre)
{
  Knob k;
  const QPoint top(20, 10), right(30, 20), bottom(20, 30), left(10, 20);
  QSignalSpy pressed(&k.dial, &CDial::dialPressed);
  send(k.dial, QEvent::MouseButtonPress, top);
  EXPECT_EQ(k.dial.value(), 50) << "a press changes nothing";
  send(k.dial, QEvent::MouseMove, right);
  EXPECT_EQ(k.dial.value(), 83) << "a quarter turn clockwise from straight up";
  EXPECT_EQ(pressed.count(), 2);
  send(k.dial, QEvent::MouseMove, bottom);
  EXPECT_EQ(k.dial.value(), 100) << "the end stop at +135 degrees";
  send(k.dial, QEvent::MouseMove, left);
  EXPECT_EQ(k.dial.value(), 100);
  // Back counter-clockwise towards the hand from behind: no turn.
  send(k.dial, QEvent::MouseMove, bottom);
  EXPECT_EQ(k.dial.value(), 100);
  send(k.dial, QEvent::MouseButtonRelease, bottom, Qt::NoButton);

  // A jump of 180 degrees about the centre turns nothing.
  k.dial.setValue(50);
  send(k.dial, QEvent::MouseButtonPress, top);
  send(k.dial, QEvent::MouseMove, bottom);
  EXPECT_EQ(k.dial.value(), 50);
  send(k.dial, QEvent::MouseMove, left);
  EXPECT_EQ(k.dial.value(), 50) << "from the new reference point the pointer moved towards the hand from behind";
  send(k.dial, QEvent::MouseButtonRelease, left, Qt::NoButton);

  // One notch a step whatever the steps; half a notch nothing.
  k.dial.setValue(50);
  k.dial.setPageStep(10);
  EXPECT_TRUE(wheel(k.dial, 120));
  EXPECT_EQ(k.dial.value(), 51);
  wheel(k.dial, -60);
  EXPECT_EQ(k.dial.value(), 51);
  QTest::keyClick(&k.dial, Qt::Key_PageUp);
  EXPECT_EQ(k.dial.value(), 61);
  QTest::keyClick(&k.dial, Qt::Key_Left);
  EXPECT_EQ(k.dial.value(), 60);
}

TEST(Dial, AStraightDragThatDoesNotGoAroundTheCentreTurnsNothing)
{
  // Up and down along the hand (straight up at 50): the pointer keeps its angle about the centre.
  const struct {
    const char* what;
    QList<QPoint> moves;
    bool turns;
  } cases[] = {
      {"straight up, away from the centre", {QPoint(20, 5), QPoint(20, 0), QPoint(20, -30)}, false},
      {"down towards the centre", {QPoint(20, 14), QPoint(20, 18)}, false},
      {"sideways round the centre", {QPoint(26, 11), QPoint(30, 13)}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Knob k;
    send(k.dial, QEvent::MouseButtonPress, QPoint(20, 10));
    for (const QPoint& at : c.moves)
      send(k.dial, QEvent::MouseMove, at);
    send(k.dial, QEvent::MouseButtonRelease, c.moves.last(), Qt::NoButton);
    if (c.turns)
      EXPECT_GT(k.dial.value(), 50) << "clockwise raises the value";
    else
      EXPECT_EQ(k.dial.value(), 50);
  }
}

// Pressed on its centre's own pixel the pointer has no angle about the centre: the first move turns
// nothing (it would have been a quarter turn down), and the knob follows from there.
TEST(Dial, APressOnTheCentreTurnsNothingUntilThePointerGoesAround)
{
  Knob k;
  send(k.dial, QEvent::MouseButtonPress, QPoint(20, 20));
  send(k.dial, QEvent::MouseMove, QPoint(20, 16));
  send(k.dial, QEvent::MouseMove, QPoint(20, 5));
  EXPECT_EQ(k.dial.value(), 50);
  send(k.dial, QEvent::MouseMove, QPoint(35, 20));
  EXPECT_EQ(k.dial.value(), 83) << "a quarter turn clockwise from straight up";
  send(k.dial, QEvent::MouseButtonRelease, QPoint(35, 20), Qt::NoButton);
}

// A knob that the keys do not reach by Tab or a click (a form's knob without focus) takes them when
// it is pressed or turned by the wheel: the arrow and page keys go on from there.
TEST(Dial, AKnobWithoutFocusTakesTheKeysWhenPressedOrWheeled)
{
  const struct {
    const char* gesture;
    std::function<void(CDial&)> make;
    int after;
  } cases[] = {
      {"a notch of the wheel", [](CDial& d) { wheel(d, 120); }, 51},
      {"a press and a release without a turn",
       [](CDial& d) {
         send(d, QEvent::MouseButtonPress, QPoint(20, 10));
         send(d, QEvent::MouseButtonRelease, QPoint(20, 10), Qt::NoButton);
       },
       50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gesture);
    QWidget window;
    auto* other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    auto* dial = new CDial(&window, "knob");
    dial->setFocusPolicy(Qt::NoFocus);
    dial->setGeometry(0, 0, 40, 40);
    dial->setRange(0, 100);
    dial->setValue(50);
    window.show();
    other->setFocus();
    c.make(*dial);
    EXPECT_EQ(window.focusWidget(), dial);
    EXPECT_EQ(dial->value(), c.after);
    QTest::keyClick(window.windowHandle(), Qt::Key_Up);
    EXPECT_EQ(dial->value(), c.after + 1);
    QTest::keyClick(window.windowHandle(), Qt::Key_PageDown);
    EXPECT_EQ(dial->value(), c.after - 9);
    EXPECT_EQ(dial->focusPolicy(), Qt::NoFocus) << "Tab still passes it by";
  }
}

TEST(Dial, AStraightDragBesideTheCentreTurnsByTheAngleItSweeps)
{
  // The hand straight up at 50 on a knob centred at (20, 20): a quarter turn is 33 points.
  const struct {
    const char* what;
    QPoint press;
    QList<QPoint> moves;
    int value;
  } cases[] = {
      {"down on the right: clockwise, away from the hand", QPoint(25, 15), {QPoint(25, 20), QPoint(25, 25)}, 83},
      {"down on the left: counter-clockwise, away from the hand", QPoint(15, 15), {QPoint(15, 20), QPoint(15, 25)}, 17},
      {"up on the right: towards the hand from behind", QPoint(25, 25), {QPoint(25, 20), QPoint(25, 15)}, 50},
      {"up on the left: towards the hand from behind", QPoint(15, 25), {QPoint(15, 20), QPoint(15, 15)}, 50},
      {"straight through the centre: a half turn at once", QPoint(20, 30), {QPoint(20, 25), QPoint(20, 15)}, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Knob k;
    send(k.dial, QEvent::MouseButtonPress, c.press);
    for (const QPoint& at : c.moves)
      send(k.dial, QEvent::MouseMove, at);
    send(k.dial, QEvent::MouseButtonRelease, c.moves.last(), Qt::NoButton);
    EXPECT_EQ(k.dial.value(), c.value);
  }

  // Just beside the centre a move of two pixels sweeps a quarter turn: the knob jumps.
  Knob k;
  send(k.dial, QEvent::MouseButtonPress, QPoint(21, 10));
  send(k.dial, QEvent::MouseMove, QPoint(21, 19));
  const int before = k.dial.value();
  send(k.dial, QEvent::MouseMove, QPoint(21, 21));
  EXPECT_GE(k.dial.value() - before, 30);
  send(k.dial, QEvent::MouseButtonRelease, QPoint(21, 21), Qt::NoButton);
}

TEST(Dial, EqTranslationsAndGuardedDivisions)
{
  // Forward then back gives the raw value where the tables define both ways.
  for (int r = 0; r <= 44; ++r)
    EXPECT_EQ(CDial::translateValue(CDial::translateValue(r, s_LOW_EQ_Tbl, 0), s_LOW_EQ_Tbl, kEqKnobReverseOffset), r)
        << r;
  for (int r : {0, 1, 20, 40, 42, 43})
    EXPECT_EQ(CDial::translateValue(CDial::translateValue(r, s_HIGH_EQ_Tbl, 0), s_HIGH_EQ_Tbl, kEqKnobReverseOffset), r)
        << r;
  for (const int* table : {s_LOW_EQ_Tbl, s_HIGH_EQ_Tbl})
    for (int i = 0; i < kEqKnobTableSize; ++i)
      EXPECT_TRUE(table[i] >= 0 && table[i] <= 45) << i;
  EXPECT_EQ(CDial::translateValue(44, s_LOW_EQ_Tbl, 0), 0);
  EXPECT_EQ(CDial::translateValue(0, s_LOW_EQ_Tbl, kEqKnobReverseOffset), 44);
  EXPECT_EQ(CDial::translateValue(44, s_HIGH_EQ_Tbl, 0), 45);
  EXPECT_EQ(CDial::translateValue(0, s_HIGH_EQ_Tbl, kEqKnobReverseOffset), 43);
  EXPECT_EQ(CDial::translateValue(77, nullptr, 0), 77);
  {
    WarningCatcher warnings;
    EXPECT_EQ(CDial::translateValue(46, s_LOW_EQ_Tbl, kEqKnobReverseOffset), 46) << "nothing outside the table is read";
    EXPECT_EQ(CDial::translateValue(-1, s_HIGH_EQ_Tbl, 0), -1);
    EXPECT_TRUE(warnings.saw("val >= 0 && val <= 45"));
  }

  // Attenuator pictures of a 31-picture set.
  CDial dial;
  dial.setRange(-960, 60);
  dial.setTblLookup(4);
  EXPECT_EQ(dial.getAttKnobIndex(-960), 0);
  EXPECT_EQ(dial.getAttKnobIndex(-300), 15);
  EXPECT_EQ(dial.getAttKnobIndex(-270), 16);
  EXPECT_EQ(dial.getAttKnobIndex(0), 24);
  EXPECT_EQ(dial.getAttKnobIndex(60), 30);
  // A maximum below 6 and a minimum of -300 divide nothing by zero.
  dial.setRange(-300, 5);
  EXPECT_EQ(dial.getAttKnobIndex(3), 30);
  EXPECT_EQ(dial.getAttKnobIndex(-300), 15);
  dial.setRange(-200, 5);
  EXPECT_EQ(dial.getAttKnobIndex(-400), 0) << "no run below -300 when the minimum is above it";
  // An empty range shows the first picture.
  dial.setTblLookup(0);
  QStringList names;
  for (int i = 0; i < 31; ++i)
    names << QStringLiteral("noSuchKnobPicture%1").arg(i);
  {
    WarningCatcher quiet;
    dial.setImageList(names.join(';'));
  }
  ASSERT_EQ(dial.imageCount(), 31);
  dial.setRange(7, 7);
  EXPECT_EQ(dial.currentIndex(), 0);
  dial.setRange(0, 310);
  dial.setValue(310);
  EXPECT_EQ(dial.currentIndex(), 30);
  dial.setValue(155);
  EXPECT_EQ(dial.currentIndex(), 15);
}

TEST(Dial, StripOfThreeColumnsAndTenRows)
{
  QTemporaryDir dir;
  QImage strip(90, 300, QImage::Format_RGB32);
  const QColor columns[3] = {Qt::red, Qt::green, Qt::blue};
  for (int c = 0; c < 3; ++c)
    for (int row = 0; row < 10; ++row) {
      QPainter p(&strip);
      p.fillRect(c * 30, row * 30, 30, 30, columns[c].darker(100 + 10 * row));
    }
  ASSERT_TRUE(strip.save(dir.filePath("knobStrip.png")));
  CDial dial;
  dial.setnSubImages(10);
  dial.setnImageCategories(3);
  dial.setImageLookup(true);
  dial.setPathPrefix(dir.path() + "/");
  dial.setImageList(QStringLiteral("knobStrip.png"));
  EXPECT_EQ(dial.size(), QSize(30, 30)) << "one cell";
  dial.setRange(0, 99);
  dial.setValue(99);
  EXPECT_EQ(dial.currentIndex(), 9);
  dial.setCurrentImage(2);
  EXPECT_EQ(dial.imageCategory(), 2);
  dial.setCurrentImage(3);
  EXPECT_EQ(dial.imageCategory(), 2) << "no fourth column";
  dial.updateErasePixmap(nullptr);
  EXPECT_EQ(dial.erasePixmap().toImage().pixelColor(15, 15), strip.pixelColor(75, 285));
}

TEST(Dial, BoundKnobTranslatesStepsInTimeAndClickGivesOff)
{
  ProxyFixture f;
  QWidget window;
  auto* dial = new CDial(&window, "low");
  dial->resize(40, 40);
  dial->setTblLookup(1);
  dial->setNamedAddress(QStringLiteral("FEkInputFader"));
  f.s().setIndParam(kElInputFader, 0, 0, 44, TServerValues::dirtyAllFlags(), kPostNone);
  f.s().assignServerChannel(&window, 0);
  ASSERT_TRUE(dial->connected());
  EXPECT_EQ(dial->maximum(), 42);
  EXPECT_EQ(dial->value(), 0) << "raw 44 shows position 0";
  dial->setValue(1);
  EXPECT_EQ(f.s().getIndParam(kElInputFader, 0, 0, 0), 0) << "position 1 writes raw 0";
  delete dial;

  // Time-scale steps of a delay held in samples.
  dial = new CDial(&window, "delay");
  dial->setTableId(-7);
  dial->setNamedAddress(QStringLiteral("FEkInputFader"));
  f.s().assignServerChannel(&window, 1);
  dial->setValue(480);
  dial->addLine();
  EXPECT_EQ(dial->value(), CTextSlider::addTimeScaleSample(480, 1, f.s().frequency()));
  if (f.s().frequency() == 48.0) {
    EXPECT_EQ(dial->value(), 484);
  }
  delete dial;

  // A click without a move toggles the on/off parameter; off shows "Off".
  f.s().setIndParam(25, 0, 0, 1, TServerValues::dirtyAllFlags(), kPostNone);
  dial = new CDial(&window, "gain");
  dial->resize(40, 40);
  dial->setAltNamedAddress(QStringLiteral("FEkInputChannelOn"));
  dial->setNamedAddress(QStringLiteral("FEkInputFader"));
  f.s().assignServerChannel(&window, 0);
  ASSERT_NE(dial->altNotifier(), nullptr);
  ASSERT_TRUE(pumpUntil([&] { return dial->altNotifier()->getValue() == 1; }));
  QSignalSpy texts(dial, &CDial::textualValueChange);
  const int before = dial->value();
  send(*dial, QEvent::MouseButtonPress, QPoint(20, 10));
  send(*dial, QEvent::MouseButtonRelease, QPoint(20, 10), Qt::NoButton);
  EXPECT_EQ(dial->value(), before);
  EXPECT_TRUE(pumpUntil([&] { return !texts.isEmpty() && texts.last().at(0).toString() == QStringLiteral("Off"); }));
  EXPECT_EQ(f.s().getIndParam(25, 0, 0, 0), 0);
  delete dial;
}

TEST(Dial, AlternativeAddressModeAndSecondWatchedIndex)
{
  ProxyFixture f;
  QWidget window;
  auto* dial = new CDial(&window, "eq");
  dial->resize(40, 40);
  dial->setAltAddress(2);  // kEQLowF
  dial->setNamedAddress(QStringLiteral("FEkInputEQ/kEQLowG"));
  f.s().assignServerChannel(&window, 4);
  ASSERT_TRUE(dial->connected());
  EXPECT_EQ(dial->mem_index(), 3);
  EXPECT_EQ(dial->secondIndex(), -1);
  QSignalSpy modes(dial, &CDial::altAddressMode);
  QSignalSpy texts(dial, &CDial::textualValueChange);
  dial->changeAltAddressMode(true);
  EXPECT_TRUE(dial->altAddressModeOn());
  EXPECT_EQ(dial->mem_index(), 2) << "rebound to the alternative index";
  ASSERT_FALSE(texts.isEmpty());
  EXPECT_EQ(texts.last().at(0).toString(),
            dial->value() == dial->minimum() ? QStringLiteral("OFF") : QStringLiteral("ON"));
  EXPECT_FALSE(modes.isEmpty());
  dial->changeAltAddressMode(false);
  EXPECT_EQ(dial->mem_index(), 3) << "back to the address's own index";
  delete dial;

  // A sub-address offset watches the neighbouring parameter too.
  dial = new CDial(&window, "freq");
  dial->setSubAddressOffset(1);
  dial->setNamedAddress(QStringLiteral("FEkInputEQ/kEQLowF"));
  f.s().assignServerChannel(&window, 4);
  ASSERT_TRUE(dial->connected());
  EXPECT_EQ(dial->secondIndex(), 3);
  EXPECT_NE(f.s().findObserver(TServerValues::buildUniqueKey(quint32(dial->elementNumber()), 3, 4)), nullptr);
  delete dial;
}
