#pragma once
// One direction of a faulty cable in the simulator: every message handed to it meets the faults
// of its SimulatorCableFaults, rolled from its seed (each message takes the same number of rolls,
// so the same messages meet the same faults), and leaves it when it is due. Messages that meet no
// fault leave in the order they came, at once. Not thread-safe: the port source guards it.

#include "SimulatorCableFaults.h"
#include "SysExPacer.h"

#include <QByteArray>
#include <QList>

#include <random>

class SimulatorCable {
public:
  // What the faults did, counted by kind.
  struct Counts {
    int carried = 0;
    int dropped = 0;
    int corrupted = 0;
    int duplicated = 0;
    int delayed = 0;
    int cut = 0;
    int reordered = 0;
    int silenced = 0;  // messages lost to a silence (the one that began it included)
  };

  // `direction` gives each direction of one cable its own rolls from the same seed.
  SimulatorCable(const SimulatorCableFaults& faults, int direction, SysExPacer::Clock clock = {});

  void enqueue(const QByteArray& message);
  void clear();
  bool isEmpty() const { return m_queue.isEmpty() && !m_holding; }

  // Microseconds until the next message is due: 0 when one is, -1 when nothing travels.
  qint64 microsecondsUntilNext();
  // The next message when it is due, else an empty array.
  QByteArray takeDue();
  const Counts& counts() const { return m_counts; }

private:
  struct InTransit {
    qint64 due;
    QByteArray bytes;
  };
  double roll();
  void put(qint64 due, const QByteArray& bytes);
  // A message held for a reorder goes on when its time is up.
  void releaseHeld(qint64 now);

  const SimulatorCableFaults m_faults;
  SysExPacer::Clock m_clock;
  std::mt19937 m_random;
  QList<InTransit> m_queue;
  qint64 m_lastDue = 0;
  qint64 m_silentUntil = 0;
  bool m_holding = false;
  InTransit m_held{0, {}};
  Counts m_counts;
};
