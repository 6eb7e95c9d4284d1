/*
 * Compares a meter level with a table entry and shows the picture for the result. process() stores
 * each level in an atomic, since it may run outside the main thread; pictures change only on the
 * main thread, in showImage(). Two notifiers feed changeState() and changeThreshold(), and these,
 * like onlineChange(), go through triggerUpdate() to have thresholdState() choose again.
 * connectMemAPI() picks the table first, then creates the notifiers and resets the lamp.
 */
#include "Widgets/CThresholdMeter.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/base/MeterConnection.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QEvent>
#include <QPainter>

#include <cstdlib>

void CThresholdMeter::requestMeter(TServerValues& meters, bool on)
{
  requestMeterLevels(*this, meters, on);
}

CThresholdMeter::CThresholdMeter(QWidget* parent, const char* name) : TPaintedWidget<QWidget>(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  setNumDefaultKind(0);
  setUndoEnable(false);
  setFocusPolicy(Qt::ClickFocus);
  m_table = &m_thresholdLevel;
}

CThresholdMeter::~CThresholdMeter()
{
  unbindFromServer();
  TServerValues* s = server();
  if (memAPIReady() && serverValid(s) && connected())
    if (s)
      requestMeter(*s, false);
  deleteNotifiers();
}

int CThresholdMeter::thresholdState() const
{
  // The threshold's magnitude is the index, held to the last entry: -20 reads entry 20, or entry 0
  // when the fixed level stands in for a table.
  const int i = std::min(std::abs(m_threshold), m_maximumIndex);
  if (!m_online || m_state == 0)
    return kInactive;
  return m_level.load() < int(m_table[i]) ? kBelow : kAtOrAbove;
}

void CThresholdMeter::setImageList(const QString& text)
{
  if (text == imageList())
    return;
  // Position decides meaning: the first name is the inactive picture, the second at or above, the
  // third below. Empty parts are dropped, so "a;;b" makes b the second picture.
  m_names = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  loadImages();
}

void CThresholdMeter::setPathPrefix(const QString& text)
{
  if (text == m_pathPrefix)
    return;
  m_pathPrefix = text;
  loadImages();
}

void CThresholdMeter::loadImages()
{
  m_images.clear();
  for (const QString& n : std::as_const(m_names)) {
    QString name = n;
    m_images.append(m_pathPrefix.isEmpty() ? NS_Utilities::loadPixmap(name)
                                           : NS_Utilities::loadPixmap(name, &m_pathPrefix));
  }
  // The first picture sets the widget's fixed size for all of them; the others are drawn unscaled
  // at the top left corner.
  if (!m_images.isEmpty() && !m_images.first().isNull())
    setFixedSize(m_images.first().size());
  showImage(0);
}

void CThresholdMeter::showImage(int index)
{
  if (!SYS_ASSERT(mainThreadRunning(), "mainThreadRunning()"))
    return;
  // An index with no picture is ignored and the former picture stays, as when a list of two is
  // asked for kBelow.
  if (index < 0 || index >= m_images.size())
    return;
  m_current = index;
  updateErasePixmap(&m_images[index]);
}

void CThresholdMeter::triggerUpdate()
{
  showImage(thresholdState());
}

void CThresholdMeter::resetMeter()
{
  m_level.store(0);
  showImage(0);
}

void CThresholdMeter::changeState(int value)
{
  if (value == m_state)
    return;
  m_state = value;
  triggerUpdate();
}

void CThresholdMeter::changeThreshold(int value)
{
  if (value == m_threshold)
    return;
  m_threshold = value;
  triggerUpdate();
}

void CThresholdMeter::onlineChange(bool online)
{
  m_online = online ? 1 : 0;
  // A level from before the change no longer counts; until a new one arrives, the lamp compares
  // zero.
  m_level.store(0);
  triggerUpdate();
}

void CThresholdMeter::setupTable()
{
  TServerValues* s = server();
  int maximum = 0;
  const unsigned short* table = nullptr;
  if (memAPIReady() && serverValid(s) && m_meterThresholdTableId != 0)
    table = s->meterTable(m_meterThresholdTableId, maximum);
  if (table && maximum > 0) {
    m_table = table;
    // The server reports a number of entries, so 128 gives a last index of 127.
    m_maximumIndex = maximum - 1;
  } else {
    // Points at the member itself, so a later setThresholdLevel() counts from the next comparison,
    // and m_table is never null.
    m_table = &m_thresholdLevel;
    m_maximumIndex = 0;
  }
  m_threshold = 0;
}

void CThresholdMeter::deleteNotifiers()
{
  // The pointers are cleared so that connecting, disconnecting and destruction can each call this,
  // in any order, without deleting twice.
  delete m_stateNotifier;
  m_stateNotifier = nullptr;
  delete m_thresholdNotifier;
  m_thresholdNotifier = nullptr;
}

void CThresholdMeter::connectMemAPI()
{
  setupTable();
  TServerValues* s = server();
  if (!memAPIReady() || !serverValid(s))
    return;
  if (connectMeterOnline(this, s, m_onlineConnection)) {
    m_online = s->online() ? 1 : 0;
    // Old notifiers go first, so connecting again does not leave two of them calling the same
    // slot.
    deleteNotifiers();
    if (!m_stateNamedAddress.isEmpty())
      m_stateNotifier = CSimpleNotifier::Create(*s, this, m_stateNamedAddress, mem_absCh(), SLOT(changeState(int)));
    if (!m_thresholdNamedAddress.isEmpty())
      m_thresholdNotifier =
          CSimpleNotifier::Create(*s, this, m_thresholdNamedAddress, mem_absCh(), SLOT(changeThreshold(int)));
  }
  resetMeter();
}

void CThresholdMeter::disconnectMemAPI()
{
  TServerValues* s = server();
  if (memAPIReady() && serverValid(s)) {
    if (connected()) {
      if (s)
        requestMeter(*s, false);
      disconnect(m_onlineConnection);
      m_online = 0;
      deleteNotifiers();
    }
    resetMeter();
  }
  TMemProxy::disconnectMemAPI();
}

void CThresholdMeter::process(const UINT8* data, int operation, UInt32)
{
  if (operation != ERegularCase)
    return;
  // Two 7-bit parts, the high one first: 2 and 5 make 261. Without data the stored level stays and
  // is only judged again.
  if (data)
    m_level.store(data[0] * 128 + data[1]);
  if (mainThreadRunning()) {
    const int state = thresholdState();
    if (state != m_current)
      showImage(state);
    return;
  }
  TServerValues* s = server();
  if (!SYS_ASSERT(serverValid(s), "server.valid()"))
    return;
  // Widgets may be touched only on the main thread, so another thread leaves the level stored and
  // posts an event instead of drawing.
  s->postObserverEvent(this);
}

QPixmap CThresholdMeter::lookupPixmapInCache() const
{
  // The picture's index is part of the key, so each state has its own cached look.
  return cachedLook(lookCacheKey(this, QString::number(m_current)), TLookGround::Background);
}

void CThresholdMeter::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  if (m_images.isEmpty())
    return;
  const QPixmap& picture = m_current < m_images.size() ? m_images[m_current] : m_images.first();
  if (!picture.isNull())
    painter.drawPixmap(0, 0, picture);
}
