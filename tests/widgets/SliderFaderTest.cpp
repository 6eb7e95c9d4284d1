// The slider base and the fader: press counter and paging of bound and unbound sliders, the shared
// wheel offset, tracking; the fader's flip, its keys and wheel when flipped, the fader law through
// the server, its value texts by channel, paste of another parameter and the single text of a
// reload.
#include "Widgets/CFader.h"

#include "KernelLayer/proxies/ParamInfo.h"
#include "WidgetFixtures.h"
#include "proxies/ProxyFixtures.h"

#include <QBuffer>
#include <QDataStream>
#include <QSignalSpy>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// An unbound slider of the base's geometry, linear and unflipped.
class PlainSlider : public CSlider {
public:
  // The arguments give a range of 0 to 100, a page of 10 and a start value of 50. The paging and
  // wheel tests count from these, so changing one shifts the values they expect.
  PlainSlider() : CSlider(0, 100, 10, 50, Qt::Vertical, nullptr, "plain") { resize(20, 200); }
  int applyFlipedTransformation(int v) const override { return v; }
  int tableId() const override { return 0; }
};

QPixmap thumb()
{
  QPixmap p(20, 20);
  p.fill(Qt::gray);
  return p;
}

// A fader of 220 pixels with a 20-pixel thumb: 200 pixels of travel.
void shape(CFader& fader)
{
  fader.setThumbImage(thumb());
  fader.setGeometry(0, 0, 20, 220);
}

// A fader of that shape in a 40 x 240 window, bound at the address to the channel.
CFader* boundFader(ProxyFixture& f, QWidget& window, const char* name, const QString& address, int channel)
{
  // The address must be set before the channel is assigned, because the assignment is what
  // connects the fader. The channel goes to the window, which hands it on to its child. The window
  // is the fader's parent, yet callers delete the fader themselves; Qt then takes it off the
  // window's child list, so it is not deleted twice.
  window.resize(40, 240);
  auto* fader = new CFader(&window, name);
  shape(*fader);
  fader->setNamedAddress(address);
  f.s().assignServerChannel(&window, channel);
  return fader;
}

void press(QWidget& w, Qt::MouseButton button, QPoint at)
{
  // The event lives on the stack, which is fine because sendEvent delivers it before returning.
  // Nothing is queued, so the caller can check the widget's state on the next line.
  QMouseEvent e(QEvent::MouseButtonPress, at, w.mapToGlobal(at), button, button, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &e);
}
void release(QWidget& w, Qt::MouseButton button, QPoint at)
{
  // By Qt's convention the held buttons are those after the event, so a release passes NoButton
  // where the press passes the button itself.
  QMouseEvent e(QEvent::MouseButtonRelease, at, w.mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &e);
}
void move(QWidget& w, QPoint at)
{
  // A move has no button of its own, but the left one is reported as held; this is what makes it a
  // drag.
  QMouseEvent e(QEvent::MouseMove, at, w.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &e);
}
bool wheel(QWidget& w, int delta)
{
  const QPoint at(5, 5);
  // Only the angle delta is filled in, and the pixel delta stays null. One notch of a usual wheel
  // is 120.
  QWheelEvent e(at, w.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                false);
  // Qt creates events already accepted, so the flag is cleared first. The result is then true only
  // if a handler took the wheel.
  e.ignore();
  QCoreApplication::sendEvent(&w, &e);
  return e.isAccepted();
}
// The repeat timer's next expiry, delivered at once.
void fire(QTimer* timer)
{
  // QTimer emits its timeout only for an event carrying its own id, so the id is read from the
  // running timer. A single-shot timer stops itself before it emits.
  QTimerEvent e(timer->timerId());
  QCoreApplication::sendEvent(timer, &e);
}

// One string serves channels of several kinds: its entries are separated by semicolons, and the
// bound test expects channels 0, 43, 57, 60 and 67 each to connect with it.
const char* const kFaders =
    "FEkInputFader;08FEkBusFader;0CFEkAUXFader;08FEkMatrixFader;02FEkStereoFader;60FE#kRemote/kRemoteFader1";

}  // namespace

// The counter goes up with a left press and down with a release of either button. A right press
// leaves it at 0, so its release ends at 0 - 1 = -1, while the value stays at 50.
TEST(Slider, RightButtonPressDoesNothingButItsReleaseStillEnds)
{
  PlainSlider s;
  QSignalSpy begin(&s, &CSlider::alternativeDisplayBegin);
  QSignalSpy end(&s, &CSlider::alternativeDisplayEnd);
  QSignalSpy values(&s, &CSlider::valueChanged);
  press(s, Qt::RightButton, s.sliderRect().center());
  EXPECT_EQ(begin.count(), 0);
  EXPECT_EQ(values.count(), 0);
  EXPECT_EQ(s.count(), 0);
  release(s, Qt::RightButton, s.sliderRect().center());
  EXPECT_EQ(end.count(), 1);
  EXPECT_EQ(s.count(), -1);
  EXPECT_EQ(s.value(), 50);
}

TEST(Slider, UnboundSliderPagesAtOnceAfter300AndEvery100Milliseconds)
{
  PlainSlider s;
  // A point 20 pixels under the thumb lies on the bare track, so the press pages instead of
  // dragging. Greater y means a greater value on an unflipped slider, hence TimingUp and 50 + 10 =
  // 60.
  const QPoint below(10, s.sliderRect().bottom() + 20);
  QSignalSpy values(&s, &CSlider::valueChanged);
  press(s, Qt::LeftButton, below);
  EXPECT_EQ(s.state(), CSlider::TimingUp);
  EXPECT_EQ(s.value(), 60) << "one page at once";
  EXPECT_EQ(s.count(), 1);
  QTimer* timer = s.findChild<QTimer*>();
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_TRUE(timer->isSingleShot());
  EXPECT_EQ(timer->interval(), CSlider::kFirstRepeatMs);
  // Expiries are delivered by hand and the event loop does not run in between, so the real timer
  // cannot add a page. The first expiry turns the single shot into a repeating timer; the next two
  // page from 60 to 70 and 80.
  fire(timer);
  EXPECT_EQ(s.value(), 60) << "the first expiry only arms the repeat";
  EXPECT_FALSE(timer->isSingleShot());
  EXPECT_EQ(timer->interval(), CSlider::kRepeatMs);
  fire(timer);
  fire(timer);
  EXPECT_EQ(s.value(), 80);
  release(s, Qt::LeftButton, below);
  EXPECT_FALSE(timer->isActive());
  EXPECT_EQ(s.state(), CSlider::Idle);
  EXPECT_EQ(s.count(), 0);

  // The thumb has moved down with the value of 80, which leaves track above it. The assertion
  // makes sure the point is still inside the slider. One page up gives 80 - 10 = 70.
  const QPoint above(10, s.sliderRect().top() - 5);
  ASSERT_GT(above.y(), 0);
  press(s, Qt::LeftButton, above);
  EXPECT_EQ(s.state(), CSlider::TimingDown);
  EXPECT_EQ(s.value(), 70);
  release(s, Qt::LeftButton, above);
}

TEST(Slider, SharedWheelOffsetAndTrackingOff)
{
  // The wheel offset is shared by all sliders, so what an earlier test left in it could change the
  // first step here.
  CSlider::resetWheelOffset();
  PlainSlider s;
  s.setSteps(1, 10);
  // The larger step, 10, counts: 400 / 120 is cut to 3, and wheel up lowers the value, so 50
  // becomes 47 and then 44.
  EXPECT_TRUE(wheel(s, 40));
  EXPECT_EQ(s.value(), 47) << "40 x 10 / 120 gives -3";
  EXPECT_TRUE(wheel(s, 40));
  EXPECT_EQ(s.value(), 44);
  s.setSteps(1, 1);
  EXPECT_FALSE(wheel(s, 60)) << "60 x 1 / 120 is 0 in integers: nothing, the event is not accepted";
  // The second half notch shows that halves do not add up to a step: 60 and 60 still leave 44.
  EXPECT_FALSE(wheel(s, 60));
  EXPECT_EQ(s.value(), 44);
  EXPECT_TRUE(wheel(s, -120));
  EXPECT_EQ(s.value(), 45) << "down the wheel raises the value";

  s.setTracking(false);
  QSignalSpy moved(&s, &CSlider::sliderMoved);
  const int start = s.value();
  const QPoint grab = s.sliderRect().center();
  press(s, Qt::LeftButton, grab);
  // While dragging, sliderMoved alone carries the new value; value() takes it over at the release,
  // so it must equal the signal's last argument.
  move(s, grab + QPoint(0, 60));
  EXPECT_GE(moved.count(), 1);
  EXPECT_EQ(s.value(), start) << "no value while dragging without tracking";
  release(s, Qt::LeftButton, grab + QPoint(0, 60));
  EXPECT_EQ(s.value(), moved.last().at(0).toInt());
  EXPECT_NE(s.value(), start);
}

// A negative tick interval is kept as 0, and a vertical slider can shrink no further than the
// length of its thumb.
TEST(Slider, TickIntervalAndSizeHints)
{
  PlainSlider s;
  s.setTickInterval(-5);
  EXPECT_EQ(s.tickInterval(), 0);
  EXPECT_EQ(s.minimumSizeHint().height(), s.getSlideLength());
}

// The expected values follow min + max - value: 0 + 1023 - 100 = 923, and -960 + 0 + 100 = -860.
// Applying it twice gives the first value back, so one method converts in both directions.
TEST(Fader, FlipTableIsItsOwnInverse)
{
  struct Case {
    int min, max, parameter, slider;
  };
  // clang-format off
  const Case cases[] = {
      {0, 1023, 1023, 0},  {0, 1023, 0, 1023},    {0, 1023, 100, 923},
      {-960, 0, 0, -960},  {-960, 0, -960, 0},    {-960, 0, -100, -860},
      {-100, 100, 100, -100}, {-100, 100, -30, 30}, {-100, 100, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    CFader fader;
    fader.setRange(c.min, c.max);
    EXPECT_EQ(fader.applyFlipedTransformation(c.parameter), c.parameter) << "not flipped";
    fader.setFlipValues(true);
    EXPECT_EQ(fader.applyFlipedTransformation(c.parameter), c.slider) << c.min << ".." << c.max << " " << c.parameter;
    EXPECT_EQ(fader.applyFlipedTransformation(c.slider), c.parameter);
  }
}

TEST(Fader, FlippedFaderStepsUpwards)
{
  CSlider::resetWheelOffset();
  CFader fader;
  shape(fader);
  fader.setRange(0, 1023);
  fader.setFlipValues(true);
  // setValue takes the slider's side of the flip, so parameter 500 is stored as 1023 - 500 = 523.
  // The lambda below converts back, letting the checks speak of the parameter.
  fader.setValue(fader.applyFlipedTransformation(500));
  auto parameter = [&] { return fader.applyFlipedTransformation(fader.value()); };
  int top = fader.sliderStart();
  QTest::keyClick(&fader, Qt::Key_Up);
  EXPECT_EQ(parameter(), 501);
  // One step is about 0.2 of a pixel (200 / 1023), so the thumb may stay where it is. The steps of
  // 10 below move it about 2 pixels, and there the check is strict.
  EXPECT_LE(fader.sliderStart(), top);
  top = fader.sliderStart();
  QTest::keyClick(&fader, Qt::Key_PageUp);
  EXPECT_EQ(parameter(), 511);
  EXPECT_LT(fader.sliderStart(), top);
  top = fader.sliderStart();
  EXPECT_TRUE(wheel(fader, 120));
  EXPECT_EQ(parameter(), 521) << "the larger of the two steps";
  EXPECT_LT(fader.sliderStart(), top);

  // Without a server the fader is linear; a thumb as long as the fader leaves no travel.
  EXPECT_EQ(fader.available(), 200);
  // A height of 10 less a thumb of 20 would be negative, but the travel stops at 0. Both
  // conversions must then cope with an empty span instead of dividing by it.
  fader.resize(20, 10);
  EXPECT_EQ(fader.available(), 0);
  EXPECT_EQ(fader.positionFromValue(300), 0);
  EXPECT_EQ(fader.valueFromPosition(50), 0) << "the minimum for a span of none";
}

TEST(Fader, BoundFaderFollowsTheServerAndAnnouncesByChannel)
{
  ProxyFixture f;
  struct Case {
    int channel;
    bool decimal;
  };
  for (const Case c : {Case{60, true}, Case{67, true}, Case{57, false}, Case{43, false}, Case{0, false}}) {
    SCOPED_TRACE(c.channel);
    QWidget window;
    window.resize(40, 240);
    auto* fader = new CFader(&window, "level");
    shape(*fader);
    fader->setNamedAddress(QString::fromLatin1(kFaders));
    // The spy is set up before the channel is assigned, since connecting already announces the
    // first text.
    QSignalSpy texts(fader, &CFader::textualValueChange);
    f.s().assignServerChannel(&window, c.channel);
    ASSERT_TRUE(fader->connected());
    EXPECT_EQ(fader->mem_absCh(), c.channel);
    const int element = fader->elementNumber();
    const long p = f.s().getIndParam(quint32(element), quint32(fader->mem_index()), fader->mem_channel(), 0);
    EXPECT_EQ(fader->minValue(),
              f.s().getIndParamMin(quint32(element), quint32(fader->mem_index()), fader->mem_channel()));
    EXPECT_EQ(fader->maxValue(),
              f.s().getIndParamMax(quint32(element), quint32(fader->mem_index()), fader->mem_channel()));
    EXPECT_EQ(fader->value(), p);
    ASSERT_GE(texts.count(), 1);
    QString expected = QString::number(p);
    // Channels 60 and 67 show the bare number. For the others the server supplies the expected
    // text, so the test follows its tables and holds no copy of them.
    if (!c.decimal) {
      QPixmap picture;
      f.s().getDisplayStringForValue(c.channel, 5, expected, picture, int(p), 0);
    }
    EXPECT_EQ(texts.last().at(0).toString(), expected);

    // Refreshing an equal value still announces its text once.
    texts.clear();
    fader->reloadMemoryAPIValues();
    EXPECT_EQ(texts.count(), 1);
    delete fader;
  }
}

TEST(Fader, FaderLawThroughTheServerAndPasteOfAnotherParameter)
{
  ProxyFixture f;
  QWidget window;
  auto* fader = boundFader(f, window, "input", QStringLiteral("FEkInputFader"), 3);
  ASSERT_TRUE(fader->connected());
  ASSERT_EQ(fader->minValue(), 0);
  ASSERT_EQ(fader->maxValue(), 1023);
  fader->setValue(823);
  EXPECT_EQ(f.s().getIndParam(kElInputFader, 0, 3, 0), 823) << "a user's move is written to the server";
  // 823 (0 dB) sits at the linear position 828 of the input faders' law.
  TRangeControl linear(0, 1023, 1, 10, 0);
  // The unflipped linear control serves as a ruler: 828 lies at about 161.9 of the 200 pixels,
  // whereas 823 on a straight line would lie at about 160.9. That one pixel tells the law from a
  // linear fader.
  EXPECT_EQ(fader->sliderStart(), linear.positionFromValue(828, fader->available()));
  EXPECT_EQ(fader->positionFromValue(823), linear.positionFromValue(828, fader->available()));

  // A pasted record of another parameter changes and writes nothing.
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    CFader other;
    other.setNamedAddress(QStringLiteral("FEkInputChannelOn"));
    f.s().assignServerChannel(&other, 3);
    ASSERT_TRUE(other.connected());
    // Declared last, the writer is destroyed first, before the stream and buffer it uses. The
    // block closes all of them before the bytes are read back.
    TParamInfoWriter record(other, 0, &out, -1);
  }
  // The traffic from binding and from setValue has to be finished before the transport is cleared,
  // or it would be counted against the paste. The second settle gives a wrongly queued write time
  // to show up.
  EXPECT_TRUE(f.settle());
  f.transport->clear();
  QDataStream in(bytes);
  fader->pasteParameters(in, 0);
  EXPECT_EQ(fader->value(), 823);
  EXPECT_TRUE(f.settle());
  EXPECT_EQ(f.transport->count(), 0);
  delete fader;
}

TEST(Fader, BoundFaderPressBesideTheThumbNeitherPagesNorSnapsBack)
{
  ProxyFixture f;
  QWidget window;
  auto* fader = boundFader(f, window, "input", QStringLiteral("FEkInputFader"), 2);
  ASSERT_TRUE(fader->connected());
  fader->setValue(500);
  QSignalSpy begin(fader, &CSlider::alternativeDisplayBegin);
  QSignalSpy texts(fader, &CFader::textualValueChange);
  // With the thumb near the middle, 30 pixels under it is still on the track, which the assertion
  // confirms. An unbound slider would page at this point.
  const QPoint below(10, fader->sliderRect().bottom() + 30);
  ASSERT_LT(below.y(), fader->height());
  press(*fader, Qt::LeftButton, below);
  EXPECT_EQ(begin.count(), 1);
  EXPECT_EQ(texts.count(), 1) << "the press re-announces the value";
  EXPECT_EQ(fader->value(), 500);
  EXPECT_EQ(fader->state(), CSlider::Idle);
  // No timer exists at all, so paging was not even prepared for the bound fader.
  EXPECT_EQ(fader->findChild<QTimer*>(), nullptr);
  release(*fader, Qt::LeftButton, below);

  // Dragged far outside, a bound fader follows the pointer (clamped at the end) instead of snapping back.
  const QPoint grab = fader->sliderRect().center();
  press(*fader, Qt::LeftButton, grab);
  ASSERT_EQ(fader->state(), CSlider::Dragging);
  // The pointer is far off in both directions. The thumb stops at the end of its travel, 200,
  // which is the maximum of 1023 on an unflipped fader, and the release leaves that value on the
  // server too.
  move(*fader, QPoint(500, 5000));
  EXPECT_EQ(fader->sliderStart(), fader->available());
  release(*fader, Qt::LeftButton, QPoint(500, 5000));
  EXPECT_EQ(fader->value(), 1023);
  EXPECT_EQ(f.s().getIndParam(kElInputFader, 0, 2, 0), 1023);
  delete fader;
}
