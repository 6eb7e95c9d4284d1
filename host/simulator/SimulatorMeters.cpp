#include "SimulatorMeters.h"

#include "KernelLayer/meters/MeterChannelData.h"

#include <QMutexLocker>

#include <algorithm>

namespace {

constexpr quint8 kMeter = 0x21;
constexpr quint8 kTimeCode = 0x22;
constexpr quint8 kStop = 0x7F;
constexpr int kMeterRequestLength = 12;
constexpr int kTimeCodeRequestLength = 8;
constexpr int kMatrixPairs = 8;
// The device has no matrix outputs (its matrix meter element holds no channels): it takes a matrix
// meter request and sends nothing for it.
constexpr quint8 kMatrixGroup = 3;
constexpr int kFramesPerSecond = 30;
// The counter form: 4 beats of 96 clocks at 120 beats a minute.
constexpr int kBeatMs = 500;
constexpr int kBeatsPerBar = 4;
constexpr int kClocksPerBeat = 96;

// A request of the device: its header, its end byte and 7-bit data between them (a byte with bit 7,
// as a damaged cable can leave, makes it no message of the device).
bool isRequest(const QByteArray& m, int device, quint8 kind)
{
  if (m.size() < 7 || quint8(m[0]) != 0xF0 || quint8(m[1]) != 0x43 || quint8(m[2]) != (0x30 | device) ||
      quint8(m[3]) != 0x1E || quint8(m[4]) != 0x09 || quint8(m[5]) != kind || quint8(m[m.size() - 1]) != 0xF7)
    return false;
  for (qsizetype i = 6; i < m.size() - 1; ++i)
    if (quint8(m[i]) & 0x80)
      return false;
  return true;
}

// The raw levels of a meter with nothing at its input: a level meter reads 0, below every entry of
// every meter table; a gain-reduction meter reads 4095, no reduction (the bar meter at rest,
// empty), not 0, which is the deepest reduction.
constexpr int kSilence = 0;
constexpr int kNoReduction = 4095;

// A level that moves (the test signal): a triangle over the upper part of the meters' scale (1024 to 4095, full scale
// at the top), its own phase for every channel. A gain-reduction channel moves close below 4095
// (4095 is no reduction).
int level(int phase, int channel, bool reduction)
{
  const int t = (phase * 97 + channel * 1031) % 0x2000;
  const int triangle = t < 0x1000 ? t : 0x1FFF - t;
  return reduction ? 4095 - triangle / 16 : 1024 + triangle * 3 / 4;
}

// The meter channel on which the relay files pair i of a reply (group, index, start), as the
// device numbers its meters: a reply's pairs run on past its index's channels into the next
// ones. -1 for a group the relay does not read.
int landingChannel(int group, int index, int start, int i)
{
  using namespace NS_MeterChannels;
  if (group < 0 || group >= kNumMeterGroups)
    return -1;
  return kGroupChannelsPerIndex[group] * index + kGroupBaseOffset[group] + start + i;
}

// Whether a meter channel is a gain-reduction meter: the input channels' compressor and gate
// reductions, the outputs' compressor reductions, the effect units' reductions.
bool reductionChannel(int channel)
{
  using namespace NS_MeterChannels;
  for (const TMeterElementRow& row : kMeterElements) {
    if (row.group < 0 || row.channelsPerIndex == 0 || channel < row.base ||
        channel >= row.base + row.indices * row.channelsPerIndex)
      continue;
    const int index = (channel - row.base) / row.channelsPerIndex;
    if (row.group == 0)
      return index == 3 || index == 5;
    if (row.group == 6)
      return index >= 16 && index <= 23;
    return index == 3;
  }
  return false;
}

}  // namespace

SimulatorMeters::SimulatorMeters(int deviceNumber) : m_device(deviceNumber & 0x0F) {}

void SimulatorMeters::setSignal(bool on)
{
  QMutexLocker locker(&m_mutex);
  m_signal = on;
}

bool SimulatorMeters::signal() const
{
  QMutexLocker locker(&m_mutex);
  return m_signal;
}

int SimulatorMeters::pairsOf(quint32 key)
{
  const int count = int(key & 0x7F);
  return count ? count : kMatrixPairs;
}

bool SimulatorMeters::handle(const QByteArray& m, qint64 now)
{
  QMutexLocker locker(&m_mutex);
  if (isRequest(m, m_device, kMeter)) {
    if (m.size() != kMeterRequestLength)
      return true;
    if (quint8(m[6]) == kStop) {
      m_groups.clear();
      return true;
    }
    if (quint8(m[6]) == kMatrixGroup)
      return true;
    const quint32 key =
        quint32(quint8(m[6])) << 24 | quint32(quint8(m[7])) << 16 | quint32(quint8(m[8])) << 8 | quint32(quint8(m[10]));
    if (!m_groups.contains(key))
      m_groups[key].next = now;
    m_groups[key].renewed = now;
    return true;
  }
  if (isRequest(m, m_device, kTimeCode)) {
    if (m.size() != kTimeCodeRequestLength)
      return true;
    const bool on = quint8(m[6]) != kStop;
    if (on && !m_timeCode) {
      m_timeCodeStart = now;
      m_timeCodeNext = now;
    }
    m_timeCode = on;
    return true;
  }
  return false;
}

QByteArray SimulatorMeters::meterReply(quint32 key, Group& group) const
{
  const int index = int((key >> 16) & 0x7F);
  const int start = int((key >> 8) & 0x7F);
  QByteArray m;
  m.append(char(0xF0)).append(char(0x43)).append(char(0x10 | m_device)).append(char(0x1E)).append(char(0x09));
  m.append(char(kMeter)).append(char(key >> 24)).append(char(index)).append(char(start));
  const int pairs = pairsOf(key);
  for (int i = 0; i < pairs; ++i) {
    const int channel = landingChannel(int(key >> 24), index, start, i);
    const bool reduction = reductionChannel(channel);
    const int v = m_signal ? level(group.phase, channel < 0 ? index * 64 + start + i : channel, reduction)
                           : (reduction ? kNoReduction : kSilence);
    m.append(char((v >> 7) & 0x7F)).append(char(v & 0x7F));
  }
  m.append(char(0xF7));
  ++group.phase;
  return m;
}

QByteArray SimulatorMeters::timeCodeReply(qint64 now) const
{
  const qint64 ms = now - m_timeCodeStart;
  int b7, b8, b9, b10;
  if (m_form == 0) {
    const qint64 seconds = ms / 1000;
    b7 = int(seconds / 3600 % 24);
    b8 = int(seconds / 60 % 60);
    b9 = int(seconds % 60);
    b10 = int(ms % 1000 * kFramesPerSecond / 1000);
  } else {
    const qint64 beats = ms / kBeatMs;
    const int bar = int(beats / kBeatsPerBar % 10000) + 1;
    b7 = bar >> 7;
    b8 = bar & 0x7F;
    b9 = int(beats % kBeatsPerBar) + 1;
    b10 = int(ms % kBeatMs * kClocksPerBeat / kBeatMs);
  }
  QByteArray m;
  m.append(char(0xF0)).append(char(0x43)).append(char(0x10 | m_device)).append(char(0x1E)).append(char(0x09));
  m.append(char(kTimeCode)).append(char(m_form & 0x7F)).append(char(b7)).append(char(b8)).append(char(b9));
  m.append(char(b10)).append(char(0xF7));
  return m;
}

QList<QByteArray> SimulatorMeters::due(qint64 now)
{
  QMutexLocker locker(&m_mutex);
  QList<QByteArray> replies;
  for (auto it = m_groups.begin(); it != m_groups.end();) {
    if (now - it->renewed > m_keepAlive) {
      it = m_groups.erase(it);
      continue;
    }
    if (it->next <= now) {
      replies.append(meterReply(it.key(), *it));
      ++m_meterReplies;
      it->next = std::max(it->next + m_meterInterval, now - m_meterInterval + 1);
    }
    ++it;
  }
  if (m_timeCode && m_timeCodeNext <= now) {
    replies.append(timeCodeReply(now));
    m_timeCodeNext = std::max(m_timeCodeNext + m_timeCodeInterval, now - m_timeCodeInterval + 1);
  }
  return replies;
}

qint64 SimulatorMeters::nextDue(qint64 now) const
{
  QMutexLocker locker(&m_mutex);
  qint64 next = -1;
  auto take = [&](qint64 at) {
    const qint64 wait = std::max<qint64>(0, at - now);
    next = next < 0 ? wait : std::min(next, wait);
  };
  for (const Group& g : m_groups) {
    take(g.next);
    take(g.renewed + m_keepAlive + 1);
  }
  if (m_timeCode)
    take(m_timeCodeNext);
  return next;
}

void SimulatorMeters::setMeterInterval(int ms)
{
  QMutexLocker locker(&m_mutex);
  m_meterInterval = std::max(1, ms);
}

void SimulatorMeters::setKeepAlive(int ms)
{
  QMutexLocker locker(&m_mutex);
  m_keepAlive = std::max(0, ms);
}

void SimulatorMeters::setTimeCodeInterval(int ms)
{
  QMutexLocker locker(&m_mutex);
  m_timeCodeInterval = std::max(1, ms);
}

void SimulatorMeters::setTimeCodeForm(int form)
{
  QMutexLocker locker(&m_mutex);
  m_form = form & 0x7F;
}

int SimulatorMeters::groupsRunning() const
{
  QMutexLocker locker(&m_mutex);
  return int(m_groups.size());
}

bool SimulatorMeters::timeCodeRunning() const
{
  QMutexLocker locker(&m_mutex);
  return m_timeCode;
}

int SimulatorMeters::meterRepliesSent() const
{
  QMutexLocker locker(&m_mutex);
  return m_meterReplies;
}
