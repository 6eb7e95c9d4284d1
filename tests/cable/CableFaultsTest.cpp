// The faults of the simulator's cable: how a SPEC is read (and refused in words), and what each
// fault does to the messages, the same for the same seed.
#include "SimulatorCable.h"
#include "SimulatorCableFaults.h"
#include "SimulatorPresets.h"

#include <gtest/gtest.h>

namespace {

TEST(CableFaults, ASpecGivesEachFaultItsRateAndTheSettings)
{
  SimulatorCableFaults f;
  // Starts with text so that a successful parse has to clear it.
  QString sentence = QStringLiteral("left over");
  ASSERT_EQ(SimulatorCableFaults::parse(QStringLiteral("drop=0.02,corrupt=0.01,seed=7"), f, &sentence),
            SimulatorCableFaults::kOk);
  EXPECT_TRUE(sentence.isEmpty());
  EXPECT_DOUBLE_EQ(f.drop, 0.02);
  EXPECT_DOUBLE_EQ(f.corrupt, 0.01);
  EXPECT_EQ(f.seed, 7u);
  EXPECT_EQ(f.duplicate, 0.0);
  EXPECT_EQ(f.delayMs, 300);
  EXPECT_FALSE(f.clean());

  // The sentence argument may be left out. This spec also has spaces around items, the limits 0
  // and 1 for a rate, and the largest unsigned 32-bit value for the seed.
  SimulatorCableFaults all;
  ASSERT_EQ(SimulatorCableFaults::parse(
                QStringLiteral(
                    " duplicate=1 , "
                    "delay=0.1234567891,cut=0,reorder=0.25,silence=0.125,delay-ms=40,silence-ms=9,seed=4294967295"),
                all),
            SimulatorCableFaults::kOk);
  EXPECT_EQ(all.duplicate, 1.0);
  EXPECT_EQ(all.reorder, 0.25);
  EXPECT_EQ(all.silence, 0.125);
  EXPECT_EQ(all.delayMs, 40);
  EXPECT_EQ(all.silenceMs, 9);
  EXPECT_EQ(all.seed, 4294967295u);
  // Written out as they are used (every digit a rate has), the faults read back the same.
  EXPECT_TRUE(all.spec().contains(QStringLiteral("delay=0.1234567891"))) << all.spec().toStdString();
  SimulatorCableFaults again;
  ASSERT_EQ(SimulatorCableFaults::parse(all.spec(), again), SimulatorCableFaults::kOk);
  EXPECT_EQ(again.spec(), all.spec());
  EXPECT_EQ(again.delay, all.delay);

  // clean() goes by the rates: a seed with a rate of 0 disturbs nothing.
  SimulatorCableFaults zero;
  ASSERT_EQ(SimulatorCableFaults::parse(QStringLiteral("drop=0,seed=3"), zero), SimulatorCableFaults::kOk);
  EXPECT_TRUE(zero.clean());
}

// Bounds are tried from just outside: 4294967296 is one above the largest seed, and 0 and 60001 ms
// are refused for the two times. A trailing comma leaves an empty item, refused like one without a
// value, and seed=0x10 shows that hexadecimal is not read.
TEST(CableFaults, ABadSpecIsRefusedWithItsResultAndASentence)
{
  const struct {
    const char* spec;
    SimulatorCableFaults::Result result;
    const char* words;  // a part of the sentence
  } cases[] = {
      {"", SimulatorCableFaults::kEmpty, "empty"},
      {"   ", SimulatorCableFaults::kEmpty, "empty"},
      {"drop", SimulatorCableFaults::kNotAnItem, "\"drop\" is not a NAME=VALUE item"},
      {"drop=0.1,", SimulatorCableFaults::kNotAnItem, "NAME=VALUE"},
      {"=0.1", SimulatorCableFaults::kNotAnItem, "NAME=VALUE"},
      {"drop=", SimulatorCableFaults::kNotAnItem, "NAME=VALUE"},
      {"lose=0.1", SimulatorCableFaults::kUnknownName, "\"lose\" is not a fault of the cable"},
      {"drop=0.1,drop=0.2", SimulatorCableFaults::kRepeatedName, "given twice"},
      {"drop=1.5", SimulatorCableFaults::kBadRate, "from 0 to 1"},
      {"drop=-0.1", SimulatorCableFaults::kBadRate, "from 0 to 1"},
      {"drop=nan", SimulatorCableFaults::kBadRate, "from 0 to 1"},
      {"corrupt=often", SimulatorCableFaults::kBadRate, "\"often\""},
      {"seed=-1", SimulatorCableFaults::kBadNumber, "seed"},
      {"seed=4294967296", SimulatorCableFaults::kBadNumber, "seed"},
      {"seed=0x10", SimulatorCableFaults::kBadNumber, "seed"},
      {"delay-ms=0", SimulatorCableFaults::kBadNumber, "milliseconds"},
      {"silence-ms=60001", SimulatorCableFaults::kBadNumber, "milliseconds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spec);
    SimulatorCableFaults f;
    // A rate set beforehand exposes a parse that stores as it reads: "drop=0.1,drop=0.2" fails at
    // its second item, and drop must still be 0.5.
    f.drop = 0.5;
    const QString before = f.spec();
    QString sentence;
    EXPECT_EQ(SimulatorCableFaults::parse(QString::fromLatin1(c.spec), f, &sentence), c.result);
    EXPECT_TRUE(sentence.contains(QString::fromLatin1(c.words))) << sentence.toStdString();
    EXPECT_TRUE(sentence.endsWith(QLatin1Char('.'))) << sentence.toStdString();
    EXPECT_EQ(f.spec(), before) << "a refused spec changes nothing";
  }
}

// The option consumes the argument after it, and unknown ones are left in otherArguments. A
// refused SPEC gives one error that starts with the option's name, and the faults stay clean.
TEST(CableFaults, TheHostTakesTheSpecAfterItsOptionAndRefusesABadOneInWords)
{
  const SimulatorPresets good = SimulatorPresets::parse(
      {QStringLiteral("--sim-faults"), QStringLiteral("drop=0.25,seed=9"), QStringLiteral("--x")});
  EXPECT_TRUE(good.errors.isEmpty());
  EXPECT_EQ(good.faults.drop, 0.25);
  EXPECT_EQ(good.faults.seed, 9u);
  EXPECT_EQ(good.otherArguments, QStringList{QStringLiteral("--x")});
  EXPECT_TRUE(SimulatorPresets::parse({}).faults.clean());

  const SimulatorPresets bad = SimulatorPresets::parse({QStringLiteral("--sim-faults"), QStringLiteral("drop=2")});
  ASSERT_EQ(bad.errors.size(), 1);
  EXPECT_TRUE(bad.errors.first().startsWith(QStringLiteral("--sim-faults: The rate of \"drop\"")))
      << bad.errors.first().toStdString();
  EXPECT_TRUE(bad.faults.clean());
  const SimulatorPresets missing = SimulatorPresets::parse({QStringLiteral("--sim-faults")});
  ASSERT_EQ(missing.errors.size(), 1);
  EXPECT_TRUE(missing.errors.first().contains(QStringLiteral("needs SPEC")));
}

// A cable on a clock the test moves.
struct ClockedCable {
  // In microseconds. Declared before cable, so it has its value when the cable is built with a
  // clock that reads it.
  qint64 now = 1'000'000;
  SimulatorCable cable;
  // The clock captures this, so a ClockedCable must not be copied or moved: the new object's cable
  // would go on reading the old object's now.
  ClockedCable(const QString& spec, int direction = 0) : cable(faults(spec), direction, [this] { return now; }) {}
  static SimulatorCableFaults faults(const QString& spec)
  {
    SimulatorCableFaults f;
    EXPECT_EQ(SimulatorCableFaults::parse(spec, f), SimulatorCableFaults::kOk);
    return f;
  }
  QList<QByteArray> due()
  {
    QList<QByteArray> out;
    for (QByteArray m = cable.takeDue(); !m.isEmpty(); m = cable.takeDue())
      out.append(m);
    return out;
  }
};

QByteArray message(int n)
{
  // Eleven bytes, F0 to F7, with n as the fifth. The mask keeps it a 7-bit data byte, so the
  // numbers repeat after 128: message(130) equals message(2).
  return QByteArray::fromHex("F0431009") + QByteArray(1, char(n & 0x7F)) + QByteArray::fromHex("0102030405F7");
}

// Carries the messages 0 .. count-1, one a millisecond, and gives everything that came out.
QList<QByteArray> carry(ClockedCable& c, int count)
{
  QList<QByteArray> out;
  for (int n = 0; n < count; ++n) {
    c.cable.enqueue(message(n));
    out += c.due();
    c.now += 1000;
  }
  // A jump of 100 s, far past the delays used here, brings out what is still held back.
  c.now += 100'000'000;
  out += c.due();
  return out;
}

// A rate of 1 makes a fault strike for certain, so whether a message is hit does not depend on the
// seed.
TEST(CableFaults, EachFaultDoesWhatItSays)
{
  {
    ClockedCable c(QStringLiteral("drop=1"));
    EXPECT_TRUE(carry(c, 5).isEmpty());
    EXPECT_EQ(c.cable.counts().dropped, 5);
  }
  {
    ClockedCable c(QStringLiteral("duplicate=1"));
    const QList<QByteArray> out = carry(c, 3);
    EXPECT_EQ(out, (QList<QByteArray>{message(0), message(0), message(1), message(1), message(2), message(2)}));
  }
  {
    ClockedCable c(QStringLiteral("cut=1"));
    for (const QByteArray& m : carry(c, 20)) {
      EXPECT_FALSE(m.endsWith(char(0xF7)));
      // The first four bytes are the same in all messages and the fifth is the number, so the
      // comparison stops there.
      EXPECT_TRUE(message(0).startsWith(m.left(4)));
      EXPECT_GE(m.size(), 1);
    }
  }
  {
    ClockedCable c(QStringLiteral("corrupt=1"));
    const QList<QByteArray> out = carry(c, 20);
    ASSERT_EQ(out.size(), 20);
    for (int n = 0; n < 20; ++n) {
      // Counts the differing bits by XOR: corruption flips exactly one bit of a message.
      int bits = 0;
      for (int i = 0; i < out[n].size(); ++i)
        bits += qPopulationCount(quint8(out[n][i] ^ message(n)[i]));
      EXPECT_EQ(bits, 1) << n;
    }
  }
  {
    ClockedCable c(QStringLiteral("delay=1,delay-ms=50"));
    c.cable.enqueue(message(1));
    EXPECT_TRUE(c.due().isEmpty());
    EXPECT_EQ(c.cable.microsecondsUntilNext(), 50'000);
    // One microsecond short of 50 ms the message is still held; at exactly 50 ms it is due.
    c.now += 49'999;
    EXPECT_TRUE(c.due().isEmpty());
    c.now += 1;
    EXPECT_EQ(c.due(), QList<QByteArray>{message(1)});
  }
  {
    // Every message goes behind the one after it: 1 0 3 2 ...
    ClockedCable c(QStringLiteral("reorder=1"));
    EXPECT_EQ(carry(c, 4), (QList<QByteArray>{message(1), message(0), message(3), message(2)}));
  }
  {
    // Messages come 1 ms apart, so 30 of them outlast a 10 ms silence; with a rate of 1 the next
    // message starts a new silence and none gets through.
    ClockedCable c(QStringLiteral("silence=1,silence-ms=10"));
    EXPECT_TRUE(carry(c, 30).isEmpty());
    EXPECT_EQ(c.cable.counts().silenced, 30);
  }
}

TEST(CableFaults, TheSameSeedStrikesTheSameMessagesAndEachDirectionRollsItsOwn)
{
  const QString spec = QStringLiteral("drop=0.2,corrupt=0.2,duplicate=0.2,cut=0.2,reorder=0.2,seed=11");
  ClockedCable a(spec), b(spec), other(spec, 1);
  const QList<QByteArray> first = carry(a, 200);
  EXPECT_EQ(carry(b, 200), first);
  EXPECT_NE(carry(other, 200), first);
  ClockedCable reseeded(QStringLiteral("drop=0.2,corrupt=0.2,duplicate=0.2,cut=0.2,reorder=0.2,seed=12"));
  EXPECT_NE(carry(reseeded, 200), first);
  // Every fault struck at about its rate.
  const SimulatorCable::Counts& n = a.cable.counts();
  EXPECT_EQ(n.carried, 200);
  // A rate of 0.2 over 200 messages gives about 40 strikes. The wide bounds leave room for chance,
  // and the fixed seed makes the outcome the same on each run.
  for (int count : {n.dropped, n.corrupted, n.duplicated, n.cut, n.reordered}) {
    EXPECT_GT(count, 10);
    EXPECT_LT(count, 70);
  }
}

}  // namespace
