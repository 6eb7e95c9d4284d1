/*
 * Plays a device at the far end of a pair of MIDI ports, with one worker thread doing all the
 * handling. Messages from the host come in through carry() and pass the optional faulty cable,
 * then the optional paced wire, before run() offers them to the meters and, if those decline, to
 * the device. Answers go the other way through toEditor(), over the same two optional stages.
 * Queues, wires, cables and flags are shared under m_mutex, and a change that gives the thread
 * work wakes it through m_wake. Pacing has to be set before the thread starts, while cable faults
 * may change at any time.
 */
#include "SimulatorPortSource.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <algorithm>

QUuid SimulatorPortSource::inputId()
{
  static const QUuid id = midiPortUuid(QStringLiteral("simulator:in"));
  return id;
}

QUuid SimulatorPortSource::outputId()
{
  static const QUuid id = midiPortUuid(QStringLiteral("simulator:out"));
  return id;
}

QString SimulatorPortSource::portName()
{
  return QStringLiteral("Tovra4000 Simulator");
}

// An interval of zero or less becomes 1000 ms; with zero the presence timer would be expired on
// every pass and run() would never sleep.
SimulatorPortSource::SimulatorPortSource(int deviceNumber, int presenceIntervalMs)
    : PortPairSource({inputId(), portName()}, {outputId(), portName()}), m_device(deviceNumber), m_meters(deviceNumber),
      m_presenceInterval(presenceIntervalMs > 0 ? presenceIntervalMs : 1000)
{
}

SimulatorPortSource::~SimulatorPortSource()
{
  // Stopped here and not left to the base class, because the thread runs this class's run() and
  // uses members that are gone by the time the base destructor starts.
  stop();
}

int SimulatorPortSource::presenceRepliesSent() const
{
  QMutexLocker locker(&m_mutex);
  return m_presenceSent;
}

void SimulatorPortSource::setPresenceEnabled(bool on)
{
  QMutexLocker locker(&m_mutex);
  if (on == m_presence)
    return;
  m_presence = on;
  // The presence timer is a local of run(), so a flag asks the thread to expire it. Switching on
  // twice returns above and sends no extra reply.
  m_restartPresence = on;
  m_wake.wakeAll();
}

bool SimulatorPortSource::presenceEnabled() const
{
  QMutexLocker locker(&m_mutex);
  return m_presence;
}

QList<TovraSimulator::Address> SimulatorPortSource::changeValue(const TovraSimulator::Address& address, qint32 value)
{
  // The device reports every value the change made, as it does after a new effect type.
  const QList<TovraSimulator::Address> changed = m_device.changeAtDevice(address, value);
  for (const TovraSimulator::Address& a : changed)
    reportValue(a);
  return changed;
}

void SimulatorPortSource::reportValue(const TovraSimulator::Address& address)
{
  sendToEditor(m_device.changeMessage(address, m_device.value(address)));
}

void SimulatorPortSource::sendToEditor(const QByteArray& message)
{
  // run() reads an empty array as nothing taken, so an empty message must not enter the queue.
  if (message.isEmpty())
    return;
  QMutexLocker locker(&m_mutex);
  m_outgoing.enqueue(message);
  m_wake.wakeAll();
}

// Both wires are made or dropped together, so the other methods test m_toDevice alone. Messages
// still on a replaced wire are lost.
void SimulatorPortSource::setPacing(int bytesPerSecond, SysExPacer::Clock clock)
{
  QMutexLocker locker(&m_mutex);
  if (bytesPerSecond <= 0) {
    m_toDevice.reset();
    m_toEditor.reset();
    return;
  }
  m_toDevice = std::make_unique<SimulatorWire>(clock, bytesPerSecond);
  m_toEditor = std::make_unique<SimulatorWire>(clock, bytesPerSecond);
}

namespace {

void addCounts(SimulatorCable::Counts& to, const SimulatorCable::Counts& c)
{
  to.carried += c.carried;
  to.dropped += c.dropped;
  to.corrupted += c.corrupted;
  to.duplicated += c.duplicated;
  to.delayed += c.delayed;
  to.cut += c.cut;
  to.reordered += c.reordered;
  to.silenced += c.silenced;
}

}  // namespace

void SimulatorPortSource::setCableFaults(const SimulatorCableFaults& faults)
{
  QMutexLocker locker(&m_mutex);
  // The old cables' counts are added to the running totals before the cables go: 3 drops on a
  // replaced cable and 2 on the present one read as 5 in cableCounts().
  if (m_cableToDevice) {
    addCounts(m_countsToDevice, m_cableToDevice->counts());
    addCounts(m_countsToEditor, m_cableToEditor->counts());
  }
  m_cableToDevice.reset();
  m_cableToEditor.reset();
  if (!faults.clean()) {
    m_cableToDevice = std::make_unique<SimulatorCable>(faults, 0);
    m_cableToEditor = std::make_unique<SimulatorCable>(faults, 1);
  }
  m_wake.wakeAll();
}

SimulatorCable::Counts SimulatorPortSource::cableCounts(bool towardsDevice) const
{
  QMutexLocker locker(&m_mutex);
  SimulatorCable::Counts counts = towardsDevice ? m_countsToDevice : m_countsToEditor;
  const SimulatorCable* cable = towardsDevice ? m_cableToDevice.get() : m_cableToEditor.get();
  if (cable)
    addCounts(counts, cable->counts());
  return counts;
}

bool SimulatorPortSource::idle() const
{
  QMutexLocker locker(&m_mutex);
  // m_busy covers the time between taking a message and queueing its answers, when the queues
  // alone would look empty.
  if (m_busy || !m_queue.isEmpty() || !m_outgoing.isEmpty() || !m_cableArrived.isEmpty())
    return false;
  if (m_cableToDevice && (!m_cableToDevice->isEmpty() || !m_cableToEditor->isEmpty()))
    return false;
  return !m_toDevice || (m_toDevice->isEmpty() && m_toEditor->isEmpty());
}

void SimulatorPortSource::passCable()
{
  if (m_cableToDevice) {
    for (QByteArray m = m_cableToDevice->takeDue(); !m.isEmpty(); m = m_cableToDevice->takeDue()) {
      if (m_toDevice)
        m_toDevice->enqueue(m);
      else
        m_queue.enqueue(m);
    }
    for (QByteArray m = m_cableToEditor->takeDue(); !m.isEmpty(); m = m_cableToEditor->takeDue()) {
      if (m_toEditor)
        m_toEditor->enqueue(m);
      else
        m_cableArrived.enqueue(m);
    }
  }
}

void SimulatorPortSource::wake()
{
  QMutexLocker locker(&m_mutex);
  m_wake.wakeAll();
}

void SimulatorPortSource::toEditor(const QByteArray& message)
{
  if (message.isEmpty())
    return;
  {
    QMutexLocker locker(&m_mutex);
    // The cable comes before the wire, as in carry(). No wake is needed, since run() makes the
    // call and looks at both again on its next pass.
    if (m_cableToEditor) {
      m_cableToEditor->enqueue(message);
      return;
    }
    if (m_toEditor) {
      m_toEditor->enqueue(message);
      return;
    }
  }
  deliver(inputId(), message);
}

qint64 SimulatorPortSource::nextArrival()
{
  qint64 next = -1;
  const auto take = [&next](qint64 t) {
    if (t >= 0)
      next = next < 0 ? t : std::min(next, t);
  };
  if (m_toDevice) {
    take(m_toDevice->microsecondsUntilNext());
    take(m_toEditor->microsecondsUntilNext());
  }
  if (m_cableToDevice) {
    take(m_cableToDevice->microsecondsUntilNext());
    take(m_cableToEditor->microsecondsUntilNext());
  }
  return next;
}

// Takes no lock itself. The wires, cables and counts stay; only the messages in them go.
void SimulatorPortSource::dropQueued()
{
  m_queue.clear();
  m_outgoing.clear();
  m_cableArrived.clear();
  if (m_cableToDevice) {
    m_cableToDevice->clear();
    m_cableToEditor->clear();
  }
  if (m_toDevice) {
    m_toDevice->clear();
    m_toEditor->clear();
  }
}

void SimulatorPortSource::run()
{
  // Expired from the start, so the first presence reply goes out without waiting an interval.
  QDeadlineTimer presence(0);
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    QByteArray message;
    QByteArray outgoing;
    QByteArray arrived;
    bool sendPresence = false;
    bool sendMeters = false;
    {
      QMutexLocker locker(&m_mutex);
      m_busy = false;
      qint64 meterWait = -1;
      for (;;) {
        if (m_stopping)
          return;
        if (m_restartPresence) {
          m_restartPresence = false;
          presence.setRemainingTime(0);
        }
        // Read again after every wake, as the wait may have ended early or for another reason.
        meterWait = m_meters.nextDue(clock.elapsed());
        passCable();
        if (!m_cableArrived.isEmpty()) {
          arrived = m_cableArrived.dequeue();
          break;
        }
        if (m_toDevice) {
          // What has crossed the wire: answers reach the editor first.
          arrived = m_toEditor->takeArrived();
          if (!arrived.isEmpty())
            break;
          message = m_toDevice->takeArrived();
          if (!message.isEmpty())
            break;
        }
        if (!m_queue.isEmpty() || !m_outgoing.isEmpty() || (m_presence && presence.hasExpired()) || meterWait == 0)
          break;
        // The sleep lasts until the earliest of presence, meters and the next arrival; with none
        // of them it lasts until a wake.
        QDeadlineTimer until = m_presence ? presence : QDeadlineTimer(QDeadlineTimer::Forever);
        if (meterWait > 0 && (until.isForever() || until.remainingTime() > meterWait))
          until = QDeadlineTimer(meterWait, Qt::PreciseTimer);
        const qint64 wire = nextArrival();
        if (wire >= 0 && (until.isForever() || until.remainingTimeNSecs() > wire * 1000)) {
          until = QDeadlineTimer(QDeadlineTimer::Forever, Qt::PreciseTimer);
          // Microseconds split into seconds and nanoseconds: 2500000 gives 2 s and 500000000 ns.
          until.setPreciseRemainingTime(wire / 1000000, (wire % 1000000) * 1000, Qt::PreciseTimer);
        }
        m_wake.wait(&m_mutex, until);
      }
      // Set under the same lock as the dequeue, so idle() can't see the message in neither place.
      m_busy = true;
      if (!arrived.isEmpty() || !message.isEmpty()) {
        // Taken from the wire above.
      } else if (!m_outgoing.isEmpty()) {
        outgoing = m_outgoing.dequeue();
      } else if (!m_queue.isEmpty()) {
        message = m_queue.dequeue();
      } else if (m_presence && presence.hasExpired()) {
        sendPresence = true;
        ++m_presenceSent;
        presence.setRemainingTime(m_presenceInterval);
      } else {
        // Only a meter wait of 0 can have ended the loop here.
        sendMeters = true;
      }
    }
    // Handlers are called without the lock held.
    if (!arrived.isEmpty()) {
      // Delivered directly, as it has already crossed the cable and wire; toEditor() would send it
      // over them again.
      deliver(inputId(), arrived);
      continue;
    }
    if (sendPresence) {
      toEditor(m_device.presenceReply());
      continue;
    }
    if (!outgoing.isEmpty()) {
      toEditor(outgoing);
      continue;
    }
    // When meters are due there is no message, and handle() is skipped. A request the meters take
    // is followed at once by whatever is due, and never reaches the device.
    if (sendMeters || m_meters.handle(message, clock.elapsed())) {
      for (const QByteArray& reply : m_meters.due(clock.elapsed()))
        toEditor(reply);
      continue;
    }
    for (const QByteArray& reply : m_device.handle(message))
      toEditor(reply);
  }
}

bool SimulatorPortSource::carry(const QByteArray& message)
{
  QMutexLocker locker(&m_mutex);
  // Without a running thread nothing would take the message, so it is refused and not queued.
  if (!m_thread)
    return false;
  if (m_cableToDevice)
    m_cableToDevice->enqueue(message);
  else if (m_toDevice)
    m_toDevice->enqueue(message);
  else
    m_queue.enqueue(message);
  m_wake.wakeAll();
  return true;
}
