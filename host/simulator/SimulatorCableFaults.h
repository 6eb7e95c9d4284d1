#pragma once
// The faults of the simulator's cable, as given on the host's command line (--sim-faults SPEC) or
// by a test. SPEC is a list of NAME=VALUE items separated by commas, each name at most once:
//   drop=RATE       a message is lost
//   corrupt=RATE    one bit of one byte of a message is flipped
//   duplicate=RATE  a message arrives twice
//   delay=RATE      a message is held back DELAY-MS, the messages behind it with it
//   cut=RATE        a message loses its tail, its end byte with it
//   reorder=RATE    a message changes places with the one behind it
//   silence=RATE    the cable goes dead for SILENCE-MS, beginning with this message
//   seed=N          the seed of the faults (0 .. 4294967295; default 1)
//   delay-ms=N      how long a delayed message is held (1 .. 60000; default 300)
//   silence-ms=N    how long a silence lasts (1 .. 60000; default 2000)
// A RATE is the share of the messages the fault strikes, a decimal number from 0 to 1. Each
// direction of the cable rolls its faults from the seed for every message it carries, so the same
// messages meet the same faults for a seed. For example "drop=0.02,corrupt=0.01,seed=7".

#include <QString>
#include <QtGlobal>

struct SimulatorCableFaults {
  // The result of reading a SPEC.
  enum Result {
    kOk = 0,
    kEmpty,  // no item at all
    kNotAnItem,  // an item without "=" or without a name or a value
    kUnknownName,  // a name that is no fault and no setting
    kRepeatedName,  // a name given twice
    kBadRate,  // a rate that is no number from 0 to 1
    kBadNumber,  // a seed or a time that is no whole number in its range
  };

  double drop = 0;
  double corrupt = 0;
  double duplicate = 0;
  double delay = 0;
  double cut = 0;
  double reorder = 0;
  double silence = 0;
  quint32 seed = 1;
  int delayMs = 300;
  int silenceMs = 2000;

  // No fault strikes.
  bool clean() const;
  // Reads SPEC into `faults` (left as it was on a failure); the sentence says what is wrong.
  static Result parse(const QString& spec, SimulatorCableFaults& faults, QString* sentence = nullptr);
  // The faults as a SPEC that parse() reads back, every rate and setting given.
  QString spec() const;
};
