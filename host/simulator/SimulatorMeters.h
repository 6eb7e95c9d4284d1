#pragma once
// The simulated device's meters and time-code counter. A meter request (F0 43 3n 1E 09 21 group
// index start 00 count F7) starts replies for that group, one every meter interval,
// until the stop (group 7F) or until the group has gone unrenewed for the keep-alive time. A
// time-code request (F0 43 3n 1E 09 22 00 F7) starts a running counter, one reply every time-code
// interval, in the time form (hours, minutes, seconds, frames) or the counter form (a four-digit
// first field, then two fields), until F0 43 3n 1E 09 22 7F F7. Time is given by the caller in
// milliseconds, so that tests can drive it. Like a device with nothing at its inputs, every meter
// reads silence (raw level 0 at a level meter, 4095 at a gain-reduction meter: no level, no
// reduction) until a test signal is switched on;
// with the signal the levels move over the meters' scale. Each pair of a reply reads as the meter
// channel the editor files it under, also where the pairs run on past the group's index (inputs
// 33-40 from 32, 16 pairs). A matrix request (group 3) starts nothing: the device has no matrix
// outputs. Thread-safe.

#include "platform/threads/TMutex.h"

#include <QByteArray>
#include <QList>
#include <QMap>

class SimulatorMeters {
public:
  explicit SimulatorMeters(int deviceNumber = 0);

  // A meter or time-code request of this device: taken (true) at the time now; else false.
  bool handle(const QByteArray& message, qint64 now);
  // The replies due at the time now, meter groups first.
  QList<QByteArray> due(qint64 now);
  // Milliseconds until the next reply falls due, or -1 when nothing is running.
  qint64 nextDue(qint64 now) const;

  void setMeterInterval(int ms);
  void setKeepAlive(int ms);
  void setTimeCodeInterval(int ms);
  // 0: the time form; any other: the counter form with that selector.
  void setTimeCodeForm(int form);
  // A moving test signal at every meter (on), or silence (off, as at power-on).
  void setSignal(bool on);
  bool signal() const;

  int groupsRunning() const;
  bool timeCodeRunning() const;
  int meterRepliesSent() const;

  // The number of pairs in a reply of a group key (the key's count; the matrix meters: 8).
  static int pairsOf(quint32 key);

private:
  struct Group {
    qint64 renewed = 0;
    qint64 next = 0;
    int phase = 0;
  };
  QByteArray meterReply(quint32 key, Group& group) const;
  QByteArray timeCodeReply(qint64 now) const;

  const int m_device;
  mutable TMutex m_mutex;
  QMap<quint32, Group> m_groups;
  int m_meterInterval = 20;
  int m_keepAlive = 10000;
  int m_timeCodeInterval = 40;
  int m_form = 0;
  bool m_timeCode = false;
  bool m_signal = false;
  qint64 m_timeCodeStart = 0;
  qint64 m_timeCodeNext = 0;
  int m_meterReplies = 0;
};
