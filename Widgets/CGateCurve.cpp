// The gate curve widget.

#include "Widgets/CGateCurve.h"

#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/DynamicsCurveLevels.h"
#include "Widgets/base/ObserverKeys.h"
#include "memAPI2/MemParamNumbers.h"

#include <QEvent>
#include <QPainter>
#include <QPen>

#include <cstdlib>

const QColor curveOutline(139, 183, 212);

namespace {

using NS_DynamicsCurve::kHighest;
using NS_DynamicsCurve::kLowest;
using NS_DynamicsCurve::visible;

}  // namespace

// The range is added at or below the threshold, so a negative range attenuates. With threshold -40
// and range -30, level -40 becomes -70 while -39 passes unchanged.
int gate(int level, int threshold, int range)
{
  return short(level > threshold ? level : level + range);
}

// The mirror case of gate(): the range acts above the threshold. With threshold -40 and range -20,
// level -40 passes and -39 becomes -59.
int duck(int level, int threshold, int range)
{
  return short(level > threshold ? level + range : level);
}

void GateCurve_sub(QPainter* p, long x1, long y1, long x2, long y2)
{
  const long dx = x2 - x1;
  const long dy = y2 - y1;
  // Stepping along the longer axis leaves no gaps in the line, and running k up to dy + step
  // includes both end points. From (0,0) to (2,5) six points are drawn; at k = 3 the x is 3 * 2 /
  // 5 = 1.
  if (std::labs(dx) < std::labs(dy)) {
    const long step = dy >= 1 ? 1 : -1;
    for (long k = 0; k != dy + step; k += step)
      p->drawPoint(int(x1 + (k * dx) / dy), int(y1 + k));
    return;
  }
  // Here dx is at least as long as dy, so dx == 0 means both are 0. The single point is drawn
  // apart because the loop below would divide by zero.
  if (dx == 0) {
    p->drawPoint(int(x1), int(y1));
    return;
  }
  const long step = dx >= 1 ? 1 : -1;
  for (long k = 0; k != dx + step; k += step)
    p->drawPoint(int(x1 + k), int(y1 + (k * dy) / dx));
}

CGateCurve::CGateCurve(QWidget* parent, const char* name) : TPaintedWidget<QWidget>(parent)
{
  setObjectName(QString::fromLatin1(name));
  setNumDefaultKind(0);
  setUndoEnable(false);
}

CGateCurve::~CGateCurve()
{
  unbindFromServer();
}

// Needs a valid server, which is used without a test. The first key comes from the bound index,
// the other two from fixed parameters of the same element and channel.
void CGateCurve::keys(quint32 out[3]) const
{
  const TServerValues* s = server();
  const int params[3] = {mem_index(), Param::kInputGate::kGateRange, Param::kInputGate::kGateType};
  for (int k = 0; k < 3; ++k) {
    const int e = s->translateElementIndex(mem_library(), mem_element());
    out[k] = TServerValues::buildUniqueKey(quint32(e), params[k], quint32(mem_channel()));
  }
}

void CGateCurve::connectMemAPI()
{
  TServerValues* s = server();
  if (!memAPIReady() || !serverValid(s))
    return;
  quint32 k[3];
  keys(k);
  observeKeys(*this, *s, k);
}

void CGateCurve::disconnectMemAPI()
{
  unobserveKeys<3>(*this, [this](quint32* out) { keys(out); });
}

void CGateCurve::process(const UINT8*, int operation, UInt32)
{
  // Only a change of the model is shown; defaults, pastes and copies do not concern a display.
  if (operation != ERegularCase || !enterProcess())
    return;
  TServerValues* s = server();
  const int ch = mem_channel();
  const int i = mem_index();
  const auto element = [&] { return quint32(s->translateElementIndex(mem_library(), mem_element())); };
  // The limits are refreshed together with the values because painting clips to them. Until the
  // first notification they are all 0, which gives range 0 and a straight diagonal.
  thresholdMin = short(s->getIndParamMin(element(), quint32(i), ch));
  thresholdMax = short(s->getIndParamMax(element(), quint32(i), ch));
  rangeMin = short(s->getIndParamMin(element(), Param::kInputGate::kGateRange, ch));
  rangeMax = short(s->getIndParamMax(element(), Param::kInputGate::kGateRange, ch));
  threshold = short(s->getIndParam(element(), quint32(i), ch, 0));
  range = short(s->getIndParam(element(), Param::kInputGate::kGateRange, ch, 0));
  gateType = short(s->getIndParam(element(), Param::kInputGate::kGateType, ch, 0));
  updateErasePixmap(nullptr);
}

QSize CGateCurve::sizeHint() const
{
  const QPixmap background = backgroundPicture(this);
  return background.isNull() ? QSize(40, 30) : background.size();
}

void CGateCurve::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  threshold = short(NS_Utilities::clip<short>(threshold, thresholdMin, thresholdMax));
  range = short(NS_Utilities::clip<short>(range, rangeMin, rangeMax));
  const QPixmap background = backgroundPicture(this);
  if (!background.isNull())
    painter.drawPixmap(0, 0, background);

  const int w = width();
  const int bottom = height() - 1;
  painter.setPen(QPen(curveOutline, 0, Qt::SolidLine));
  // The threshold is brought to whole dB, the unit of the pixel grid; the division truncates
  // toward zero, so -455 becomes -45.
  const int thr = threshold / 10;
  int (*const f)(int, int, int) = gateType != 0 ? duck : gate;
  for (int i = 0; i < w - 1; ++i) {
    // Column i stands for input level i - 72, and the segment runs to the next column's level. An
    // output of -72 lands on the bottom row and 0 lies 72 rows above it.
    const int a = short(f(i - 72, thr, range));
    const int b = short(f(i - 71, thr, range));
    if (!visible(a) && !visible(b))
      continue;
    long x1 = i, x2 = x1 + 1;
    long y1 = bottom - a - 72, y2 = bottom - b - 72;
    // One end lies outside the visible levels and is pulled to the limit. When the curve leaves
    // the visible range, x2 is set back to x1, so the line stays vertical in column i; when it
    // enters, the line ends in column i + 1.
    if (!visible(a)) {
      y1 = bottom - NS_Utilities::clip(a, kLowest, kHighest) - 72;
    } else if (!visible(b)) {
      y2 = bottom - NS_Utilities::clip(b, kLowest, kHighest) - 72;
      x2 = x1;
    }
    GateCurve_sub(&painter, x1, y1, x2, y2);
  }
}
