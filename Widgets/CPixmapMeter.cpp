/*
 * Turns the level bytes of a meter channel into a frame of a picture strip and paints that frame.
 * Binding picks the threshold table and then asks the server for levels, which process receives,
 * possibly off the main thread. There a level becomes an index in the atomic m_levelIndex; only
 * the main thread moves that index into m_subImage, the frame that is painted. Frame count and
 * bound list must be set while the meter is not connected, since the thresholds are resized and
 * rewritten in place.
 */
#include "Widgets/CPixmapMeter.h"

#include "KernelLayer/meters/MeterObserverProxy.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/base/MeterLevelIndex.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QPainter>

#include <algorithm>

CPixmapMeter::CPixmapMeter(QWidget* parent, const char* name) : TPaintedWidget<QWidget>(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  // A display: no undo snapshot and no reset to a default.
  setNumDefaultKind(0);
  setUndoEnable(false);
}

CPixmapMeter::~CPixmapMeter()
{
  // Metering is released first: the relay hands levels over on this thread, so none reaches the
  // meter once it is detached.
  if (TServerValues* s = meterServer(); memAPIReady() && s && connected())
    requestMeter(*s, false);
  unbindFromServer();
}

TServerValues* CPixmapMeter::meterServer() const
{
  return server();
}

void CPixmapMeter::requestMeter(TServerValues& meters, bool on)
{
  // Requesting and letting go pass the same check, so a channel that was not requested for lack of
  // a meter is not released either.
  const ulong element = ulong(meters.translateElementIndex(mem_library(), mem_element()));
  if (TMeterObserverProxy::hasMeterChannel(element, ulong(mem_index()), mem_channel()))
    meters.reqMeterData(on, this, element, ulong(mem_index()), mem_channel());
}

int CPixmapMeter::maxIndex() const
{
  // A strip of n frames needs n - 1 thresholds, because a level below all of them already gives
  // frame 0. With 4 frames the own list holds 4 bounds but 3 are searched, which keeps the index
  // within 0 to 3.
  return m_serverTable ? m_serverMaxIndex : int(m_bounds.size()) - 1;
}

int CPixmapMeter::meterLevelIndex(unsigned short level) const
{
  return ::meterLevelIndex(m_serverTable ? m_serverTable : m_bounds.data(), maxIndex(), level);
}

void CPixmapMeter::setupMeterTable()
{
  // Cleared first, so that table id 0 or a failed lookup falls back to the own bounds and not to
  // the table of an earlier binding.
  m_serverTable = nullptr;
  m_serverMaxIndex = 0;
  TServerValues* s = server();
  if (!memAPIReady() || !s || m_meterTableId == 0)
    return;
  int count = 0;
  const unsigned short* table = s->meterTable(m_meterTableId, count);
  if (table && count > 0) {
    // The pointer is kept, not a copy, so the table must stay in place while it is in use. With 32
    // frames at most 31 of its thresholds are searched, however long it is.
    m_serverTable = table;
    m_serverMaxIndex = std::min(count, m_nSubImages - 1);
  }
}

void CPixmapMeter::setupBoundTable()
{
  const QStringList entries = m_boundList.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  SYS_ASSERT(m_nSubImages > 0, "m_nSubImages > 0");
  SYS_ASSERT(int(m_bounds.size()) == m_nSubImages, "m_bounds.size() == m_nSubImages");
  const int n = std::min<int>({int(entries.size()), m_nSubImages, int(m_bounds.size())});
  for (int i = 0; i < n; ++i) {
    bool ok = false;
    // Bounds are hexadecimal: 1F0 gives 496. An entry that cannot be read or exceeds FFFF becomes
    // 0, a threshold that every level reaches.
    const uint v = entries[i].trimmed().toUInt(&ok, 16);
    m_bounds[size_t(i)] = ok && v <= 0xFFFFu ? static_cast<unsigned short>(v) : 0;
  }
}

void CPixmapMeter::adjustParams()
{
  m_images.clear();
  for (QString name : m_imageNames)
    m_images.append(m_pathPrefix.isEmpty() ? NS_Utilities::loadPixmap(name)
                                           : NS_Utilities::loadPixmap(name, &m_pathPrefix));
  if (m_currentImage >= m_images.size() || m_images[m_currentImage].isNull())
    return;
  if (!SYS_ASSERT(m_nSubImages, "m_nSubImages"))
    return;
  const QPixmap& strip = m_images[m_currentImage];
  const uint n = uint(m_nSubImages);
  // The widget takes the size of one frame: a strip 20 wide and 640 high with 32 stacked frames
  // gives 20 by 20.
  if (m_subDirection == RowImages)
    setFixedSize(int(uint(strip.width()) / n), strip.height());
  else
    setFixedSize(strip.width(), int(uint(strip.height()) / n));
}

void CPixmapMeter::setImageList(const QString& text)
{
  if (text == imageList())
    return;
  m_imageNames = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  adjustParams();
  updateErasePixmap(lookMarker());
}

void CPixmapMeter::setPathPrefix(const QString& text)
{
  if (text == m_pathPrefix)
    return;
  m_pathPrefix = text;
  adjustParams();
  updateErasePixmap(lookMarker());
}

void CPixmapMeter::setSubDirection(SubDirection direction)
{
  if (direction == m_subDirection)
    return;
  m_subDirection = direction;
  adjustParams();
  updateErasePixmap(lookMarker());
}

void CPixmapMeter::setnSubImages(int count)
{
  SYS_ASSERT(!connected(), "!connected()");
  if (count < 1)
    count = 1;
  if (count == m_nSubImages)
    return;
  // Bounds the list does not fill stay at FFFF and out of reach, as process yields at most 255 *
  // 128 + 255 = 32895. Resizing comes before setupBoundTable, which expects as many bounds as
  // frames.
  m_bounds.assign(size_t(count), 0xFFFF);
  m_nSubImages = count;
  setupBoundTable();
  adjustParams();
  updateErasePixmap(lookMarker());
}

void CPixmapMeter::setBoundList(const QString& text)
{
  SYS_ASSERT(!connected(), "!connected()");
  if (text == m_boundList)
    return;
  m_boundList = text;
  setupBoundTable();
}

void CPixmapMeter::setCurrentImage(int index)
{
  if (index < 0 || index >= m_images.size())
    return;
  m_currentImage = index;
  adjustParams();
  updateErasePixmap(lookMarker());
  update();
}

void CPixmapMeter::connectMemAPI()
{
  // The thresholds are chosen before levels are requested, so that the first level is already
  // mapped through the right table.
  setupMeterTable();
  TServerValues* s = server();
  if (!memAPIReady() || !s)
    return;
  if (connected()) {
    if (TServerValues* meters = meterServer())
      requestMeter(*meters, true);
    connect(s, &TServerValues::onlineChanged, this, &CPixmapMeter::onlineChange, Qt::UniqueConnection);
  }
  resetMeter();
}

void CPixmapMeter::disconnectMemAPI()
{
  TServerValues* s = server();
  if (memAPIReady() && s && connected()) {
    if (TServerValues* meters = meterServer())
      requestMeter(*meters, false);
    disconnect(s, &TServerValues::onlineChanged, this, &CPixmapMeter::onlineChange);
  }
  // Cleared last, because the release above is done only while connected() holds.
  clrConnected();
}

void CPixmapMeter::process(const UINT8* data, int operation, UInt32)
{
  if (operation != ERegularCase)
    return;
  // The first byte counts in steps of 128: bytes 2 and 5 give level 261. A call without data goes
  // on with the index stored last.
  if (data)
    m_levelIndex.store(meterLevelIndex(static_cast<unsigned short>(data[0] * 128 + data[1])));
  const int index = m_levelIndex.load();
  if (m_subImage == index)
    return;
  // Widgets may be touched only on the main thread, so another thread leaves the index in
  // m_levelIndex and posts an event. A later level simply overwrites the index.
  if (!mainThreadRunning()) {
    TServerValues* s = server();
    if (SYS_ASSERT(s, "server.valid()"))
      s->postObserverEvent(this);
    return;
  }
  clrReloadRequested();
  int frame = index;
  // The unsigned comparison catches a negative index as well as one past the last frame; both show
  // frame 0.
  if (uint(index) >= uint(m_nSubImages)) {
    frame = 0;
    m_levelIndex.store(0);
  }
  // Only a change of the frame is drawn.
  if (frame == m_subImage)
    return;
  m_subImage = frame;
  valueChange();
}

void CPixmapMeter::valueChange()
{
  updateErasePixmap(lookMarker());
  update();
}

void CPixmapMeter::resetMeter()
{
  // Only the index is reset here; m_subImage changes nowhere but in process.
  m_levelIndex.store(0);
  reloadMemoryAPIValues();
  update();
}

void CPixmapMeter::onlineChange(bool)
{
  resetMeter();
}

QString CPixmapMeter::classifyState() const
{
  return QStringLiteral("CPixmapMeter/%1/%2").arg(objectName()).arg(m_currentImage);
}

QPixmap CPixmapMeter::lookupPixmapInCache() const
{
  return cachedLook(classifyState(), TLookGround::Transparent);
}

void CPixmapMeter::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  if (m_currentImage >= m_images.size() || m_images[m_currentImage].isNull())
    return;
  const QPixmap& strip = m_images[m_currentImage];
  const uint n = uint(std::max(1, m_nSubImages));
  const uint k = uint(m_subImage);
  const QPoint origin = m_subDirection == RowImages ? QPoint(int(k * (uint(strip.width()) / n)), 0)
                                                    : QPoint(0, int(k * (uint(strip.height()) / n)));
  // The source runs from the frame's corner to the end of the strip, and the fixed size from
  // adjustParams cuts it to one frame. Frame 2 of 32 in a strip 640 high starts at y = 40.
  painter.drawPixmap(QPoint(0, 0), strip, QRect(origin, QPoint(strip.width() - 1, strip.height() - 1)));
}
