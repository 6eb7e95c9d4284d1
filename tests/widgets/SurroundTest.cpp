// The surround panner: its geometry and the two conversions, the texts of positions, drags that
// write both parameters of an effect or of an input channel, model changes while hidden and shown,
// defaults, copies and pastes, and the ghost-trail capacity.
#include "Widgets/CSurround.h"

#include "BoundWidgetFixtures.h"
#include "memAPI2/MemElementNumbers.h"

#include <QBuffer>
#include <QDataStream>
#include <QSignalSpy>
#include <QTest>

namespace {

QPixmap square(int side, Qt::GlobalColor colour)
{
  QPixmap p(side, side);
  p.fill(colour);
  return p;
}

// kEffect: effect parameter 10 of a unit is index 25; kInputSurround keeps x and y at 5 and 6.
constexpr int kParam10 = 25;
constexpr int kEffectTypeParam = 49;

}  // namespace

TEST(Surround, TextsOfPositions)
{
  // The first word is left or right, the second front or rear, so R means right in one and rear in
  // the other. Negative y is front, and zero on either axis reads C.
  struct Case {
    QPoint p;
    const char* text;
  };
  const Case cases[] = {
      {{-12, 30}, "L12 R30"}, {{0, 0}, "C C"}, {{63, -63}, "R63 F63"}, {{5, 0}, "R5 C"}, {{-20, 0}, "L20 C"}};
  for (const Case& c : cases)
    EXPECT_EQ(CSurround::positionText(c.p), c.text);
}

TEST(Surround, GeometryWithoutPicturesAndWithAHundredPixelTravel)
{
  CSurround bare;
  EXPECT_EQ(bare.size(), QSize(16, 16));
  EXPECT_EQ(bare.travel(), QSize(15, 15));
  EXPECT_EQ(bare.halfMain(), QSize(0, 0));
  // The scale is logical units per pixel of travel: the 127 positions from -63 to 63 spread over
  // 15 pixels.
  EXPECT_FLOAT_EQ(bare.scaleX(), 127.0f / 15);
  EXPECT_EQ(bare.scrnPos2LogicalPos(QPoint(3, 3)), QPoint(0, 0)) << "no background";

  CSurround pad;
  pad.setPixmapBgnd(square(110, Qt::darkGray));
  pad.setPixmapMain(square(10, Qt::white));
  ASSERT_EQ(pad.travel(), QSize(100, 100));
  EXPECT_EQ(pad.size(), QSize(110, 110));
  // The puck's corner of a logical x, and the logical x of a corner (the pointer is 5 further on).
  struct Case {
    int corner;
    int logical;
  };
  // With 100 pixels of travel the scale is 1.27, and the results fit corner * 1.27 - 63 with the
  // fraction dropped: 99 gives 125.73, hence 62. Corner 100 would give 64 and is held at 63.
  for (const Case& c : {Case{0, -63}, Case{100, 63}, Case{99, 62}, Case{50, 0}})
    EXPECT_EQ(pad.scrnPos2LogicalPos(QPoint(c.corner + 5, c.corner + 5)), QPoint(c.logical, c.logical)) << c.corner;
  // translateToUIspace returns an offset from the centre, so half the travel is added to get the
  // puck's corner. 63 / 1.27 is 49.6, cut to 49, so the puck is placed from 1 to 99 and not from 0
  // to 100.
  EXPECT_EQ(pad.translateToUIspace(QPoint(-63, 63)) + QPoint(50, 50), QPoint(1, 99));
  for (int x : {-1, 0, 1})
    EXPECT_EQ(pad.translateToUIspace(QPoint(x, 0)).x() + 50, 50);
  EXPECT_EQ(pad.translateToUIspace(QPoint(31, 0)).x() + 50, 74);
  // Both directions drop fractions: 31 / 1.27 goes to offset 24, corner 74, and 74 * 1.27 - 63
  // comes back as 30.
  EXPECT_EQ(pad.scrnPos2LogicalPos(QPoint(74 + 5, 55)).x(), 30) << "not an exact inverse";
}

TEST(Surround, APuckAsLargeAsItsBackgroundTravelsOnePixel)
{
  CSurround pad;
  pad.setPixmapBgnd(square(20, Qt::darkGray));
  pad.setPixmapMain(square(24, Qt::white));
  // 20 - 24 would be negative; the travel is held at one pixel, which keeps the scale's divisor
  // above zero.
  EXPECT_EQ(pad.travel(), QSize(1, 1));
  EXPECT_FLOAT_EQ(pad.scaleX(), 127.0f);
  // The pointer lies well outside the 20-pixel pad, and the result must still stay within -63 to
  // 63.
  const QPoint p = pad.scrnPos2LogicalPos(QPoint(40, 40));
  EXPECT_TRUE(p.x() >= -63 && p.x() <= 63 && p.y() >= -63 && p.y() <= 63);
}

TEST(Surround, GhostCapacityOutsideItsRangeOrUnchangedIsIgnored)
{
  CSurround pad;
  for (int n : {0, 32, -1})
    pad.setGhosts(n);
  EXPECT_EQ(pad.ghosts(), 0);
  pad.setGhosts(5);
  EXPECT_EQ(pad.ghosts(), 5);
  pad.setGhosts(5);
  // ghosts() is the capacity, ghostCount() what the trail holds: setting a capacity adds no ghost.
  EXPECT_EQ(pad.ghostCount(), 0);
  WarningCatcher warnings;
  pad.setInterval(1000);
  EXPECT_EQ(pad.interval(), 1000);
  EXPECT_TRUE(warnings.saw("value > 0 && value < 1000"));
}

// Supplies the bound tests with pads of one size, a 65-pixel background and an 11-pixel puck,
// which gives 54 pixels of travel and a half puck of 5. The points in the drags below depend on
// these sizes.
class SurroundBound : public BoundWidgetTest {
protected:
  CSurround* pad(CSurround::surrKind kind, const char* address, int channel)
  {
    auto* w = new CSurround(&window, "pad");
    w->setSurroundKind(kind);
    w->setPixmapBgnd(square(65, Qt::darkGray));
    w->setPixmapMain(square(11, Qt::white));
    w->setNamedAddress(address);
    // Binding comes last, once the kind and the address that decide which two parameters the pad
    // uses are set.
    bind(w, channel);
    return w;
  }
  // A drag from the puck's centre to the point.
  void drag(CSurround* w, const QPoint& to)
  {
    const QPoint from = w->calcOrigin(0) + QPoint(5, 5);
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    // The press must land on the puck, or no drag starts. A failed ASSERT leaves only this helper;
    // the calling test runs on.
    ASSERT_TRUE(w->dragging());
    // A move has no button that caused it, hence NoButton, while the left one is listed as still
    // held down. sendEvent delivers it before the release that follows.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), w->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
    EXPECT_FALSE(w->dragging());
  }
};

TEST_F(SurroundBound, EffectPadWritesBothValuesAtCornersAndCentre)
{
  // An effect-kind pair on two neighbouring 0..255 parameters (the gate's key-in and key-aux).
  write(Elem::kInputGate, 2, 4, 63);
  write(Elem::kInputGate, 3, 4, 63);
  // The address names the x parameter only; y is the next index, here 3. The effect kind stores a
  // position plus 63, so the 63 written to both is the centre.
  CSurround* w = pad(CSurround::FxSurr, TestAddress::kGateKeyIn, 4);
  ASSERT_EQ(w->position(), QPoint(0, 0));
  struct Case {
    QPoint to;
    long x, y;
  };
  // Less the half puck of 5, point 1 is corner -4, held at 0, and stores 0; 64 is corner 59, held
  // at 54, and stores 126; 32 is corner 27, and 27 * 127 / 54 is 63.5, which stores 63.
  for (const Case& c : {Case{{1, 1}, 0, 0}, Case{{64, 64}, 126, 126}, Case{{32, 32}, 63, 63}}) {
    drag(w, c.to);
    EXPECT_EQ(value(Elem::kInputGate, 2, 4), c.x) << c.to.x();
    EXPECT_EQ(value(Elem::kInputGate, 3, 4), c.y) << c.to.x();
    // The puck follows the model through the event loop. The next drag starts at the puck, so it
    // has to arrive first.
    QTRY_COMPARE_WITH_TIMEOUT(w->position(), QPoint(int(c.x) - 63, int(c.y) - 63), 5000);
  }
}

TEST_F(SurroundBound, EffectParameterTenAndElevenOfAUnit)
{
  // An effect type whose tenth and eleventh parameters take the pad's whole range.
  write(Elem::kEffect, kEffectTypeParam, 0, 7);
  CSurround* w = pad(CSurround::FxSurr, "FEkEffect/kEffectParam10", 0);
  drag(w, QPoint(1, 1));
  EXPECT_EQ(value(Elem::kEffect, kParam10, 0), 0);
  EXPECT_EQ(value(Elem::kEffect, kParam10 + 1, 0), 0);
  QTRY_COMPARE_WITH_TIMEOUT(w->position(), QPoint(-63, -63), 5000);
  drag(w, QPoint(64, 64));
  EXPECT_EQ(value(Elem::kEffect, kParam10, 0), 126);
  EXPECT_EQ(value(Elem::kEffect, kParam10 + 1, 0), 126);
}

TEST_F(SurroundBound, InputChannelPadWritesFrontAsPositiveAndEmitsItsTextWhenShown)
{
  CSurround* w = pad(CSurround::InChSurr, "FEkInputSurround", 2);
  // Shown before the drag, because textualPositionChange is sent only while the pad is visible.
  window.show();
  QSignalSpy text(w, &CSurround::textualPositionChange);
  drag(w, QPoint(32, 0));
  EXPECT_EQ(value(Elem::kInputSurround, 5, 2), 0);
  // The input channel kind stores signed values around 0 without the offset of 63, and turns y
  // round: the top edge is logical -63 and is stored as 63.
  EXPECT_EQ(value(Elem::kInputSurround, 6, 2), 63);
  ASSERT_FALSE(text.isEmpty());
  EXPECT_EQ(text.last().at(0).toString(), "C F63");
}

TEST_F(SurroundBound, ModelChangesMoveThePuckAndSignalOnlyWhileVisible)
{
  CSurround* w = pad(CSurround::InChSurr, "FEkInputSurround", 2);
  QSignalSpy text(w, &CSurround::textualPositionChange);
  write(Elem::kInputSurround, 5, 2, -20);
  write(Elem::kInputSurround, 6, 2, 0);
  QTRY_COMPARE_WITH_TIMEOUT(w->position(), QPoint(-20, 0), 5000);
  // The position has already moved by now, so the empty spy means the change came without a
  // signal, not that it is still on its way.
  EXPECT_TRUE(text.isEmpty()) << "hidden";
  window.show();
  QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), 5000);
  EXPECT_EQ(text.last().at(0).toString(), "L20 C");
  EXPECT_EQ(value(Elem::kInputSurround, 5, 2), -20) << "showing writes nothing";
}

TEST_F(SurroundBound, PressesOutsideThePuckOrWithTheRightButtonStartNoDrag)
{
  CSurround* w = pad(CSurround::FxSurr, "FEkEffect/kEffectParam10", 0);
  const QPoint puck = w->calcOrigin(0);
  QTest::mousePress(w, Qt::RightButton, {}, puck + QPoint(5, 5));
  EXPECT_FALSE(w->dragging());
  QTest::mouseRelease(w, Qt::RightButton, {}, puck + QPoint(5, 5));
  // The model's value decides where the puck is, so the press takes the far side: a puck starting
  // at 30 or less ends by 40, clear of 64, and one starting beyond 30 is clear of 0.
  QTest::mousePress(w, Qt::LeftButton, {}, QPoint(puck.x() > 30 ? 0 : 64, 0));
  EXPECT_FALSE(w->dragging());
  QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(0, 0));
}

TEST_F(SurroundBound, CopyAndAForeignPasteApplyOnlyTheRecordsOfTheirIndex)
{
  write(Elem::kEffect, kParam10, 0, 10);
  write(Elem::kEffect, kParam10 + 1, 0, 20);
  CSurround* w = pad(CSurround::FxSurr, "FEkEffect/kEffectParam10", 0);
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    w->copyParameters(out, 0);
  }
  // Other values replace the copied ones, so 10 and 20 can come back only from the pasted records.
  write(Elem::kEffect, kParam10, 0, 30);
  write(Elem::kEffect, kParam10 + 1, 0, 40);
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    w->pasteParameters(in, 0);
  }
  EXPECT_EQ(value(Elem::kEffect, kParam10, 0), 10);
  EXPECT_EQ(value(Elem::kEffect, kParam10 + 1, 0), 20);

  // A paste whose first record belongs to another pad (indices 11 and 12) applies its second
  // record where it matches the y index only.
  auto* other = pad(CSurround::FxSurr, "FEkEffect/kEffectParam9", 0);
  QByteArray foreign;
  {
    QBuffer buffer(&foreign);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    // This pad's x and y are indices 24 and 25, while those of w are 25 and 26.
    other->copyParameters(out, 0);
  }
  const long before = value(Elem::kEffect, kParam10, 0);
  {
    QBuffer buffer(&foreign);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    w->pasteParameters(in, 0);
  }
  EXPECT_EQ(value(Elem::kEffect, kParam10, 0), before) << "the first record is for index 24";
}
