// The dynamics curve widget.
#include "Widgets/CCompCurve.h"

#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CGateCurve.h"
#include "Widgets/DynamicsCurveLevels.h"
#include "Widgets/base/ChangeValueHelper.h"
#include "Widgets/base/ObserverKeys.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QPixmapCache>

#include <cstdlib>

namespace {
// The square: 90 columns of 1 dB, inputs and outputs from -72 dB to +18 dB.
constexpr int kColumns = 90;
using NS_DynamicsCurve::kHighest;
using NS_DynamicsCurve::kLowest;
// The compander's make-up gain: compress(0) at least -18 dB, at most +6 dB in all.
constexpr int kMakeUpFloor = -18;
constexpr int kMakeUpCeiling = 6;
constexpr int kMakeUpKneeCode = 4;
// The expansion ratios of the two companders: 5:1 (hard) and 3:1 (soft).
constexpr int kCompanderHRatio = 10;
// Both are indices into dratio, not ratios: 10 picks 0.2 and 3 picks 0.667.
constexpr int kCompanderSRatio = 3;

using NS_DynamicsCurve::visible;

int clampLevel(int v)
{
  return NS_Utilities::clip(v, kLowest, kHighest);
}

}  // namespace

// Each entry is the output rise in dB per dB of input: 1.0 leaves the level alone, 0.5 halves the
// rise above the threshold and 0.0 holds the output flat. expand() divides by the same numbers.
const double dratio[16] = {
    1.0,         0.869565217, 0.769230769, 0.666666666666666, 0.588235294, 0.5, 0.4,  0.333333333333333,
    0.285714285, 0.25,        0.2,         0.166666666666666, 0.125,       0.1, 0.05, 0.0};

double ratioOf(int ratioValue)
{
  return dratio[NS_Utilities::clip(ratioValue, 0, 15)];
}

// The correction falls in steps with the distance, which callers pass as an absolute value. The
// code is halved, so 4 and 5 are the same knee: 2 up to a distance of 4, then 0. The cast turns a
// negative code into a large number, which ends in the default.
int kneeCorrection(int d, int code, double ratio)
{
  if (ratio == 1.0)
    return 0;
  switch (quint16(code) / 2) {
  case 1:
    return d <= 2 ? 2 : 0;
  case 2:
    return d <= 4 ? 2 : 0;
  case 3:
    return d == 0 ? 4 : d <= 6 ? 2 : 0;
  case 4:
    return d <= 2 ? 4 : d <= 10 ? 2 : 0;
  case 5:
    return d == 0 ? 6 : d <= 4 ? 4 : d <= 14 ? 2 : 0;
  default:
    return 0;
  }
}

// Above the threshold the distance is scaled by the ratio, then the knee pulls the corner down.
// With ratio 0.5, threshold -20 and code 4, an input of 0 gives -10 and an input of -20 gives -20
// - 2 x 0.5 = -21.
int compress(int in, double ratio, int threshold, int code)
{
  const int out = in >= threshold ? int((in - threshold) * ratio + threshold) : in;
  return int(out - kneeCorrection(std::abs(in - threshold), code, ratio) * (1.0 - ratio));
}

int expand(int in, double ratio, int threshold, int code)
{
  // A ratio of 0 would divide by zero; 0.01 makes the slope below the threshold 100 dB per dB
  // instead.
  if (ratio == 0.0)
    ratio = 0.01;
  const int out = in < threshold ? int((in - threshold) / ratio + threshold) : in;
  return int(out - kneeCorrection(std::abs(in - threshold), code, ratio) * (1.0 - ratio));
}

// The order matters: compression with a fixed knee, then the gain, then the ceiling of 0 dB, then
// the expansion below threshold - width. The gain is subtracted, so a negative one raises the
// curve. With ratio 0.5, threshold -20, ratio2 0.2, width 10 and gain -6, an input of -50 becomes
// -44 and then -44 - 20 x 4 = -124.
int expand_comp_limit(int in, double ratio, int threshold, double ratio2, int width, int gain)
{
  const int k = ratio != 1.0 && std::abs(in - threshold) <= 4 ? 2 : 0;
  int out = in >= threshold ? int((in - threshold) * ratio + threshold) : in;
  out = int(out - k * (1.0 - ratio));
  out = qMin(out - gain, 0);
  const int p = short(threshold - width);
  if (in < p)
    out = int(out - (p - in) * (1.0 / ratio2 - 1.0));
  return out;
}

void CompCurve_sub(QPainter* p, long xs, long ys, long xe, long ye)
{
  GateCurve_sub(p, xs, ys, xe, ye);
}

CCompCurve::CCompCurve(QWidget* parent, const char* name) : TPaintedWidget<QWidget>(parent)
{
  setObjectName(QString::fromLatin1(name));
  setNumDefaultKind(0);
  setUndoEnable(false);
}

CCompCurve::~CCompCurve()
{
  unbindFromServer();
  QPixmapCache::remove(classifyState());
}

void CCompCurve::keys(quint32 out[5]) const
{
  const quint32 e = quint32(elementNumber());
  const quint32 c = quint32(mem_channel());
  const int params[5] = {mem_index(), Param::kInputComp::kCompGain, Param::kInputComp::kCompKnee,
                         Param::kInputComp::kCompRatio, Param::kInputComp::kCompType};
  for (int k = 0; k < 5; ++k)
    out[k] = TServerValues::buildUniqueKey(e, params[k], c);
}

void CCompCurve::connectMemAPI()
{
  m_reload = true;
  TServerValues* s = server();
  if (!memAPIReady() || !serverValid(s))
    return;
  quint32 k[5];
  keys(k);
  observeKeys(*this, *s, k);
  useLookPixmap();
}

void CCompCurve::disconnectMemAPI()
{
  unobserveKeys<5>(*this, [this](quint32* out) { keys(out); });
}

bool CCompCurve::readModel()
{
  TServerValues* s = server();
  const quint32 e = quint32(elementNumber());
  const int c = mem_channel();
  const quint32 i = quint32(mem_index());
  bool changed = false;
  // With |= every field is still read after the first change, where || would stop. The server is
  // used untested, so call this only once enterProcess() has succeeded.
  changed |= changeValueHelper(thresholdMin, s->getIndParamMin(e, i, c));
  changed |= changeValueHelper(thresholdMax, s->getIndParamMax(e, i, c));
  changed |= changeValueHelper(gainMin, s->getIndParamMin(e, Param::kInputComp::kCompGain, c));
  changed |= changeValueHelper(gainMax, s->getIndParamMax(e, Param::kInputComp::kCompGain, c));
  changed |= changeValueHelper(kneeMin, s->getIndParamMin(e, Param::kInputComp::kCompKnee, c));
  changed |= changeValueHelper(kneeMax, s->getIndParamMax(e, Param::kInputComp::kCompKnee, c));
  changed |= changeValueHelper(ratioMin, s->getIndParamMin(e, Param::kInputComp::kCompRatio, c));
  changed |= changeValueHelper(ratioMax, s->getIndParamMax(e, Param::kInputComp::kCompRatio, c));
  changed |= changeValueHelper(threshold, s->getIndParam(e, i, c, 0));
  changed |= changeValueHelper(gain, s->getIndParam(e, Param::kInputComp::kCompGain, c, 0));
  changed |= changeValueHelper(knee, s->getIndParam(e, Param::kInputComp::kCompKnee, c, 0));
  changed |= changeValueHelper(ratio, s->getIndParam(e, Param::kInputComp::kCompRatio, c, 0));
  changed |= changeValueHelper(compType, s->getIndParam(e, Param::kInputComp::kCompType, c, 0));
  return changed;
}

void CCompCurve::process(const UINT8*, int operation, UInt32)
{
  // Only a change of the model is shown; defaults, pastes and copies do not concern a display.
  if (operation != ERegularCase || !enterProcess())
    return;
  clrReloadRequested();
  QPixmapCache::remove(classifyState());
  if (readModel())
    useLookPixmap();
}

QSize CCompCurve::sizeHint() const
{
  const QPixmap background = backgroundPicture(this);
  return background.isNull() ? QSize(40, 30) : background.size();
}

QString CCompCurve::classifyState() const
{
  SYS_ASSERT(!objectName().isEmpty(), "name()");
  return lookCacheKey(this, QString::number(quintptr(this)));
}

QPixmap CCompCurve::lookupPixmapInCache() const
{
  return cachedLook(classifyState(), TLookGround::Unfilled);
}

int CCompCurve::outputLevel(int in, int t) const
{
  const double r = ratioOf(ratio);
  switch (compType) {
  case kComp:
    // kneeCorrection() halves its code, so knee * 2 selects the case with the knee's own number;
    // the gain goes from tenths to whole dB.
    return compress(in, r, t, knee * 2) + gain / 10;
  case kExpander:
    return NS_Utilities::clip(expand(in, r, t, knee * 2) + gain / 10, -128, 127);
  case kCompanderH:
  case kCompanderS: {
    // compress(0) is the level a 0 dB input reaches, and subtracting it lifts that point back to 0
    // dB. With ratio 0.5 and t = -20 it is -10, so a gain at its maximum puts a 0 dB input at 0,
    // and a gain 60 tenths lower puts it at -10 + 4 = -6.
    int g = qMax(compress(0, r, t, kMakeUpKneeCode), kMakeUpFloor);
    g = qMin(g + (gainMax - gain) / 10, kMakeUpCeiling);
    const double r2 = dratio[compType == kCompanderH ? kCompanderHRatio : kCompanderSRatio];
    return NS_Utilities::clip(expand_comp_limit(in, r, t, r2, knee + 1, g), -128, 127);
  }
  default:
    return 0;
  }
}

void CCompCurve::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  // Built at the first paint and kept; without a background picture a plain fill in the widget's
  // colour takes its place.
  if (m_backdrop.isNull()) {
    m_backdrop = backgroundPicture(this);
    if (m_backdrop.isNull() && !size().isEmpty()) {
      m_backdrop = QPixmap(size());
      m_backdrop.fill(palette().color(backgroundRole()));
    }
  }
  // The threshold kept to its limits while the curve is drawn.
  const int t = NS_Utilities::clip<short>(threshold, thresholdMin, thresholdMax) / 10;
  if (!m_backdrop.isNull())
    painter.drawPixmap(0, 0, m_backdrop);

  const int W = width() - 1;
  const int H = height() - 1;
  const auto column = [W](int i) { return i * W / kColumns; };
  // Row 0 is +18 dB and row H is -72 dB: with H = 90 a level of 0 lands on row 90 - 72 = 18.
  const auto row = [H](int level) { return H + ((kLowest - level) * H) / kColumns; };
  painter.setPen(QPen(curveOutline, 0, Qt::SolidLine));
  for (int a = 0; a < kColumns;) {
    // The group of columns that start at the same pixel.
    int b = a;
    // In a narrow widget several columns share a pixel: with W = 45 columns 0 and 1 both start at
    // 0 and are drawn as one segment up to column 2.
    while (b + 1 < kColumns && column(b + 1) == column(a))
      ++b;
    const int in1 = a + kLowest;
    const int in2 = b + 1 + kLowest;
    long xs = column(a);
    long xe = column(b + 1);
    int y1 = outputLevel(in1, t);
    int y2 = outputLevel(in2, t);
    const int next = b + 1;
    if (visible(y1) || visible(y2)) {
      if (!visible(y1)) {
        y1 = clampLevel(y1);
      } else if (!visible(y2)) {
        y2 = clampLevel(y2);
        // column(b) is the same pixel as column(a), so a segment that leaves the square is drawn
        // as an upright stroke to the edge.
        xe = column(b);
      }
      CompCurve_sub(&painter, xs, row(y1), xe, row(y2));
    }
    a = next;
  }
}
