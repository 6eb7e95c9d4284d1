// The EQ curve widget.
#include "Widgets/CEqCurve.h"

#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CGateCurve.h"
#include "Widgets/data/EqCurveTables.h"
#include "appserver/CAppServer.h"
#include "appserver/CMarshallDispatcher.h"
#include "appserver/TMarshallEvent.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPixmapCache>
#include <QPolygon>

#include <cmath>

const QColor curveFill(50, 74, 113);

namespace {
// Response units: 512 to a step of the curve; the sum is kept to 25 steps each side.
constexpr int kUnitsPerStep = 512;
constexpr int kSumLimit = 12800;
// The filters' half-dB gain when switched on (18 dB).
constexpr qint16 kFilterGain = 36;
// The second mode sums the bands as powers: 3072 units double the level.
constexpr double kUnitsPerDoubling = 3072.0;

// Halves go away from zero on both sides: 2.5 becomes 3 and -2.5 becomes -3, so boosts and cuts of
// the same size round alike.
int roundHalfAway(double v)
{
  return int(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5));
}

// Holds a frequency or pointer column on the 128-point grid, 0 to 127, so that it can index a
// curve or shift a table row.
int gridIndex(long v)
{
  return NS_Utilities::clip(int(v), 0, CEqCurve::kPoints - 1);
}
}  // namespace

// The three arrays run in parallel: one index b, from the low band to the high one, must pick the
// same band in each.
const int CEqCurve::kTypeParam[kBands] = {Param::kInputEQ::kEQLowQ, Param::kInputEQ::kEQLowMidQ,
                                          Param::kInputEQ::kEQHiMidQ, Param::kInputEQ::kEQHiQ};
const int CEqCurve::kFrequencyParam[kBands] = {Param::kInputEQ::kEQLowF, Param::kInputEQ::kEQLowMidF,
                                               Param::kInputEQ::kEQHiMidF, Param::kInputEQ::kEQHiF};
const int CEqCurve::kGainParam[kBands] = {Param::kInputEQ::kEQLowG, Param::kInputEQ::kEQLowMidG,
                                          Param::kInputEQ::kEQHiMidG, Param::kInputEQ::kEQHiG};

CEqCurve::CEqCurve(QWidget* parent, const char* name) : TPaintedWidget<QWidget>(parent)
{
  setObjectName(QString::fromLatin1(name));
  setFocusPolicy(Qt::ClickFocus);
}

// The cache key is made from this object's address, so the picture has to go with the object; a
// later curve at the same address could otherwise be given it.
CEqCurve::~CEqCurve()
{
  unbindFromServer();
  QPixmapCache::remove(classifyState());
}

// The range ends at kWatchedParams - 1, which is the low-pass switch itself. disconnectMemAPI and
// process have to name the same range.
void CEqCurve::connectMemAPI()
{
  m_reload = true;
  observeParamSet(kEQMode, kWatchedParams - 1);
}

void CEqCurve::disconnectMemAPI()
{
  if (connected())
    unobserveParamSet(kEQMode, kWatchedParams - 1);
  clrConnected();
}

void CEqCurve::write(int param, long value)
{
  server()->setIndParam(mem_library(), mem_element(), param, mem_channel(), value, TServerValues::dirtyAllFlags());
}

// The delivered number is not kept here. A change only schedules a redraw, and readModel fetches
// all values afresh when the curve is painted.
void CEqCurve::process(const UINT8* data, int operation, UInt32)
{
  if (!enterProcess())
    return;
  clrReloadRequested();
  const TMemOperation op(data, operation);
  paramSetOperation(op, kEQMode, kWatchedParams - 1);
  // A copy changes nothing; after the defaults the model's notifications bring the redraw.
  if (op.is(ECopyCase) || op.is(EDefaultCase))
    return;
  scheduleRecalc();
}

void CEqCurve::scheduleRecalc()
{
  // However many changes arrive before it runs, one recalculation.
  if (m_updateEventPosted)
    return;
  // Set before posting, because the receiver's thread may run the event before postEvent returns,
  // and the bridge expects the flag to be up.
  m_updateEventPosted = 1;
  QObject* receiver = CAppServer::MS();
  QCoreApplication::postEvent(receiver ? receiver : static_cast<QObject*>(server()),
                              new TMarshallEvent(this, &CEqCurve::ForceUpdateRecalc_bridge));
}

void CEqCurve::ForceUpdateRecalc_bridge(QObject* object)
{
  auto* self = qobject_cast<CEqCurve*>(object);
  if (!self)
    return;
  SYS_ASSERT(self->m_updateEventPosted, "xThis->m_updateEventPosted");
  // Cleared before the redraw is asked for, so that a change arriving from now on posts an event
  // of its own.
  self->m_updateEventPosted = 0;
  self->useLookPixmap();
  self->update();
}

QSize CEqCurve::sizeHint() const
{
  const QPixmap background = backgroundPicture(this);
  return background.isNull() ? QSize(40, 30) : background.size();
}

QString CEqCurve::classifyState() const
{
  // A curve built with the default null name has an empty object name. It needs one before the
  // first key is asked for, and the destructor asks for one too.
  SYS_ASSERT(!objectName().isEmpty(), "name()");
  return lookCacheKey(this, QString::number(quintptr(this)));
}

QPixmap CEqCurve::lookupPixmapInCache() const
{
  return cachedLook(classifyState(), TLookGround::Unfilled);
}

// Runs at the start of a repaint, so the mouse handlers work with the values of the last painting.
// The frequency and gain limits are read from the low band alone and serve all four.
void CEqCurve::readModel()
{
  TServerValues* s = server();
  const quint32 e = quint32(elementNumber());
  const int c = mem_channel();
  for (int b = 0; b < kBands; ++b) {
    bandType[b] = qint16(s->getIndParam(e, quint32(kTypeParam[b]), c, 0));
    bandFrequency[b] = qint16(s->getIndParam(e, quint32(kFrequencyParam[b]), c, 0));
    bandGain[b] = qint16(s->getIndParam(e, quint32(kGainParam[b]), c, 0));
  }
  filterFlags = 0;
  if (s->getIndParam(e, kEQHPFOn, c, 0) != 0)
    filterFlags |= kHighPassOn;
  if (s->getIndParam(e, kEQLPFOn, c, 0) != 0)
    filterFlags |= kLowPassOn;
  mode = qint32(s->getIndParam(e, kEQMode, c, 0));
  frequencyMin = qint16(s->getIndParamMin(e, quint32(kFrequencyParam[0]), c));
  frequencyMax = qint16(s->getIndParamMax(e, quint32(kFrequencyParam[0]), c));
  gainMin = qint16(s->getIndParamMin(e, quint32(kGainParam[0]), c));
  gainMax = qint16(s->getIndParamMax(e, quint32(kGainParam[0]), c));
}

// Any type other than the low-pass one is tested against the high-pass flag, so callers check
// first that the band is a filter.
qint16 CEqCurve::filterGain(int type) const
{
  const quint16 flag = type == kEqLowPassType ? kLowPassOn : kHighPassOn;
  return (filterFlags & flag) != 0 ? kFilterGain : 0;
}

// Fills one band's row by sliding its prototype along the grid. With f = 40, point 40 reads the
// table's centre at 127, point 0 reads entry 87 and point 127 reads entry 214.
void CEqCurve::lcd_eq_tbl(long type, long frequency, long gain, unsigned char band)
{
  if (band >= kBands)
    return;
  // Every index 127 + j - f stays inside its row: the frequency on the grid, the type in the table.
  const int f = gridIndex(NS_Utilities::clip(int(frequency & 0xFF), int(frequencyMin), int(frequencyMax)));
  const int t = NS_Utilities::clip(int(type), 0, kEqTableRows - 1);
  // Tenths of a dB become half dB: 60 (6 dB) gives 12. The product is halved below for that
  // reason, so a table entry of 100 then yields 600.
  qint16 g = qint16(NS_Utilities::clip(int(gain / 5), int(gainMin), int(gainMax)));
  if (t == kEqLowPassType || t == kEqHighPassType)
    g = filterGain(t);
  // Mode 1 has its own shapes only for the first kBpfTableRows types; a higher type takes its row
  // from eq_tbl in either mode.
  const qint16* row = mode == 1 && t < kBpfTableRows ? bpf_table[t] : eq_tbl[t];
  for (int j = 0; j < kPoints; ++j)
    m_response[band][j] = qint16((row[kEqCurveCentre + j - f] * g) / 2);
}

// Needs the rows of all four bands filled by lcd_eq_tbl first. Outside mode 1 the responses are
// simply added, so two bands at 3072 make 6144, which is drawn as step 12. The argument is not
// used.
void CEqCurve::lcd_eq_curve(long)
{
  for (int j = 0; j < kPoints; ++j) {
    int v = 0;
    if (mode != 1) {
      int sum = 0;
      for (int b = 0; b < kBands; ++b)
        sum = NS_Utilities::clip(sum + m_response[b][j], -32768, 32767);
      v = NS_Utilities::clip(sum, -kSumLimit, kSumLimit);
    } else {
      // Starting from 1, a flat band adds 2^0 - 1 = 0 and leaves the level alone. Two bands at
      // 3072 give s = 3, a level of about 4869 and step 10, where plain adding would give 12.
      double s = 1.0;
      for (int b = 0; b < kBands; ++b)
        s += std::pow(2.0, m_response[b][j] / kUnitsPerDoubling) - 1.0;
      // Zero has no logarithm, so it takes the lowest level directly.
      if (s == 0.0) {
        v = -kSumLimit;
      } else {
        const double level = std::log10(std::fabs(s)) * kUnitsPerDoubling / std::log10(2.0);
        v = roundHalfAway(qBound(double(-kSumLimit), level, double(kSumLimit)));
      }
    }
    // Integer division cuts towards zero, so half a step is added on the side of the sign to round
    // to the nearest: 700 gives 1, 800 gives 2 and -800 gives -2.
    const int step = v >= 0 ? (v + kUnitsPerStep / 2) / kUnitsPerStep : (v - kUnitsPerStep / 2) / kUnitsPerStep;
    m_curve[j] = qint8(NS_Utilities::clip(step, -kSteps, kSteps));
  }
}

// Works the plain sum backwards: from the wanted level it takes what the other three bands
// contribute at the selected band's frequency, then divides the rest by the selected shape's
// centre value.
short CEqCurve::getGainFromEq(short level) const
{
  const int sel = m_selectedBand;
  const int fs = gridIndex(bandFrequency[sel]);
  // Aims half a step below the level: 6 gives 2816, the smallest sum that lcd_eq_curve still
  // rounds to step 6.
  qint16 target = qint16(NS_Utilities::clip<short>(level, -kSteps, kSteps) * kUnitsPerStep - kUnitsPerStep / 2);
  for (int b = 0; b < kBands; ++b) {
    if (b == sel)
      continue;
    const int t = NS_Utilities::clip(int(bandType[b]), 0, kEqTableRows - 1);
    // Adding 180 first keeps the dividend from going negative down to -18 dB, so the division
    // rounds down: 60 gives 12 and -3 gives -1.
    qint16 gb = qint16((bandGain[b] + 180) / 5 - 36);
    if (t == kEqLowPassType || t == kEqHighPassType)
      gb = filterGain(t);
    const int index = kEqCurveCentre + fs - gridIndex(bandFrequency[b]);
    target = qint16(target - (eq_tbl[t][index] * gb) / 2);
  }
  const int p = eq_tbl[NS_Utilities::clip(int(bandType[sel]), 0, kEqTableRows - 1)][kEqCurveCentre];
  // Yields half dB, then tenths: a target of 2816 with a centre of 512 gives 11, so 55. A centre
  // of zero cannot be divided by and gives 0.
  const int result = p != 0 ? ((target * 2) / p) * 5 : 0;
  return short(NS_Utilities::clip(result, int(gainMin), int(gainMax)));
}

void CEqCurve::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  TServerValues* s = server();
  // Without a ready model the public band values stay as they were set, and the curve is drawn
  // from them.
  if (serverValid(s) && memAPIReady())
    readModel();
  // Made once and kept for later repaints; a plain fill in the widget's background colour stands
  // in where there is no picture.
  if (m_backdrop.isNull()) {
    m_backdrop = backgroundPicture(this);
    if (m_backdrop.isNull() && !size().isEmpty()) {
      m_backdrop = QPixmap(size());
      m_backdrop.fill(palette().color(backgroundRole()));
    }
  }
  if (!m_backdrop.isNull())
    painter.drawPixmap(0, 0, m_backdrop);
  for (int b = 0; b < kBands; ++b)
    lcd_eq_tbl(bandType[b], bandFrequency[b], bandGain[b], static_cast<unsigned char>(b));
  lcd_eq_curve(16);

  const int w = width();
  const int h = height();
  const int yc = h / 2;
  // Points run from x = 1 to w - 1, and 25 steps span half the height: with h = 100, step 25 lies
  // at y = 0 and step -25 at y = 100.
  const auto point = [&](int j) {
    return QPoint(1 + ((w - 2) * j) / (kPoints - 1), yc - (m_curve[j] * h) / (2 * kSteps));
  };
  const QPen fillPen(curveFill, 0, Qt::SolidLine);
  const QPen linePen(curveOutline, 0, Qt::SolidLine);
  for (int j = 0; j < kPoints - 1; ++j) {
    const QPoint p = point(j);
    const QPoint q = point(j + 1);
    // The patch between the centre line and one curve segment; p is repeated only to fill the
    // fifth corner. The segment's line is drawn after it so that its own fill does not cover it.
    const QPoint area[5] = {QPoint(p.x(), yc), QPoint(q.x(), yc), q, p, p};
    painter.setPen(fillPen);
    painter.setBrush(curveFill);
    painter.drawPolygon(area, 5);
    painter.setPen(linePen);
    painter.drawLine(p, q);
  }
}

// Chooses the band and stores the starting frequency and level, from which every later move is
// measured. In a widget 256 wide, x = 100 falls on grid point 50.
void CEqCurve::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton)
    return;
  m_pressed = 1;
  m_pressPos = event->position().toPoint();
  const int x128 = gridIndex(width() > 0 ? (m_pressPos.x() * kPoints) / width() : 0);
  // The nearest band; on a tie the lower one.
  int best = 0;
  for (int b = 1; b < kBands; ++b)
    if (std::abs(bandFrequency[b] - x128) < std::abs(bandFrequency[best] - x128))
      best = b;
  m_selectedBand = qint16(best);
  m_pressFrequency = bandFrequency[best];
  m_pressLevel = m_curve[x128];
}

void CEqCurve::mouseMoveEvent(QMouseEvent* event)
{
  if (!m_pressed || width() <= 0 || height() <= 0)
    return;
  // Offsets are taken from the press, not from the previous move, so rounding does not build up.
  // At 256 wide, 50 pixels are 25 grid points; at 100 high, 20 pixels up are 10 steps.
  const QPoint at = event->position().toPoint();
  const qint16 dx = qint16(at.x() - m_pressPos.x());
  const qint16 dy = qint16(m_pressPos.y() - at.y());
  const qint16 frequency =
      qint16(NS_Utilities::clip(m_pressFrequency + (dx * kPoints) / width(), int(frequencyMin), int(frequencyMax)));
  const qint16 level = qint16(m_pressLevel + (dy * 2 * kSteps) / height());
  const int band = m_selectedBand;
  const short gain = getGainFromEq(level);
  TServerValues* s = server();
  if (!memAPIReady() || !serverValid(s))
    return;
  // Only the model is written. The band values here, and with them the curve, follow when
  // readModel next runs.
  write(kFrequencyParam[band], frequency);
  write(kGainParam[band], gain);
}

void CEqCurve::mouseReleaseEvent(QMouseEvent*)
{
  m_pressed = 0;
}
