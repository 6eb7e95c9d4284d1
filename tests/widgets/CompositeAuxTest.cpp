// The composite aux strip: bar layout, the addresses of the bars and their switches, level and
// pixels, presses on a bar and in its switch zone, the thumb of each send state, copy and paste per
// bar, and the replacement of the bars.
#include "Widgets/CAuxChild.h"
#include "Widgets/CCompositeAux.h"
#include "support/SendMouse.h"

#include "KernelLayer/proxies/ParamInfo.h"
#include "KernelLayer/proxies/SimpleNotifier.h"
#include "WidgetFixtures.h"
#include "proxies/ProxyFixtures.h"

#include <QBuffer>
#include <QDataStream>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// One flat colour makes a picture recognisable from a single pixel. Its 60 x 4 size becomes the
// size of a bar, so every conversion between position and level below rests on that width.
QPixmap thumb(const QColor& colour, int width = 60)
{
  QPixmap p(width, 4);
  p.fill(colour);
  return p;
}

// The thumb colours by state: off post, off pre, on post, on pre.
const QColor kStateColours[4] = {QColor(10, 20, 30), QColor(40, 50, 60), QColor(200, 100, 0), QColor(0, 100, 200)};

// A strip of four sends from childIndexStart, bound on a channel, inside a window.
class CompositeAuxTest : public ::testing::Test {
protected:
  static constexpr int kChannel = 2;

  // The window owns the strip. Nothing is bound yet: each test calls assignServerChannel itself,
  // and may write to the model before that.
  CCompositeAux* makeStrip(int start = 1, int bars = 4)
  {
    auto* strip = new CCompositeAux(&window, "aux");
    strip->setGeometry(0, 0, 80, 40);
    strip->setOffPostFader(thumb(kStateColours[0]));
    strip->setOffPreFader(thumb(kStateColours[1]));
    strip->setThumbImage(thumb(kStateColours[2]));
    strip->setOnPreFader(thumb(kStateColours[3]));
    // The count is set once per strip, because a second call reports a warning and replaces the
    // bars.
    strip->setNumChildren(bars);
    strip->setHeaderSpace(1);
    strip->setSeparation(7);
    strip->setChildIndexStart(start);
    // %1 becomes the number of the send, childIndexStart plus the bar's index: with a start of 5
    // the first bar gets kAUX5On for its switch and kAUX5Level for itself.
    strip->setAltNamedAddress(QStringLiteral("FEkInputAUX/kAUX%1On"));
    strip->setNamedAddress(QStringLiteral("FEkInputAUX/kAUX%1Level"));
    return strip;
  }
  // Parameters of send n of element 34.
  static int onParam(int n) { return 3 * (n - 1); }
  // A send takes three parameters in a row, on, pre and level: send 2 has 3, 4 and 5.
  static int preParam(int n) { return 3 * (n - 1) + 1; }
  static int levelParam(int n) { return 3 * (n - 1) + 2; }
  void write(int param, long v)
  {
    // The server holds the new value when this returns, but a bound widget shows it only after
    // events have run, hence the pumpUntil calls in the tests.
    f.s().setIndParam(kElInputAUX, param, kChannel, v, TServerValues::dirtyAllFlags(), kPostToDevice);
  }
  long read(int param) { return f.s().getIndParam(kElInputAUX, param, kChannel, 0); }

  // The fixture comes before the window so that the window, and the strip it owns, is destroyed
  // first, while the server still exists.
  ProxyFixture f;
  QWidget window;
};

}  // namespace

TEST_F(CompositeAuxTest, BarsLieInGroupsOfFourBelowTheHeader)
{
  WarningCatcher warnings;
  CCompositeAux* strip = makeStrip(1, 5);
  // The header of 1 and steps of 7 give 1, 8, 15 and 22. The fifth bar opens a new group and lies
  // 3 px further down than a plain step: 22 + 7 + 3 = 32.
  const int expectedY[5] = {1, 8, 15, 22, 32};
  ASSERT_EQ(strip->bars().size(), 5);
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(strip->bars()[k]->getRect(), QRect(10, expectedY[k], 60, 4)) << k;
  // A null thumb gives the bars no size.
  strip->setThumbImage(QPixmap());
  EXPECT_EQ(strip->bars()[0]->getRect().size(), QSize(0, 0));
}

TEST_F(CompositeAuxTest, BarsAndSwitchesAreBoundToTheirSends)
{
  CCompositeAux* strip = makeStrip(5);
  f.s().assignServerChannel(&window, kChannel);
  EXPECT_EQ(strip->mem_absCh(), -2) << "the strip's own address binds nothing";
  EXPECT_FALSE(strip->isHidden());
  const QList<CAuxChild*> bars = strip->bars();
  ASSERT_EQ(bars.size(), 4);
  for (int k = 0; k < 4; ++k) {
    const int send = 5 + k;
    CAuxChild* bar = bars[k];
    EXPECT_EQ(bar->namedAddress(), QStringLiteral("FEkInputAUX/kAUX%1Level").arg(send));
    EXPECT_TRUE(bar->connected());
    EXPECT_EQ(bar->mem_element(), kElInputAUX);
    // The second bar here is send 6, whose level is parameter 3 x 5 + 2 = 17 and whose switch is
    // parameter 15.
    EXPECT_EQ(bar->mem_index(), levelParam(send));
    EXPECT_EQ(bar->mem_channel(), kChannel);
    EXPECT_EQ(bar->maxValue(), f.s().getIndParamMax(kElInputAUX, levelParam(send), kChannel));
    CSimpleNotifier* on = bar->AuxOnProxy();
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on->namedAddress(), QStringLiteral("FEkInputAUX/kAUX%1On").arg(send));
    EXPECT_EQ(on->mem_index(), onParam(send));
    EXPECT_EQ(on->mem_channel(), kChannel);
    EXPECT_EQ(on->numDefaultKind(), 0);
    EXPECT_EQ(bar->numDefaultKind(), 2);
  }
  // A level of the model reaches its bar.
  write(levelParam(6), 700);
  // Send 6 is bar 1 of a strip that starts at 5. The other bars are not looked at.
  EXPECT_TRUE(pumpUntil([&] { return bars[1]->value() == 700; }));
}

TEST_F(CompositeAuxTest, PressOnABarSetsTheLevelAndShowsItsText)
{
  CCompositeAux* strip = makeStrip();
  f.s().assignServerChannel(&window, kChannel);
  CAuxChild* bar = strip->bars()[0];
  // The levels worked out below hold only for the range 0..1023, so the test stops here if the
  // model has another.
  ASSERT_EQ(bar->minValue(), 0);
  ASSERT_EQ(bar->maxValue(), 1023);
  QSignalSpy begin(strip, &CCompositeAux::alternativeDisplayBegin);
  QSignalSpy end(strip, &CCompositeAux::alternativeDisplayEnd);
  QSignalSpy texts(strip, &CCompositeAux::textualValueChange);
  // 15 px into a 60 px thumb: 15 / 60 x 1023 = 255.75.
  sendMouse(*strip, QEvent::MouseButtonPress, QPoint(10 + 15, 2));
  // The fraction is cut off, not rounded. The model has the value as well, before the release and
  // without any events being pumped.
  EXPECT_EQ(bar->value(), 255);
  EXPECT_EQ(read(levelParam(1)), 255);
  EXPECT_EQ(begin.count(), 1);
  EXPECT_FALSE(texts.isEmpty());
  sendMouse(*strip, QEvent::MouseMove, QPoint(10 + 30, 2));
  // Half the thumb: 30 / 60 x 1023 = 511.5, cut to 511.
  EXPECT_EQ(bar->value(), 511);
  // The release sets the level too, and the bar keeps the drag although the pointer is now outside
  // the 80 px strip. Unlimited, 200 px would give 3410.
  sendMouse(*strip, QEvent::MouseButtonRelease, QPoint(10 + 200, 2));
  EXPECT_EQ(bar->value(), 1023) << "kept to the maximum";
  EXPECT_EQ(end.count(), 1);
  EXPECT_EQ(read(levelParam(1)), 1023);
  EXPECT_EQ(bar->PositionFromValue(512), 30);
  // The thumb is revealed up to the level.
  bar->SetValue(512);
  const QImage look = strip->erasePixmap().toImage();
  // The colour is looked up by the bar's present state, so the check does not depend on how the
  // send's switches stand at the start.
  const QColor shown = kStateColours[bar->stateSelector()];
  // Level 512 reveals 30 px, so the pixels at 29 and 31 lie on either side of the edge.
  EXPECT_EQ(look.pixelColor(10 + 29, 2), shown);
  EXPECT_NE(look.pixelColor(10 + 31, 2), shown);
}

TEST_F(CompositeAuxTest, TheSwitchZoneTogglesTheSend)
{
  CCompositeAux* strip = makeStrip();
  f.s().assignServerChannel(&window, kChannel);
  CAuxChild* bar = strip->bars()[1];  // y 8
  const long level = bar->value();
  // The spies are made after the binding, so that no signal from it is counted in the checks for
  // zero below.
  QSignalSpy begin(strip, &CCompositeAux::alternativeDisplayBegin);
  QSignalSpy texts(strip, &CCompositeAux::textualValueChange);
  struct Case {
    QPoint release;
    bool toggles;
    // clang-format off
  } cases[] = {
      {QPoint(4, 9), true},    // in the zone
      {QPoint(40, 9), true},   // on the bar itself
      {QPoint(40, 30), false}, // elsewhere
  };
  // clang-format on
  for (const Case& c : cases) {
    // Read anew for each case, since the cases before may have toggled the switch. The expected
    // value is its opposite, 1 for 0 and 0 otherwise.
    const long before = read(onParam(2));
    // The point at x 4 is left of the bar, which starts at x 10, and on its row, y 8 to 11.
    sendMouse(*strip, QEvent::MouseButtonPress, QPoint(4, 9));
    EXPECT_EQ(strip->pressedChild(), bar);
    sendMouse(*strip, QEvent::MouseButtonRelease, c.release);
    EXPECT_EQ(read(onParam(2)), c.toggles ? long(before == 0) : before) << c.release.x() << "," << c.release.y();
    // The pressed bar is forgotten on the release even when that falls elsewhere and toggles
    // nothing.
    EXPECT_EQ(strip->pressedChild(), nullptr);
  }
  EXPECT_EQ(bar->value(), level);
  EXPECT_EQ(begin.count(), 0);
  EXPECT_EQ(texts.count(), 0);
  // The context menu works on the switch there, on the bar beside it.
  QMouseEvent inZone(QEvent::MouseButtonPress, QPointF(4, 9), QPointF(4, 9), Qt::RightButton, Qt::RightButton,
                     Qt::NoModifier);
  QMouseEvent onBar(QEvent::MouseButtonPress, QPointF(30, 9), QPointF(30, 9), Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier);
  QMouseEvent below(QEvent::MouseButtonPress, QPointF(30, 39), QPointF(30, 39), Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier);
  EXPECT_EQ(strip->realMemoryProxy(&inZone), bar->AuxOnProxy());
  EXPECT_EQ(strip->realMemoryProxy(&onBar), bar);
  // The last of the four bars ends at y 25, so a point at y 39 belongs to none of them.
  EXPECT_EQ(strip->realMemoryProxy(&below), nullptr);
}

TEST_F(CompositeAuxTest, ASwitchChangeRepaintsTheBarWithItsStatePicture)
{
  CCompositeAux* strip = makeStrip();
  // At full level the whole thumb is revealed, so the pixel at x 20 has the colour of the state. A
  // low level would leave it uncovered.
  write(levelParam(1), 1023);
  // The state is 2 x on + pre, the index into kStateColours: on 1 with pre 0 gives 2. From the
  // second case on, just one switch changes at a time, so either one has to bring about the
  // repaint.
  const struct {
    long on, pre;
    int state;
  } cases[] = {{1, 0, 2}, {1, 1, 3}, {0, 1, 1}, {0, 0, 0}};
  f.s().assignServerChannel(&window, kChannel);
  CAuxChild* bar = strip->bars()[0];
  for (const auto& c : cases) {
    write(onParam(1), c.on);
    write(preParam(1), c.pre);
    EXPECT_TRUE(pumpUntil([&] { return bar->state() == c.state; })) << c.state;
    EXPECT_EQ(strip->erasePixmap().toImage().pixelColor(20, 2), kStateColours[c.state]) << c.state;
  }
}

TEST_F(CompositeAuxTest, CopyWritesARecordPerBarAndPasteKeepsToItsElement)
{
  CCompositeAux* strip = makeStrip();
  f.s().assignServerChannel(&window, kChannel);
  for (int n = 1; n <= 4; ++n)
    write(levelParam(n), 100 * n);
  // The fourth level is written last, and its arrival is taken as the sign that the others are
  // there too.
  EXPECT_TRUE(pumpUntil([&] { return strip->bars()[3]->value() == 400; }));
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  QDataStream out(&buffer);
  for (CAuxChild* bar : strip->bars())
    bar->copyParameters(out, 0);
  // The records have a fixed size and nothing stands between them, which lets the loop below read
  // them back one after another.
  EXPECT_EQ(buffer.size(), 4 * TParamInfo::kStreamSize);
  buffer.seek(0);
  QDataStream in(&buffer);
  for (int n = 1; n <= 4; ++n) {
    TParamInfo record;
    ASSERT_TRUE(record.read(in));
    EXPECT_EQ(record.elementIndex, kElInputAUX);
    EXPECT_EQ(record.paramIndex, levelParam(n));
    EXPECT_EQ(record.value, 100 * n);
  }
  // A record of another element changes nothing; one of this send is taken and written.
  for (const auto& [element, expected] : {std::pair{kElInputFader, 100L}, std::pair{kElInputAUX, 900L}}) {
    QBuffer paste;
    paste.open(QIODevice::ReadWrite);
    QDataStream w(&paste);
    TParamInfo record;
    record.elementIndex = qint16(element);
    // Both records name the level of send 1, so the element alone decides. The refused one comes
    // first, while the level is still the 100 written above.
    record.paramIndex = quint8(levelParam(1));
    record.libraryBase = 1;
    record.channel = kChannel;
    record.value = 900;
    record.write(w);
    paste.seek(0);
    QDataStream r(&paste);
    strip->bars()[0]->pasteParameters(r, 0);
    EXPECT_EQ(strip->bars()[0]->value(), expected) << element;
    EXPECT_EQ(read(levelParam(1)), expected) << element;
  }
}

TEST_F(CompositeAuxTest, ChecksAndMendedMappings)
{
  WarningCatcher warnings;
  CCompositeAux* strip = makeStrip();
  // Selectors run from 0 to 3 in the order of kStateColours. Anything else is reported and gives a
  // null picture.
  EXPECT_TRUE(strip->thumbImage(4).isNull());
  EXPECT_TRUE(warnings.saw("selector >= 0 && selector < 4"));
  EXPECT_EQ(strip->thumbImage(3).toImage().pixelColor(0, 0), kStateColours[3]);

  // A second count reports, and the bars it replaces go.
  QPointer<CAuxChild> old = strip->bars()[0];
  strip->setNumChildren(2);
  EXPECT_TRUE(warnings.saw("m_numChildren == 0"));
  // A QPointer turns null when its object is destroyed, so the old bars are deleted within the
  // call and pointers kept from bars() must not be used after it.
  EXPECT_TRUE(old.isNull());
  EXPECT_EQ(strip->bars().size(), 2);

  // Unbound bars have the range 0..1; a thumb of no width maps every position to the minimum.
  CAuxChild* bar = strip->bars()[0];
  // A pixmap of width 0 is null in Qt. The level comes from dividing by the thumb's width, so this
  // case must be caught before the division.
  strip->setThumbImage(thumb(Qt::red, 0));
  EXPECT_EQ(bar->ValueFromPosition(40), bar->minValue());
  EXPECT_EQ(bar->PositionFromValue(1), 0);
}
