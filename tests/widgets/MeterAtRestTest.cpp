// Meters at silence read as a device's meters do: every segment slot shows unlit (its lit colour
// faintly over the panel's ground), in the meter window (bound meters and the slots its rows leave
// unbound alike), in the effect editor's level and gain-reduction boxes, and in the first frame of
// the add-on editors' meter strips; a strip's segments reach to its frame's end.
#include "forms/MeterWindowHelper.h"

#include "KernelLayer/support/Utilities.h"
#include "Widgets/CMeter.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "support/BuiltInPicture.h"
#include "support/ConsoleHarness.h"

#include <QFrame>
#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace {

// A built-in picture in 32-bit ARGB, the form the pixel comparisons read.
QImage argbPicture(const char* name)
{
  return builtInPicture(QString::fromLatin1(name)).convertToFormat(QImage::Format_ARGB32);
}

// A segment at rest: its lit colour at 30 % over the ground of the meter's slot.
QColor unlit(const QColor& lit, const QColor& ground)
{
  const auto mix = [](double a, double b) { return int(std::lround((a * 0.7 + b * 0.3) * 255.0)); };
  return QColor(mix(ground.redF(), lit.redF()), mix(ground.greenF(), lit.greenF()), mix(ground.blueF(), lit.blueF()));
}

bool near(const QColor& a, const QColor& b)
{
  return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
}

// Every pixel the lit picture lights (differs from its ground, the colour of its corner) shows, in
// `shown` at `at`, that colour unlit. The number of such pixels is returned through `count`.
::testing::AssertionResult showsUnlit(const QImage& shown, QPoint at, const QImage& lit, int* count = nullptr)
{
  const QColor ground = lit.pixelColor(0, 0);
  int n = 0;
  for (int y = 0; y < lit.height(); ++y)
    for (int x = 0; x < lit.width(); ++x) {
      const QColor l = lit.pixelColor(x, y);
      if (near(l, ground))
        continue;
      ++n;
      const QColor s = shown.pixelColor(at + QPoint(x, y));
      if (!near(s, unlit(l, ground)))
        return ::testing::AssertionFailure()
               << "at " << x << "," << y << ": " << s.name().toStdString() << " where "
               << unlit(l, ground).name().toStdString() << " (" << l.name().toStdString() << " unlit) was due";
    }
  if (count)
    *count = n;
  if (n == 0)
    return ::testing::AssertionFailure() << "the lit picture lights nothing";
  return ::testing::AssertionSuccess();
}

class MeterAtRest : public ConsoleHarnessTest {
protected:
  MeterWindowHelper* open() { return harness.openEditor<MeterWindowHelper>(TMemAPIBasic::kEditorMeterWindow); }
};

}  // namespace

// The input page at silence: the bound meters of rows 1 and 2 and the slots of rows 3 and 4, which
// no meter of their own lights, all show their twelve segments unlit; the lit picture's segments
// fall exactly on them.
TEST_F(MeterAtRest, TheMeterWindowShowsEverySlotUnlit)
{
  MeterWindowHelper* w = open();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(harness.showWritten());
  const QImage lit = argbPicture("Meter_Small_Vertical.png");
  ASSERT_EQ(lit.size(), QSize(7, 72));
  const QImage page = w->input_meter_frame->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  struct TSlot {
    const char* what;
    int meter;  // 0-based within its row of 24
    int y;
  };
  for (const TSlot& s :
       {TSlot{"channel 1", 0, 57}, TSlot{"channel 24", 23, 57}, TSlot{"channel 33", 8, 181},
        TSlot{"slot 50 (unbound)", 1, 306}, TSlot{"slot 72 (unbound)", 23, 306}, TSlot{"slot 81 (unbound)", 8, 430}}) {
    const QPoint at(63 + 13 * s.meter + 6 * (s.meter / 8), s.y);
    int pixels = 0;
    EXPECT_TRUE(showsUnlit(page, at, lit, &pixels)) << s.what;
    EXPECT_EQ(pixels, 12 * 5 * 5) << s.what << ": twelve segments of 5 x 5";
  }
  // The bound meter of channel 1 lights its picture over the same slots.
  const QList<CMeter*> meters = w->input_meter_frame->findChildren<CMeter*>();
  const auto first = std::find_if(meters.begin(), meters.end(), [](CMeter* m) { return m->pos() == QPoint(63, 57); });
  ASSERT_NE(first, meters.end());
  EXPECT_EQ((*first)->value(), 0) << "silence";
}

// The effect editor's boxes (and a meter picture of the same family standing on them) at rest:
// the level meters and the gain-reduction meters show their segments unlit where the meter's
// picture lights them.
TEST(MeterAtRestBoxes, TheEffectEditorsBoxesShowTheirMetersUnlit)
{
  struct TBox {
    const char* background;
    const char* meter;
    QList<QPoint> at;
  };
  const QList<TBox> boxes = {
      {"TOVRA4K_EE_Meter.png", "Tovra_Meter_effect.png", {{54, 19}, {70, 19}}},
      {"15005_EE_02.png", "Meter_effect.png", {{54, 19}, {70, 19}}},
      {"15005_EE_08.png", "Meter_effect.png", {{54, 19}, {166, 19}}},
      {"15054_EE_104.png", "Meter_GR_effect.png", {{54, 20}, {86, 20}}},
      {"15061_EE_110.png", "Meter_GR_effect.png", {{54, 20}, {86, 20}}},
  };
  for (const TBox& b : boxes) {
    QFrame box;
    const QImage back = argbPicture(b.background);
    box.resize(back.size());
    CWidgetPaintBase::setBackgroundPicture(&box, QPixmap::fromImage(back));
    const QImage lit = argbPicture(b.meter);
    for (const QPoint& at : b.at) {
      CMeter meter(&box, "m");
      QString n = QString::fromLatin1(b.meter);
      meter.setMeterImage(NS_Utilities::loadPixmap(n));
      meter.move(at);
      const QImage shown = meter.grab().toImage().convertToFormat(QImage::Format_ARGB32);
      EXPECT_TRUE(showsUnlit(shown, QPoint(0, 0), lit)) << b.background << " at " << at.x();
    }
  }
}

// A strip's first frame (a reduction strip's last: no reduction) is the meter unlit: each pixel
// its fully lit frame lights shows there unlit; and the segments reach the frame's far end.
TEST(MeterAtRestStrips, TheRestingFrameOfAStripIsTheMeterUnlit)
{
  struct TStrip {
    const char* name;
    int frames;
    bool reduction;
  };
  for (const TStrip& s : {TStrip{"ZolnMeter.png", 51, false}, TStrip{"tolkMeter_Lvl.png", 20, false},
                          TStrip{"tolkMeter_GR.png", 20, true}, TStrip{"sscmp_VU_on.png", 52, false},
                          TStrip{"sscmp_VU_gr.png", 41, true}, TStrip{"VEQLevelMeter_L.png", 12, false}}) {
    const QImage strip = argbPicture(s.name);
    ASSERT_FALSE(strip.isNull()) << s.name;
    const int fh = strip.height() / s.frames;
    const auto frame = [&](int k) { return strip.copy(0, k * fh, strip.width(), fh); };
    const QImage rest = frame(s.reduction ? s.frames - 1 : 0);
    const QImage full = frame(s.reduction ? 0 : s.frames - 1);
    EXPECT_TRUE(showsUnlit(rest, QPoint(0, 0), full)) << s.name;
    // Lit pixels reach within two pixels of the frame's far end (right, or top when vertical).
    const QColor ground = full.pixelColor(0, 0);
    const bool vertical = full.height() > full.width();
    int reach = -1;
    for (int y = 0; y < full.height(); ++y)
      for (int x = 0; x < full.width(); ++x)
        if (!near(full.pixelColor(x, y), ground))
          reach = std::max(reach, vertical ? full.height() - 1 - y : x);
    const int length = vertical ? full.height() : full.width();
    EXPECT_GE(reach, length - 3) << s.name << ": the segments fill the frame";
  }
}
