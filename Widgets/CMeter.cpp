/*
 * Turns the raw level and peak of a meter channel into a clipped picture. process() stores the
 * numbers in atomics and leaves the showing to the main thread, where applyLevels() turns them
 * into segment counts with the current threshold table and renews the look when a count has moved.
 * The mode and picture setters go through setupTable(), which picks table and range together and
 * puts the levels back to rest. Painting uncovers the lit picture along the bar, plus one separate
 * segment for the peak.
 */
#include "Widgets/CMeter.h"

#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/base/MeterConnection.h"
#include "Widgets/data/MeterThresholdTables.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kShortMaximum = 12;
constexpr int kLongMaximum = 32;
// No 16-bit threshold lies above this level, so meterLevelIndex() returns maxValue() for it, the
// same bar position that the resets set directly.
constexpr quint16 kReductionRest = 65535;

}  // namespace

void CMeter::requestMeter(TServerValues& meters, bool on)
{
  requestMeterLevels(*this, meters, on);
}

CMeter::CMeter(QWidget* parent, const char* name)
    : TPaintedWidget<QWidget>(parent), TRangeControl(0, kShortMaximum, 1, 1, 0)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  setupTable();
  setNumDefaultKind(0);
  setUndoEnable(false);
}

CMeter::~CMeter()
{
  unbindFromServer();
  disconnectMemAPI();
}

int CMeter::meterLevelIndex(unsigned short level) const
{
  if (!m_table)
    return 0;
  // The search needs the first maxValue() thresholds in ascending order. It stops behind
  // thresholds equal to the level: with distinct entries, a level equal to the third gives 3, and
  // one below the first gives 0.
  return int(std::upper_bound(m_table, m_table + maxValue(), level) - m_table);
}

QString CMeter::classifyState() const
{
  return QStringLiteral("CMeter/%1/%2/%3")
      .arg(objectName())
      .arg(value())
      .arg(m_reductionMode ? QStringLiteral("reduction") : QStringLiteral("level"));
}

void CMeter::setMeterImage(const QPixmap& picture)
{
  m_meterImage = picture;
  if (picture.isNull())
    return;
  setFixedSize(picture.size());
  // The direction must be settled before setupTable(), which chooses the table by it. A square
  // picture counts as horizontal.
  m_vertical = !(picture.width() >= picture.height());
  setupTable();
  updateGeometry();
}

void CMeter::setReductionMode(bool on)
{
  m_reductionMode = on;
  setupTable();
  updateGeometry();
}

void CMeter::setPoints32Mode(bool on)
{
  m_points32Mode = on;
  setupTable();
  updateGeometry();
}

void CMeter::setupTable()
{
  using namespace MeterThresholdTables;
  int maximum = kShortMaximum;
  // Reduction and upright level meters have 12 steps; a horizontal level meter gets 32 even
  // without the 32-point mode.
  if (m_reductionMode) {
    m_table = s_db48gr;
  } else if (m_vertical && !m_points32Mode) {
    m_table = s_db48;
  } else {
    m_table = s_db72;
    maximum = kLongMaximum;
  }
  // A new table or picture lays the segments out anew.
  m_segmentSize = 0;
  setRange(0, maximum);
  resetLevels();
  directSetValue(m_reductionMode ? maxValue() : minValue());
  updateErasePixmap(nullptr);
}

void CMeter::resetLevels()
{
  m_peakIndex = 0;
  m_peakLevel.store(0);
  // Forgotten together with the index, so that the next nonzero peak counts as new and is looked
  // up in the table now in use.
  m_lastPeakLevel = 0;
  m_level.store(m_reductionMode ? kReductionRest : 0);
}

void CMeter::resetMeter()
{
  resetLevels();
  directSetValue(m_reductionMode ? maxValue() : minValue());
  m_needsRepaint = false;
  updateErasePixmap(nullptr);
}

void CMeter::onlineChange(bool)
{
  resetMeter();
}

void CMeter::connectMemAPI()
{
  TServerValues* s = server();
  if (!memAPIReady() || !serverValid(s))
    return;
  connectMeterOnline(this, s, m_onlineConnection);
  resetMeter();
}

void CMeter::disconnectMemAPI()
{
  TServerValues* s = server();
  if (memAPIReady() && serverValid(s) && connected()) {
    // The levels are given up while the binding still stands; the base class disconnects last.
    if (s)
      requestMeter(*s, false);
    disconnect(m_onlineConnection);
  }
  TMemProxy::disconnectMemAPI();
}

void CMeter::process(const UINT8* data, int operation, UInt32)
{
  if (operation != ERegularCase)
    return;
  if (data) {
    // The high seven bits come first: bytes 100 and 5 make 100 * 128 + 5 = 12805. A call without
    // data keeps the stored levels.
    m_level.store(quint16(data[0] * 128 + data[1]));
    if (!m_reductionMode)
      m_peakLevel.store(quint16(data[2] * 128 + data[3]));
  }
  if (!mainThreadRunning()) {
    // One update at a time is on its way; the levels it finds are the latest.
    if (m_updatePosted.loadAcquire())
      return;
    TServerValues* s = server();
    if (!SYS_ASSERT(serverValid(s), "server.valid()"))
      return;
    m_updatePosted.storeRelease(1);
    s->postObserverEvent(this);
    return;
  }
  // Lowered before the levels are read, so an update arriving from here on posts a new event
  // instead of being passed over.
  m_updatePosted.storeRelease(0);
  applyLevels();
}

void CMeter::applyLevels()
{
  const int index = meterLevelIndex(m_level.load());
  int peak = m_peakIndex;
  const quint16 peakLevel = m_peakLevel.load();
  if (peakLevel != m_lastPeakLevel) {
    m_lastPeakLevel = peakLevel;
    peak = meterLevelIndex(peakLevel);
  }
  if (index != value() || peak != m_peakIndex) {
    // Raised before setValue(): if valueChange() runs inside that call it lowers the flag again,
    // and if it does not, as may happen when the peak alone moved, the test below still redraws.
    m_needsRepaint = true;
    m_peakIndex = peak;
    setValue(index);
  }
  if (m_needsRepaint)
    valueChange();
}

void CMeter::valueChange()
{
  m_needsRepaint = false;
  updateErasePixmap(nullptr);
}

QPixmap CMeter::lookupPixmapInCache() const
{
  // The meter keeps no pictures: its look is drawn fresh at its size.
  return cachedLook(QString(), TLookGround::Background);
}

void CMeter::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  if (m_reductionMode != m_reductionShown) {
    m_reductionShown = m_reductionMode;
    // The pictures trade places, so the next change of mode brings the former one back.
    if (!m_reductionImage.isNull()) {
      std::swap(m_meterImage, m_reductionImage);
      m_segmentSize = 0;
    }
  }
  if (m_meterImage.isNull())
    return;
  const int length = availableLength();
  const int maximum = maxValue();
  // Whole pixels: a length of 125 over 12 steps gives segments of 10.
  if (m_segmentSize == 0 && maximum > 0)
    m_segmentSize = length / maximum;
  const int pos = positionFromValue(maximum - value(), length);
  const int w = width();
  const int h = height();
  QRect bar;
  if (m_vertical)
    bar = m_reductionMode ? QRect(QPoint(0, m_segmentSize + 1), QPoint(w - 1, pos - 1)) : QRect(0, pos, w, h - pos);
  else
    bar = m_reductionMode ? QRect(w - pos, 0, pos, h) : QRect(0, 0, w - pos, h);
  if (bar.isValid() && !bar.isEmpty()) {
    painter.save();
    painter.setClipRect(bar);
    painter.drawPixmap(0, 0, m_meterImage);
    painter.restore();
  }
  if (!drawPeak())
    return;
  const int ppos = positionFromValue(maximum - m_peakIndex, length);
  // A peak that does not rise above the bar is already covered by it.
  if (ppos >= pos)
    return;
  const QRect segment =
      m_vertical ? QRect(0, ppos, w, m_segmentSize) : QRect(w - ppos - m_segmentSize, 0, m_segmentSize, h);
  painter.save();
  painter.setClipRect(segment);
  painter.drawPixmap(0, 0, m_meterImage);
  painter.restore();
}
