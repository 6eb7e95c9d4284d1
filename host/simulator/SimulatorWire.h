#pragma once
// One direction of the simulator's MIDI cable at its wire rate: a message arrives once all its
// bytes have had their time on the wire, and the next one starts only after it. Built on the
// host's SysExPacer with an injected clock; messages are never split, so they arrive whole and in
// order. Not thread-safe: the port source guards it.

#include "SysExPacer.h"

#include <QByteArray>

class SimulatorWire {
public:
  explicit SimulatorWire(SysExPacer::Clock clock, int bytesPerSecond = SysExPacer::kDinBytesPerSecond);

  void enqueue(const QByteArray& message);
  void clear();
  bool isEmpty() const;

  // Microseconds until the next message has arrived: 0 when it has, -1 when nothing travels.
  qint64 microsecondsUntilNext();
  // The next message when it has arrived, else an empty array.
  QByteArray takeArrived();

private:
  // Puts the next waiting message on the wire when the wire is free.
  void startNext();

  SysExPacer::Clock m_clock;
  SysExPacer m_pacer;
  QByteArray m_onWire;
  qint64 m_arrivesAt = 0;
};
