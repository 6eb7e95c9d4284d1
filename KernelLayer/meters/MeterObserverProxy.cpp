/*
 * Keeps the device sending meter levels and spreads its replies over the channel elements. Widgets
 * are counted per reply group; while the relay is enabled and not halted, a one-shot timer renews
 * the requests of the groups in use. Replies enter through activateMessage, which works out the
 * meter channel of each value pair and gives the pair to that channel's element. A second timer
 * loop emits meterUpdate, on which the elements hand their levels to the widgets. m_channelLock
 * guards the elements and counts, TRequestLocks the requests. Both timers live on the GUI thread,
 * so calls from other threads are posted there.
 */
#include "KernelLayer/meters/MeterObserverProxy.h"

#include "KernelLayer/device/DeviceMessages.h"
#include "KernelLayer/meters/MeterChannelData.h"
#include "KernelLayer/meters/MeterObserverElement.h"
#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "appserver/CAppServer.h"
#include "appserver/CMarshallDispatcher.h"
#include "appserver/TMarshallEvent.h"
#include "memAPI2/MemElementNumbers.h"
#include "platform/diagnostics/SystemAssert.h"
#include "platform/threads/PostedEvents.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QTimer>

namespace {

// The server's lock (when there is a server), then the relay's request lock: a request writes to the
// device, which takes the server's lock, and a window bound under the server's lock asks for its
// meters; both are always taken in this order.
class TRequestLocks {
public:
  // Instances nest, for example when setState calls postMeterRequest, so both locks have to be
  // recursive.
  TRequestLocks(const TServerValues* server, TRecursiveMutex& requests) : m_server(server), m_requests(requests)
  {
    if (m_server)
      m_server->lock();
    m_requests.lock();
  }
  ~TRequestLocks()
  {
    m_requests.unlock();
    if (m_server)
      m_server->unlock();
  }
  TRequestLocks(const TRequestLocks&) = delete;
  TRequestLocks& operator=(const TRequestLocks&) = delete;

private:
  // Taken once as a plain pointer, so the unlock reaches the same server as the lock even if
  // detachServer clears the relay's reference in between.
  const TServerValues* m_server;
  TRecursiveMutex& m_requests;
};

}  // namespace

namespace {

using namespace NS_MeterChannels;
using namespace NS_DeviceMessage;

constexpr int kMeterMessageLength = 12;
// Group byte, index byte and offset byte come before the first pair.
constexpr int kFirstPair = 9;
constexpr int kLastMeterChannel = kNumMeterAllTotal - 1;

const TMeterElementRow* meterElement(unsigned long element)
{
  for (const TMeterElementRow& row : kMeterElements)
    if (static_cast<unsigned long>(row.element) == element)
      return &row;
  return nullptr;
}

void postToGui(QObject* fallback, QEvent* event)
{
  QObject* receiver = CAppServer::MS();
  NS_PostedEvents::post(receiver ? receiver : fallback, event);
}

}  // namespace

TMeterObserverProxy::TMeterObserverProxy(TServerValues* server) : TObserverProxy(false), m_server(server)
{
  if (!SYS_ASSERT(server, "server.valid()"))
    return;
  connect(server, &TServerValues::onlineStateChanged, this, &TMeterObserverProxy::handleResetMeter);
  m_peakHoldNotifier = makeNotifier("00kSetupMeterSetup/kMeterSetupPeakHold", SLOT(handlePeakHoldChanged(int)));
  m_inpPointNotifier = makeNotifier("00kSetupMeterSetup/kMeterSetupInpPoint", SLOT(handleMeterPointChanged(int)));
  m_outPointNotifier = makeNotifier("00kSetupMeterSetup/kMeterSetupOutPoint", SLOT(handleMeterPointChanged(int)));
}

TMeterObserverProxy::~TMeterObserverProxy()
{
  for (CMeterObserverElement*& element : m_channels)
    NS_Utilities::safe_delete1(element);
}

// The notifiers let go of the server before the reference is cleared. From then on serverValid is
// false, and requests and hand-overs return early.
void TMeterObserverProxy::detachServer()
{
  for (CSimpleNotifier* notifier : {m_peakHoldNotifier, m_inpPointNotifier, m_outPointNotifier})
    if (notifier)
      notifier->detachFromServer();
  m_server.clear();
}

// Also false while the server is closing down, so no more meter requests go out then.
bool TMeterObserverProxy::serverValid() const
{
  return !m_server.isNull() && !m_server->closingDown();
}

CSimpleNotifier* TMeterObserverProxy::makeNotifier(const char* address, const char* slot)
{
  // Made and bound on the GUI thread as children of the relay; from another thread made without a
  // parent (it moves itself to the GUI thread) and bound there.
  if (mainThreadRunning()) {
    CSimpleNotifier* notifier = CSimpleNotifier::Create(*m_server, this, QString::fromLatin1(address), 0, slot);
    return notifier;
  }
  auto* notifier = new CSimpleNotifier(nullptr);
  // Connected before the binding is posted, so that a value arriving with the binding is not
  // missed.
  connect(notifier, SIGNAL(valueChanged(int)), this, slot);
  notifier->setNamedAddress(QString::fromLatin1(address));
  postToGui(this, new TMarshallEvent(notifier, &TMeterObserverProxy::bindNotifier_bridge, this));
  return notifier;
}

void TMeterObserverProxy::bindNotifier_bridge(QObject* notifier, QObject* relay)
{
  auto* n = qobject_cast<CSimpleNotifier*>(notifier);
  auto* self = qobject_cast<TMeterObserverProxy*>(relay);
  if (!n)
    return;
  if (!self || !self->serverValid()) {
    // Without the relay nobody owns the parentless notifier, so it is deleted here. If only the
    // server is gone it stays, because a member of the relay still points to it.
    if (!self)
      n->deleteLater();
    return;
  }
  if (!n->parent())
    n->setParent(self);
  self->m_server->assignServerChannel(n, 0);
}

// Effect index 28 gives 8; an index without a row, such as 5, comes back unchanged. meterChannel,
// groupIdentifier and createElement all go through it, so a derived meter value shares channel,
// group and direction with its source.
unsigned long TMeterObserverProxy::sourceIndex(unsigned long element, unsigned long index)
{
  for (const TMeterValueSource& s : kMeterValueSources)
    if (static_cast<unsigned long>(s.element) == element && static_cast<unsigned long>(s.index) == index)
      return static_cast<unsigned long>(s.source);
  return index;
}

// Bus element 370 with index 2 and channel 5 gives 240 + 2 * 8 + 5 = 261. An element missing from
// the table gives channel 0, while a known element with an index or channel out of range gives -1.
int TMeterObserverProxy::meterChannel(unsigned long element, unsigned long shownIndex, int channel)
{
  const unsigned long index = sourceIndex(element, shownIndex);
  const TMeterElementRow* row = meterElement(element);
  if (!row)
    return 0;
  // The span keeps a channel from sliding into the next index: for stereo element 379, channel 2
  // of index 0 would be 306, the first channel of index 1.
  if (index >= static_cast<unsigned long>(row->indices) || channel < 0 || channel >= row->channelSpan)
    return -1;
  const int c = row->base + int(index) * row->channelsPerIndex + channel;
  if (!SYS_ASSERT(c >= 0 && c < kNumMeterAllTotal, "channel >= 0 && channel < kNumMeterAllTotal"))
    return -1;
  return c;
}

bool TMeterObserverProxy::hasMeterChannel(unsigned long element, unsigned long index, int channel)
{
  const TMeterElementRow* row = meterElement(element);
  // Matrix outputs do have channel numbers, but the device does not meter them, so the number
  // alone is not enough.
  return (!row || row->metered) && meterChannel(element, index, channel) >= 0;
}

// Packs group, index, first channel and channel count into one byte each, from the top down. Input
// index 2 with channel 20 falls in the run from 16 and gives 0x00021010, so channels 16 to 31 of
// that index share one request.
quint32 TMeterObserverProxy::groupIdentifier(unsigned long element, unsigned long shownIndex, int channel)
{
  const unsigned long index = sourceIndex(element, shownIndex);
  const TMeterElementRow* row = meterElement(element);
  if (!row || row->group < 0)
    return kDefaultGroupKey;
  const TGroupKeyRow& key = kGroupKeys[row->group];
  const int start = row->element == Elem::kMeterInputRaw ? (channel / 16) * 16 : key.start;
  return quint32(row->group) << 24 | quint32(index & 0xFF) << 16 | quint32(start & 0xFF) << 8 | quint32(key.count);
}

// The caller holds m_channelLock. The index decides whether the meter is inverted and which meter
// point resets it. The element is made once per channel and then kept, so the first request for a
// channel settles both.
CMeterObserverElement* TMeterObserverProxy::createElement(int c, unsigned long element, unsigned long shownIndex)
{
  const unsigned long index = sourceIndex(element, shownIndex);
  const TMeterElementRow* row = meterElement(element);
  bool inverted = false;
  int follows = 0;  // 1 input point, 2 output point
  if (row && row->element == Elem::kMeterInputRaw) {
    inverted = index == 3 || index == 5;
    follows = index == 0 ? 1 : 0;
  } else if (row && row->group >= 1 && row->group <= 4) {
    inverted = index == 3;
    follows = index == 0 ? 2 : 0;
  } else if (row && row->element == Elem::kMeterEffectRaw) {
    // Indices from 24 up have already been mapped to their sources, and meterChannel lets none
    // above 19 through.
    inverted = index >= 16 && index <= 23;
  }
  auto* e = new CMeterObserverElement(inverted);
  connect(this, &TMeterObserverProxy::meterUpdate, e, &CMeterObserverElement::updateMeter);
  connect(this, &TMeterObserverProxy::meterReset, e, &CMeterObserverElement::resetMeter);
  connect(this, &TMeterObserverProxy::peakHoldChanged, e, &CMeterObserverElement::peakHoldChange);
  if (follows == 1)
    connect(this, &TMeterObserverProxy::inpPointChanged, e, &CMeterObserverElement::positionChange);
  else if (follows == 2)
    connect(this, &TMeterObserverProxy::outPointChanged, e, &CMeterObserverElement::positionChange);
  // The array owns the element; the relay's destructor frees it.
  m_channels[c] = e;
  return e;
}

CMeterObserverElement* TMeterObserverProxy::channelProxy(unsigned long element, unsigned long index, int channel)
{
  const int c = meterChannel(element, index, channel);
  if (!SYS_ASSERT(c >= 0, "channel >= 0 && channel < kNumMeterAllTotal"))
    return nullptr;
  // Look-up and creation share one lock, so two threads asking for the same channel cannot make
  // two elements.
  QMutexLocker lock(&m_channelLock);
  if (!m_channels[c])
    createElement(c, element, index);
  return m_channels[c];
}

CMeterObserverElement* TMeterObserverProxy::existingChannel(int c) const
{
  if (c < 0 || c >= kNumMeterAllTotal)
    return nullptr;
  QMutexLocker lock(&m_channelLock);
  return m_channels[c];
}

int TMeterObserverProxy::setGroupUsage(bool on, unsigned long element, unsigned long index, int channel)
{
  const quint32 key = groupIdentifier(element, index, channel);
  QMutexLocker lock(&m_channelLock);
  // Creates the entry at zero when it is new. Entries stay after the last user has gone, which is
  // why postMeterRequest tests the count and not merely the presence of a key.
  int& count = m_groupUsage[key];
  if (on)
    ++count;
  else if (SYS_ASSERT(count > 0, "count > 0"))
    --count;
  return count;
}

int TMeterObserverProxy::groupUsage(quint32 key) const
{
  QMutexLocker lock(&m_channelLock);
  return m_groupUsage.value(key, 0);
}

// Only checks its argument: a reply can be taken apart only with its length, so it comes in
// through activateMessage.
void TMeterObserverProxy::activate(const unsigned char* data)
{
  SYS_ASSERT(data, "param != NULL");
}

void TMeterObserverProxy::activateMessage(const unsigned char* m, int length)
{
  // Replies still under way after a stop or halt are dropped, so they cannot move meters that were
  // just reset.
  if (!SYS_ASSERT(m, "param != NULL") || !isActive())
    return;
  if (length < kFirstPair + 1)
    return;
  const int g = m[6];
  if (g >= kNumMeterGroups)
    return;
  // Group 1, index 2 and offset 3 give 8 * 2 + 240 + 3 = 259 for the first pair, and each further
  // pair belongs to the next channel. No term can be negative, so the loop needs to test the upper
  // end only.
  int c = kGroupChannelsPerIndex[g] * m[7] + kGroupBaseOffset[g] + m[8];
  // Every pair lies inside the message before its F7, and every channel inside the meters.
  QMutexLocker lock(&m_channelLock);
  for (int at = kFirstPair; at + 1 < length && c <= kLastMeterChannel; at += 2, ++c) {
    if (m[at] == kEndOfExclusive || m[at + 1] == kEndOfExclusive)
      break;
    // A channel no widget has asked for has no element; its pair is skipped while the channel
    // still counts on.
    if (CMeterObserverElement* e = m_channels[c])
      e->activate(m + at);
  }
}

// Enabling is a switch, halting a nested count; requests run only with the switch on and the count
// at zero.
bool TMeterObserverProxy::isActive() const
{
  return m_enabled.loadAcquire() && m_halt.loadAcquire() == 0;
}

bool TMeterObserverProxy::isEnable() const
{
  return m_enabled.loadAcquire() != 0;
}

int TMeterObserverProxy::haltCount() const
{
  return m_halt.loadAcquire();
}

// The renewal and update times are read when a timer is next started; one already running keeps
// its old time.
void TMeterObserverProxy::setIntervals(int renewal, int update, int meterPoint)
{
  m_renewalInterval = renewal;
  m_updateInterval = update;
  m_meterPointDelay = meterPoint;
}

bool TMeterObserverProxy::requestTimerActive() const
{
  return m_meterRequestTimer && m_meterRequestTimer->isActive();
}

bool TMeterObserverProxy::updateLoopActive() const
{
  return m_updateTimer && m_updateTimer->isActive();
}

// Unpacks a key from groupIdentifier: 0x00021010 goes out as 00 02 10 00 10. The masks are needed
// because data bytes of a System Exclusive message must stay below 0x80.
void TMeterObserverProxy::sendGroupRequest(quint32 key)
{
  if (!serverValid())
    return;
  const quint8 n = quint8(m_server->midiCommunicationChannel() & 0x0F);
  // clang-format off
  const quint8 message[kMeterMessageLength] = {
      kSysEx, kMaker, quint8(kRequestStatus | n), kModel, kSubModel, kMeterMessage,
      quint8((key >> 24) & 0x7F), quint8((key >> 16) & 0x7F), quint8((key >> 8) & 0x7F), 0x00,
      quint8(key & 0x7F), kEndOfExclusive};
  // clang-format on
  m_server->writeToDevice(message, kMeterMessageLength);
}

// Also the slot of the request timer, so each round starts the next one. When a test fails the
// timer is not started again and the loop ends by itself.
void TMeterObserverProxy::postMeterRequest()
{
  TRequestLocks lock(m_server.data(), m_requestLock);
  if (!serverValid() || !isActive() || m_server->meterRequestCount() <= 0)
    return;
  // The keys are copied so that m_channelLock is free again before the device is written to;
  // incoming replies need that lock.
  QList<quint32> keys;
  {
    QMutexLocker channels(&m_channelLock);
    for (auto it = m_groupUsage.cbegin(); it != m_groupUsage.cend(); ++it)
      if (it.value() > 0)
        keys.append(it.key());
  }
  for (quint32 key : std::as_const(keys))
    sendGroupRequest(key);
  startRequestTimer();
}

void TMeterObserverProxy::postMeterRequest(quint32 groupKey)
{
  TRequestLocks lock(m_server.data(), m_requestLock);
  if (!serverValid() || !isActive() || m_server->meterRequestCount() <= 0 || groupUsage(groupKey) <= 0)
    return;
  sendGroupRequest(groupKey);
  // Joins the running loop, whose next round covers this group along with the others.
  startRequestTimer();
}

void TMeterObserverProxy::startRequestTimer()
{
  // A QTimer has to be made and started on the thread it lives on, here the GUI thread.
  if (!mainThreadRunning()) {
    postToGui(this, new TMarshallEvent(this, &TMeterObserverProxy::startRequestTimer_bridge));
    return;
  }
  if (!m_meterRequestTimer) {
    m_meterRequestTimer = new QTimer(this);
    m_meterRequestTimer->setSingleShot(true);
    m_meterRequestTimer->setTimerType(Qt::PreciseTimer);
    connect(m_meterRequestTimer, &QTimer::timeout, this, qOverload<>(&TMeterObserverProxy::postMeterRequest));
  }
  // A running timer is left alone; restarting it on each request would keep putting off the
  // renewal of the other groups.
  if (!m_meterRequestTimer->isActive())
    m_meterRequestTimer->start(m_renewalInterval);
}

void TMeterObserverProxy::startRequestTimer_bridge(QObject* relay)
{
  if (auto* self = qobject_cast<TMeterObserverProxy*>(relay))
    self->startRequestTimer();
}

// Has the form of a group request, with 7F in place of the group and a count of zero. It does not
// ask whether the relay is active, because setState calls it after switching the relay off.
void TMeterObserverProxy::postMeterStopRequest()
{
  TRequestLocks lock(m_server.data(), m_requestLock);
  if (!serverValid())
    return;
  const quint8 n = quint8(m_server->midiCommunicationChannel() & 0x0F);
  const quint8 message[kMeterMessageLength] = {
      kSysEx, kMaker,         quint8(kRequestStatus | n), kModel, kSubModel, kMeterMessage, 0x7F, 0x00, 0x00, 0x00,
      0x00,   kEndOfExclusive};
  m_server->writeToDevice(message, kMeterMessageLength);
}

void TMeterObserverProxy::halt()
{
  TRequestLocks lock(m_server.data(), m_requestLock);
  // Only requests that run need stopping.
  if (isActive() && serverValid() && m_server->meterRequestCount() > 0)
    postMeterStopRequest();
  // Raised after the test above, which reads the same count: of several nested halts only the
  // first sends the stop message.
  m_halt.fetchAndAddOrdered(1);
}

void TMeterObserverProxy::resume()
{
  TRequestLocks lock(m_server.data(), m_requestLock);
  const int now = m_halt.fetchAndAddOrdered(-1) - 1;
  if (!SYS_ASSERT(now >= 0, "m_halt >= 0")) {
    // A resume without a halt puts the count back to zero and sends nothing.
    m_halt.storeRelease(0);
    return;
  }
  // After two halts the first resume leaves the count at 1 and nothing happens; the second one
  // starts the requests again.
  if (isActive())
    postMeterRequest();
}

void TMeterObserverProxy::setState(bool enabled)
{
  TRequestLocks lock(m_server.data(), m_requestLock);
  if (isEnable() == enabled)
    return;
  const bool wasActive = isActive();
  m_enabled.storeRelease(enabled ? 1 : 0);
  const bool active = isActive();
  // Compares the effective state and not the switch: a change made while halted causes no traffic
  // and no reset, and the last resume then acts on the new setting.
  if (wasActive && !active) {
    if (serverValid() && m_server->meterRequestCount() > 0)
      postMeterStopRequest();
    emit meterReset();
  } else if (!wasActive && active) {
    postMeterRequest();
  }
}

void TMeterObserverProxy::handlePeakHoldChanged(int)
{
  emit peakHoldChanged(m_peakHoldNotifier ? m_peakHoldNotifier->getValue() : 0);
}

void TMeterObserverProxy::handleMeterPointChanged(int)
{
  // The values are read when the delay has run out, not now, so a further change within the delay
  // is already picked up by the first call.
  QTimer::singleShot(m_meterPointDelay, Qt::PreciseTimer, this, &TMeterObserverProxy::changeMeterPoint);
}

// Sends both points whichever one changed; elements whose position is the same ignore it.
void TMeterObserverProxy::changeMeterPoint()
{
  emit inpPointChanged(m_inpPointNotifier ? m_inpPointNotifier->getValue() : 0);
  emit outPointChanged(m_outPointNotifier ? m_outPointNotifier->getValue() : 0);
}

void TMeterObserverProxy::handleResetMeter()
{
  emit meterReset();
}

void TMeterObserverProxy::updateMeter()
{
  // Without users the timer is not started again and the loop ends. reqMeterData sets it going
  // once more for the next first user.
  if (!serverValid() || m_server->meterRequestCount() < 1)
    return;
  if (!mainThreadRunning()) {
    // One marshalled call at a time.
    if (m_updatePosted.testAndSetOrdered(0, 1))
      postToGui(this, new TMarshallEvent(this, &TMeterObserverProxy::updateMeter_bridge));
    return;
  }
  // Cleared before the hand-over, so a call from another thread during it is posted anew.
  m_updatePosted.storeRelease(0);
  emit meterUpdate();
  if (!m_updateTimer) {
    m_updateTimer = new QTimer(this);
    m_updateTimer->setSingleShot(true);
    m_updateTimer->setTimerType(Qt::PreciseTimer);
    connect(m_updateTimer, &QTimer::timeout, this, &TMeterObserverProxy::updateMeter);
  }
  // One loop: a call while the next round is due only hands over now.
  if (!m_updateTimer->isActive())
    m_updateTimer->start(m_updateInterval);
}

void TMeterObserverProxy::updateMeter_bridge(QObject* relay)
{
  if (auto* self = qobject_cast<TMeterObserverProxy*>(relay))
    self->updateMeter();
}
