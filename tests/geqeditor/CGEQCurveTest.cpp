// The response curve widget bound to a module: the gains it observes (not the limit type), the
// default, copy and paste operations, its picture, and updates from another thread.
#include "GEQFixture.h"

#include "KernelLayer/proxies/ParamInfo.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CGEQCurve/CGEQCurve.h"
#include "Widgets/CGEQCurve/GEQShapes.h"
#include "Widgets/base/CWidgetPaintBase.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>

#include <memory>

namespace {

using namespace GEQFixture;

// The picture tests tell a bar from the background by this exact colour, so the background must
// not hold it at the pixels they expect to be free of bars.
const QColor kBars(149, 187, 244);

// Counts the paint events that reach the widget it filters. It only watches: the event still goes
// on to the widget.
class PaintCounter : public QObject {
public:
  int paints = 0;

protected:
  bool eventFilter(QObject*, QEvent* e) override
  {
    if (e->type() == QEvent::Paint)
      ++paints;
    // True would swallow the event, and the curve would never draw while it is being counted.
    return false;
  }
};

// Holds a curve bound to module 2 of the six-module server. The host widget owns the curve through
// Qt's parent link, so the raw pointer is never deleted here. Tests settle the views first and
// then zero the counter, so that paints left over from the setup are not counted.
class BoundCurve : public GEQHarnessTest {
protected:
  void SetUp() override
  {
    host = std::make_unique<QWidget>();
    host->resize(600, 100);
    curve = new CGEQCurve(host.get(), "GEQCurveWidget");
    curve->setGeometry(0, 0, 571, 81);
    QString name = QStringLiteral("13303_GEgeq_1.png");
    background = NS_Utilities::loadPixmap(name);
    CWidgetPaintBase::setBackgroundPicture(curve, background);
    QPalette p = curve->palette();
    // The curve draws its bars in the palette's WindowText colour, which is how the expected
    // colour gets into the pictures.
    p.setColor(QPalette::WindowText, kBars);
    curve->setPalette(p);
    curve->setNamedAddress(QStringLiteral("FEkGEQ/kGEQGain1"));
    host->show();
    bind(2);
    curve->installEventFilter(&counter);
  }
  // Ties the curve to a module and runs the pending deliveries and events, so that what follows
  // starts from the new binding.
  void bind(int module)
  {
    harness.s().assignServerChannel(curve, module);
    ConsoleHarness::deliver();
    QCoreApplication::processEvents();
  }
  // Delivers what is pending (the views' updates and the paints they asked for).
  void settleViews()
  {
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(harness.showWritten());
    QCoreApplication::processEvents();
  }
  // Bands count from 1 here, while the gains are parameters 4 to 34: band 31 is 4 + 31 - 1 = 34,
  // just below the limit type at 35.
  long gain(int module, int band) { return harness.value(kGEQ, kFirstGain + band - 1, module); }
  QImage picture() { return curve->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  std::unique_ptr<QWidget> host;
  CGEQCurve* curve = nullptr;
  QPixmap background;
  PaintCounter counter;
};

TEST_F(BoundCurve, ObservesTheGainsOfItsModuleOnly)
{
  EXPECT_EQ(curve->sizeHint(), QSize(571, 81)) << "the background's size";
  EXPECT_FALSE(curve->isUndoEnable());
  EXPECT_EQ(curve->numDefaultKind(), 0);
  settleViews();
  counter.paints = 0;
  ASSERT_TRUE(harness.writeAsDevice(kGEQ, kFirstGain + 30, 2, 60));
  ASSERT_TRUE(ConsoleHarness::showsWhen([&] { return counter.paints > 0; }));
  // Gains are in tenths of a dB and curve points in 1/512 dB, so 60 becomes 6 * 512 = 3072 at
  // point 269, the centre of band 31.
  EXPECT_EQ(curve->curve()[269], 6 * 512) << "band 31 of module 2";
  counter.paints = 0;
  ASSERT_TRUE(harness.writeAsDevice(kGEQ, kFirstGain + 30, 3, 60));
  ASSERT_TRUE(harness.writeAsDevice(kGEQ, kLimitType, 2, 1));
  // Both writes must be delivered before the check, or a count of zero would prove nothing.
  settleViews();
  EXPECT_EQ(counter.paints, 0) << "another module's gain and the limit type are not observed";
  curve->reloadMemoryAPIValues();
  QCoreApplication::processEvents();
  EXPECT_GT(counter.paints, 0);
}

TEST_F(BoundCurve, CopyWritesTheModulesGainsWithoutRepaint)
{
  // Each band gets its own value, from -15 to 15, so a swapped or shifted band shows up.
  for (int band = 1; band <= kBands; ++band)
    ASSERT_TRUE(harness.writeAsDevice(kGEQ, kFirstGain + band - 1, 2, band - 16));
  settleViews();
  counter.paints = 0;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QDataStream out(&buffer);
  curve->copyParameters(out, 0);
  buffer.close();
  // A paint that the copy had queued would be counted here.
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, 0);
  ASSERT_EQ(buffer.size(), int(kBands) * int(TParamInfo::kStreamSize));
  buffer.open(QIODevice::ReadOnly);
  QDataStream in(&buffer);
  for (int band = 1; band <= kBands; ++band) {
    TParamInfo r;
    ASSERT_TRUE(r.read(in));
    EXPECT_EQ(r.channel, 2);
    EXPECT_EQ(r.elementIndex, kGEQ);
    EXPECT_EQ(r.paramIndex, kFirstGain + band - 1) << "band 1 first";
    EXPECT_EQ(r.value, band - 16);
  }
  buffer.close();

  // Pasted onto another module band by band.
  bind(4);
  // Reopening puts the buffer back at its start, since the loop above has read it to the end.
  buffer.open(QIODevice::ReadOnly);
  QDataStream again(&buffer);
  // The records still name channel 2, yet the values land in module 4: the curve's binding decides
  // the target, not the record.
  curve->pasteParameters(again, 0);
  buffer.close();
  settleViews();
  for (int band = 1; band <= kBands; ++band)
    EXPECT_EQ(gain(4, band), band - 16) << band;

  // A paste without a stream only repaints.
  counter.paints = 0;
  curve->process(nullptr, TMemProxyBasic::EPasteCase, 0);
  settleViews();
  EXPECT_GT(counter.paints, 0);
  EXPECT_EQ(gain(4, 1), -15);

  // A short stream pastes what it holds.
  QBuffer shortBuffer;
  shortBuffer.open(QIODevice::WriteOnly);
  {
    QDataStream w(&shortBuffer);
    TParamInfo r;
    r.libraryBase = 1;
    r.elementIndex = kGEQ;
    r.paramIndex = kFirstGain;
    r.channel = 4;
    r.value = 7;
    r.write(w);
    // Three bytes do not make a second record, so pasting ends after the first; band 2 keeps 2 -
    // 16 = -14 from the earlier paste.
    w.writeRawData("\x01\x02\x03", 3);
  }
  shortBuffer.close();
  shortBuffer.open(QIODevice::ReadOnly);
  QDataStream s(&shortBuffer);
  curve->pasteParameters(s, 0);
  settleViews();
  EXPECT_EQ(gain(4, 1), 7);
  EXPECT_EQ(gain(4, 2), -14);
}

TEST_F(BoundCurve, ResetWritesEveryGainsDefault)
{
  // Moves the first, middle and last band to +9.0 dB; the loop below still checks all the bands.
  for (int band : {1, 16, 31})
    ASSERT_TRUE(harness.writeAsDevice(kGEQ, kFirstGain + band - 1, 2, 90));
  curve->reset2defaults(0);
  settleViews();
  for (int band = 1; band <= kBands; ++band)
    EXPECT_EQ(gain(2, band), harness.s().getIndParamDefault(kGEQ, kFirstGain + band - 1, 2)) << band;
}

TEST_F(BoundCurve, DrawsTheBarsOverItsBackground)
{
  settleViews();
  EXPECT_EQ(picture(), background.toImage().convertToFormat(QImage::Format_RGB32)) << "no gain, no bar";
  // Band 16 at +15 dB under the +-15 dB range: a bar up from the centre row.
  ASSERT_TRUE(harness.writeAsDevice(kGEQ, kFirstGain + 15, 2, 150));
  ASSERT_TRUE(ConsoleHarness::showsWhen([&] { return curve->curve()[geqBandCentre(15)] == 150 / 10 * 512; }));
  QCoreApplication::processEvents();
  QImage shown = picture();
  const int column = 284;  // the first column that shows band 16's centre
  // Column 284 gives 283 * 271 / 571 = 134, the centre of band 16, while column 283 still gives
  // 133.
  ASSERT_EQ((column - 1) * 271 / 571, geqBandCentre(15));
  EXPECT_EQ(QColor(shown.pixel(column, 39)), kBars);
  // At 2 pixels per dB the bar covers rows 10 to 39, just above centre row 40.
  EXPECT_EQ(QColor(shown.pixel(column, 10)), kBars) << "15 dB: 30 pixels up";
  EXPECT_NE(QColor(shown.pixel(column, 8)), kBars);
  EXPECT_NE(QColor(shown.pixel(column, 40)), kBars) << "the centre row is never drawn";
  EXPECT_NE(QColor(shown.pixel(0, 39)), kBars) << "nor the first column";

  // The -24..0 dB range: a cut hangs from the top edge.
  ASSERT_TRUE(harness.writeAsDevice(kGEQ, kLimitType, 2, 3));
  ASSERT_TRUE(harness.writeAsDevice(kGEQ, kFirstGain + 15, 2, -240));
  // A new limit type does not repaint the curve by itself, so the values are reloaded before the
  // picture is taken.
  curve->reloadMemoryAPIValues();
  settleViews();
  shown = picture();
  EXPECT_EQ(QColor(shown.pixel(column, 0)), kBars);
  // 40 dB span the 81 rows, so 24 dB take 24 * 81 / 40 = 48.6, rounded to 49 pixels: rows 0 to 48.
  EXPECT_EQ(QColor(shown.pixel(column, 48)), kBars) << "-24 dB: 49 pixels";
  EXPECT_NE(QColor(shown.pixel(column, 49)), kBars);
}

TEST_F(BoundCurve, AnUpdateFromAnotherThreadIsCarriedOver)
{
  settleViews();
  counter.paints = 0;
  ConsoleHarness::onWorker([&] { curve->process(nullptr, TMemProxyBasic::ERegularCase, 0); });
  // The worker's call must not paint by itself; the paint comes later, once this thread handles
  // its events.
  EXPECT_EQ(counter.paints, 0);
  ASSERT_TRUE(ConsoleHarness::showsWhen([&] { return counter.paints > 0; }));
}

TEST(CGEQCurveUnbound, ShowsItsBackgroundAndDoesNothing)
{
  QWidget host;
  auto* curve = new CGEQCurve(&host, "GEQCurveWidget");
  // The fallback size while no background is set; with one, the hint is the picture's size.
  EXPECT_EQ(curve->sizeHint(), QSize(40, 30));
  // Matches the background's size, so that the grabbed picture can be compared with it pixel by
  // pixel.
  curve->setGeometry(0, 0, 571, 81);
  QString name = QStringLiteral("13303_GEgeq_1.png");
  const QPixmap background = NS_Utilities::loadPixmap(name);
  CWidgetPaintBase::setBackgroundPicture(curve, background);
  curve->setNamedAddress(QStringLiteral("FEkGEQ/kGEQGain1"));
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QDataStream out(&buffer);
  curve->copyParameters(out, 0);
  curve->reset2defaults(0);
  EXPECT_EQ(buffer.size(), 0) << "no server: nothing";
  EXPECT_EQ(curve->grab().toImage().convertToFormat(QImage::Format_RGB32),
            background.toImage().convertToFormat(QImage::Format_RGB32));
  // Without a background picture the widget shows its background colour and no curve.
  CWidgetPaintBase::setBackgroundPicture(curve, QPixmap());
  const QImage plain = curve->grab().toImage();
  EXPECT_EQ(QColor(plain.pixel(100, 10)), curve->palette().color(curve->backgroundRole()));
}

}  // namespace
