// The animated toggle: the switch regions, the state animation that writes once at its end, the
// click toggles, the push button with its out states, the press animation of Simple2, a second
// image category, and lists that leave no frame to show.
#include "Widgets/CToggleControl.h"

#include "BoundWidgetFixtures.h"
#include "memAPI2/MemElementNumbers.h"

#include <QSignalSpy>
#include <QTest>

using namespace TestAddress;

namespace {

// count frames from the gallery's state pictures (all 40 x 20).
QString frames(int count)
{
  QStringList list;
  // The index wraps at 8, so a ninth frame would repeat GalleryState0.png.
  for (int i = 0; i < count; ++i)
    list << QString("GalleryState%1.png").arg(i % 8);
  return list.join(';');
}

}  // namespace

TEST(ToggleControl, RegionsOfHorizontalAndVerticalSwitches)
{
  CToggleControl t;
  t.setImageList(frames(5));
  ASSERT_EQ(t.size(), QSize(40, 20));
  struct Case {
    CToggleControl::operMode mode;
    QPoint point;
    int region;
  };
  // Five frames cut the 40 pixels into regions 8 wide: x 7 is in 0, x 8 in 1. Vertically they are
  // 4 high and counted from the bottom, so y 0 is region 4 and y 10 gives 4 - 10 / 4 = 2. Points
  // outside clamp to the nearest end.
  const Case cases[] = {
      {CToggleControl::HorizontalSwitch, {0, 5}, 0},  {CToggleControl::HorizontalSwitch, {7, 5}, 0},
      {CToggleControl::HorizontalSwitch, {8, 5}, 1},  {CToggleControl::HorizontalSwitch, {39, 5}, 4},
      {CToggleControl::HorizontalSwitch, {90, 5}, 4}, {CToggleControl::HorizontalSwitch, {-3, 5}, 0},
      {CToggleControl::VerticalSwitch, {5, 0}, 4},    {CToggleControl::VerticalSwitch, {5, 19}, 0},
      {CToggleControl::VerticalSwitch, {5, -2}, 4},   {CToggleControl::VerticalSwitch, {5, 10}, 2},
  };
  for (const Case& c : cases) {
    t.setOperation(c.mode);
    EXPECT_EQ(t.clickedRegion(c.point), c.region) << c.mode << " " << c.point.x() << "," << c.point.y();
  }
}

TEST(ToggleControl, AFreshControlHasNoDefaultToResetToAndUnscaledContents)
{
  CToggleControl t;
  EXPECT_EQ(t.numDefaultKind(), 0);
  EXPECT_EQ(t.property("numDefaultKind").toInt(), 0);
  EXPECT_FALSE(t.hasScaledContents());
}

TEST(ToggleControl, NoCategoryOrTooFewFramesLeaveNothingToShowAndDivideByNothing)
{
  CToggleControl t;
  // Zero categories must give 0 frames per category, not a division by zero.
  t.setnImageCategories(0);
  t.setImageList(frames(2));
  EXPECT_EQ(t.framesPerCategory(), 0);
  EXPECT_EQ(t.clickedRegion(QPoint(3, 3)), 0);
  t.setState(true);
  EXPECT_TRUE(t.shownPixmap().isNull());
  // Two frames over three categories is 2 / 3 = 0 in whole numbers, so this case too has nothing
  // to show or run.
  t.setnImageCategories(3);
  t.setCurrentImage(0);
  EXPECT_EQ(t.framesPerCategory(), 0);
  t.setOperation(CToggleControl::Simple);
  QTest::mouseClick(&t, Qt::LeftButton);
  EXPECT_FALSE(t.animationRunning()) << "no frame to run through";
}

// Fixture for a toggle bound to channel 3 of the model. The tests write the model value first and
// then call make(), so the toggle starts from that value; on() reads the model, not the toggle,
// and so shows what was really written.
class ToggleBound : public BoundWidgetTest {
protected:
  // A frame delay of 1 keeps the animations short. Mode, pictures and address are in place before
  // bind(), and the toggle is a child of window, which deletes it.
  CToggleControl* make(CToggleControl::operMode mode, int frameCount, const char* address = kChannelOn)
  {
    auto* t = new CToggleControl(&window, "toggle");
    t->setOperation(mode);
    t->setFrameDelay(1);
    t->setImageList(frames(frameCount));
    t->setNamedAddress(address);
    bind(t, 3);
    return t;
  }
  long on() { return value(Elem::kInputChannelOn, 0, 3); }
};

TEST_F(ToggleBound, FiveFrameSwitchAnimatesFromTheRightFifthAndWritesOnce)
{
  write(Elem::kInputChannelOn, 0, 3, 0);
  CToggleControl* t = make(CToggleControl::HorizontalSwitch, 5);
  ASSERT_FALSE(t->getState());
  // Counts the stateChanged signals, while on() checks the model itself.
  int writes = 0;
  QObject::connect(t, &CToggleControl::stateChanged, [&](bool) { ++writes; });

  // The left fifth while off: nothing starts.
  QTest::mousePress(t, Qt::LeftButton, {}, QPoint(2, 10));
  QTest::mouseRelease(t, Qt::LeftButton, {}, QPoint(2, 10));
  EXPECT_FALSE(t->animationRunning());
  EXPECT_EQ(on(), 0);

  QList<int> seen;
  // 36 / 8 is region 4, the on end, so the toggle has somewhere to run to from off.
  QTest::mousePress(t, Qt::LeftButton, {}, QPoint(36, 10));
  QTest::mouseRelease(t, Qt::LeftButton, {}, QPoint(36, 10));
  EXPECT_TRUE(t->animationRunning());
  EXPECT_EQ(on(), 0) << "nothing is written until the end frame";
  // Each qWait(0) delivers pending events so that the animation can advance. The cap on recorded
  // changes ends the loop if the frames keep cycling, and the timed wait after it then decides.
  while (t->animationRunning()) {
    QTest::qWait(0);
    if (seen.isEmpty() || seen.last() != t->currentFrame())
      seen << t->currentFrame();
    if (seen.size() > 10)
      break;
  }
  QTRY_VERIFY_WITH_TIMEOUT(!t->animationRunning(), 5000);
  EXPECT_TRUE(t->getState());
  EXPECT_EQ(on(), 1);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(t->currentFrame(), 4);
  // Copies of a pixmap share its cache key, so equal keys mean that this very frame is shown, not
  // one that looks alike.
  EXPECT_EQ(t->shownPixmap().cacheKey(), t->frames()[4].cacheKey());
}

TEST_F(ToggleBound, DraggingShowsTheFrameUnderThePointerAndSetsTheStateAtEitherEnd)
{
  write(Elem::kInputChannelOn, 0, 3, 0);
  CToggleControl* t = make(CToggleControl::HorizontalSwitch, 5);
  QTest::mousePress(t, Qt::LeftButton, {}, QPoint(2, 10));
  // Built by hand so that the event carries the left button as held; no button causes a move,
  // hence NoButton. x 20 falls in region 20 / 8 = 2.
  QMouseEvent move(QEvent::MouseMove, QPointF(20, 10), t->mapToGlobal(QPointF(20, 10)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(t, &move);
  EXPECT_EQ(t->currentFrame(), 2);
  EXPECT_EQ(t->shownPixmap().cacheKey(), t->frames()[2].cacheKey());
  EXPECT_EQ(on(), 0);
  // 39 / 8 = 4 is the on end of the five regions.
  QMouseEvent end(QEvent::MouseMove, QPointF(39, 10), t->mapToGlobal(QPointF(39, 10)), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
  QCoreApplication::sendEvent(t, &end);
  EXPECT_TRUE(t->getState());
  EXPECT_EQ(on(), 1) << "written as soon as the end region is reached";
  QTest::mouseRelease(t, Qt::LeftButton, {}, QPoint(39, 10));
  EXPECT_FALSE(t->animationRunning()) << "released on the end that matches the state";
}

TEST_F(ToggleBound, SimpleShowsTheTrackingPictureThenAnimatesToTheOtherEnd)
{
  write(Elem::kInputChannelOn, 0, 3, 1);
  CToggleControl* t = make(CToggleControl::Simple, 2);
  QString name = "GalleryMute_tracking.png";
  t->setTrackingState(NS_Utilities::loadPixmap(name));
  ASSERT_TRUE(t->getState());
  QSignalSpy pushed(t, &CToggleControl::pushed);
  QTest::mousePress(t, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(t->shownPixmap().cacheKey(), t->trackingState().cacheKey());
  EXPECT_EQ(t->size(), QSize(40, 20)) << "the tracking picture keeps the size";
  EXPECT_EQ(pushed.count(), 1);
  QTest::mouseRelease(t, Qt::LeftButton, {}, QPoint(5, 5));
  // The state flips when the animation started by the release ends, so it has to be waited for.
  QTRY_VERIFY_WITH_TIMEOUT(!t->getState(), 5000);
  EXPECT_EQ(on(), 0);
  EXPECT_EQ(t->shownPixmap().cacheKey(), t->frames()[0].cacheKey());

  // A right click is not the control's.
  QTest::mouseClick(t, Qt::RightButton);
  EXPECT_EQ(pushed.count(), 1);
}

TEST_F(ToggleBound, PushWithButtonStateIsOnWhileHeld)
{
  write(Elem::kInputChannelOn, 0, 3, 0);
  CToggleControl* t = make(CToggleControl::Push, 2);
  QSignalSpy pushed(t, &CToggleControl::pushed);
  QSignalSpy changed(t, &CToggleControl::stateChanged);
  QTest::mousePress(t, Qt::LeftButton, {}, QPoint(5, 5));
  // The model follows the button both ways, 1 on the press and 0 on the release, with no wait in
  // between.
  EXPECT_EQ(on(), 1);
  QTest::mouseRelease(t, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(on(), 0);
  EXPECT_EQ(pushed.count(), 1);
  QTest::mousePress(t, Qt::LeftButton, {}, QPoint(5, 5));
  // x 80 is outside the 40-pixel width, so this release does not count as a push.
  QTest::mouseRelease(t, Qt::LeftButton, {}, QPoint(80, 5));
  EXPECT_EQ(pushed.count(), 1) << "released outside";
  // stateChanged stays silent even though the first press took the model from 0 to 1 and back.
  EXPECT_EQ(changed.count(), 0);
}

TEST_F(ToggleBound, PushWithOutStatesCyclesTheCounter)
{
  write(Elem::kInputInsert, kInsertLocParam, 3, 0);
  CToggleControl* t = make(CToggleControl::Push, 2, kInsertLoc);
  t->setMemLinkMode(CToggleControl::OutState);
  t->setOutStateNum(3);
  // Mode and state count are set after make() has bound the toggle, so the value is fetched again
  // under them.
  t->reloadMemoryAPIValues();
  QList<long> written;
  for (int i = 0; i < 4; ++i) {
    QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(5, 5));
    written << value(Elem::kInputInsert, kInsertLocParam, 3);
  }
  // Each click steps from n to (n + 1) % 3, so a start at 0 gives 1, 2, 0, 1. The extra
  // parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(written, (QList<long>{1, 2, 0, 1}));
  EXPECT_FALSE(t->getState()) << "the picture follows only the press";

  // An update of 5 gives out state 2 and writes nothing; a default writes the clamped value.
  write(Elem::kInputInsert, kInsertLocParam, 3, 5);
  EXPECT_EQ(t->currentOutState(), 2);
  EXPECT_EQ(value(Elem::kInputInsert, kInsertLocParam, 3), 5);
  t->reset2defaults(0);
  EXPECT_EQ(value(Elem::kInputInsert, kInsertLocParam, 3), 0);
}

TEST_F(ToggleBound, Simple2HoldsItsTrackingFrameWritesOneAndFollowsTheValueBack)
{
  write(Elem::kInputChannelOn, 0, 3, 0);
  CToggleControl* t = make(CToggleControl::Simple2, 5);
  // Index 2 is the frame on which the press animation stops and holds.
  t->setTrackingStateIndex(2);
  QSignalSpy changed(t, &CToggleControl::stateChanged);
  QTest::mousePress(t, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(t->pressAnimationRunning());
  QTRY_VERIFY_WITH_TIMEOUT(!t->pressAnimationRunning(), 5000);
  EXPECT_EQ(on(), 1) << "the held frame writes 1";
  // The control changes its state only when the value comes back through the model; then it
  // shows its on picture.
  QTRY_VERIFY_WITH_TIMEOUT(t->getState(), 5000);
  EXPECT_EQ(t->currentFrame(), 4);
  EXPECT_EQ(changed.count(), 1);
  QTest::mouseRelease(t, Qt::LeftButton, {}, QPoint(5, 5));
  // Waits for both, since the end of the animation and the return of the state to off are separate
  // events.
  QTRY_VERIFY_WITH_TIMEOUT(!t->animationRunning() && !t->getState(), 5000);
  EXPECT_EQ(on(), 0);
  EXPECT_EQ(t->currentFrame(), 0);
}

TEST_F(ToggleBound, ASecondCategoryTakesEveryPictureFromTheSecondHalf)
{
  write(Elem::kInputChannelOn, 0, 3, 0);
  CToggleControl* t = make(CToggleControl::HorizontalSwitch, 6);
  t->setnImageCategories(2);
  t->setCurrentImage(1);
  // 6 / 2 = 3 frames each: category 1 owns frames 3 to 5, with off at 3, the middle at 4 and on at
  // 5.
  EXPECT_EQ(t->framesPerCategory(), 3);
  EXPECT_EQ(t->shownPixmap().cacheKey(), t->frames()[3].cacheKey());
  write(Elem::kInputChannelOn, 0, 3, 1);
  EXPECT_EQ(t->shownPixmap().cacheKey(), t->frames()[5].cacheKey());
  EXPECT_EQ(on(), 1) << "an update writes nothing back";
  // With three regions over 40 pixels, x 20 is in the middle one, 20 * 3 / 40 = 1, which is frame
  // 3 + 1 = 4.
  QTest::mousePress(t, Qt::LeftButton, {}, QPoint(20, 10));
  QMouseEvent move(QEvent::MouseMove, QPointF(20, 10), t->mapToGlobal(QPointF(20, 10)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(t, &move);
  EXPECT_EQ(t->shownPixmap().cacheKey(), t->frames()[4].cacheKey());
  QTest::mouseRelease(t, Qt::LeftButton, {}, QPoint(20, 10));
  QTRY_VERIFY_WITH_TIMEOUT(!t->animationRunning(), 5000);
  EXPECT_FALSE(t->getState()) << "from the middle towards the other state";
  EXPECT_EQ(t->shownPixmap().cacheKey(), t->frames()[3].cacheKey());
}

TEST_F(ToggleBound, SetStateWithTheCurrentValueDoesNothing)
{
  write(Elem::kInputChannelOn, 0, 3, 1);
  CToggleControl* t = make(CToggleControl::Simple, 2);
  QSignalSpy changed(t, &CToggleControl::stateChanged);
  write(Elem::kInputChannelOn, 0, 3, 0);
  EXPECT_EQ(changed.count(), 1);
  // The state is already off after the write, so setting it again must not signal a second time.
  t->setState(false);
  EXPECT_EQ(changed.count(), 1);
}
