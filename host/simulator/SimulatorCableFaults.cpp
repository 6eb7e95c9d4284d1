/*
 * Turns the text form of the cable's faults into the struct's fields and back. Two tables pair
 * each name with a pointer to its member, and the parsing, the writing and the list of names in
 * refusals all walk them, so a new rate or time needs a row here besides its field. The seed is in
 * neither table and is handled by hand in those places. parse() fills a copy and hands it over
 * only when every item was good.
 */
#include "SimulatorCableFaults.h"

#include <QLocale>
#include <QSet>
#include <QStringList>

namespace {

// The longest time parse() takes for either delay or silence, one minute; the refusal quotes it.
constexpr int kLongestTimeMs = 60000;

// The pointer to member lets one loop read or write whichever field goes with the name, as in
// read.*r.rate.
struct RateName {
  const char* name;
  double SimulatorCableFaults::*rate;
};

// clang-format off
const RateName kRates[] = {
    {"drop", &SimulatorCableFaults::drop},           {"corrupt", &SimulatorCableFaults::corrupt},
    {"duplicate", &SimulatorCableFaults::duplicate}, {"delay", &SimulatorCableFaults::delay},
    {"cut", &SimulatorCableFaults::cut},             {"reorder", &SimulatorCableFaults::reorder},
    {"silence", &SimulatorCableFaults::silence},
};
// clang-format on

struct TimeName {
  const char* name;
  int SimulatorCableFaults::*ms;
};

const TimeName kTimes[] = {
    {"delay-ms", &SimulatorCableFaults::delayMs},
    {"silence-ms", &SimulatorCableFaults::silenceMs},
};

// Passes the result through, so that a refusal is a single return; a caller that wants no sentence
// gives null.
SimulatorCableFaults::Result fail(SimulatorCableFaults::Result result, QString* sentence, const QString& text)
{
  if (sentence)
    *sentence = text;
  return result;
}

// Built from the tables in the order that spec() writes, so the refusal of an unknown name lists
// what parse() knows.
QString knownNames()
{
  QStringList names;
  for (const RateName& r : kRates)
    names << QLatin1String(r.name);
  names << QStringLiteral("seed");
  for (const TimeName& t : kTimes)
    names << QLatin1String(t.name);
  return names.join(QStringLiteral(", "));
}

}  // namespace

// Only the rates count: a seed or a time strikes nothing while every rate is 0.
bool SimulatorCableFaults::clean() const
{
  for (const RateName& r : kRates)
    if (this->*r.rate > 0)
      return false;
  return true;
}

SimulatorCableFaults::Result SimulatorCableFaults::parse(const QString& spec, SimulatorCableFaults& faults,
                                                         QString* sentence)
{
  const QString text = spec.trimmed();
  if (text.isEmpty())
    return fail(kEmpty, sentence,
                QStringLiteral("The cable's faults are empty: give NAME=VALUE items such as "
                               "\"drop=0.02,seed=7\"."));
  // Starts from the caller's values, so names that are not given keep theirs: "drop=0.02,seed=7"
  // changes two fields.
  SimulatorCableFaults read = faults;
  QSet<QString> seen;
  for (const QString& rawItem : text.split(QLatin1Char(','))) {
    const QString item = rawItem.trimmed();
    const qsizetype equals = item.indexOf(QLatin1Char('='));
    const QString name = equals < 0 ? item : item.left(equals).trimmed();
    const QString value = equals < 0 ? QString() : item.mid(equals + 1).trimmed();
    // A comma at the end or two in a row leave an empty item, which is refused here as well.
    if (equals < 0 || name.isEmpty() || value.isEmpty())
      return fail(kNotAnItem, sentence,
                  QStringLiteral("\"%1\" is not a NAME=VALUE item of the cable's faults.").arg(item));
    // Names are compared with their case, and a repeat is refused before its value is looked at,
    // even when both values agree.
    if (seen.contains(name))
      return fail(kRepeatedName, sentence, QStringLiteral("The cable's fault \"%1\" is given twice.").arg(name));
    seen.insert(name);
    bool known = false;
    for (const RateName& r : kRates) {
      if (name != QLatin1String(r.name))
        continue;
      known = true;
      bool ok = false;
      const double rate = value.toDouble(&ok);
      // Put as "not within the range" so that NaN, for which every comparison is false, is refused
      // too.
      if (!ok || !(rate >= 0.0 && rate <= 1.0))
        return fail(kBadRate, sentence,
                    QStringLiteral("The rate of \"%1\" must be a number from 0 to 1, not \"%2\".").arg(name, value));
      read.*r.rate = rate;
    }
    if (name == QLatin1String("seed")) {
      known = true;
      bool ok = false;
      const qulonglong seed = value.toULongLong(&ok, 10);
      // Read as 64 bits first, so 4294967296 is seen as too large instead of becoming 0 in the
      // cast.
      if (!ok || seed > 0xFFFFFFFFull)
        return fail(kBadNumber, sentence,
                    QStringLiteral("The seed must be a whole number from 0 to 4294967295, not \"%1\".").arg(value));
      read.seed = quint32(seed);
    }
    for (const TimeName& t : kTimes) {
      if (name != QLatin1String(t.name))
        continue;
      known = true;
      bool ok = false;
      const int ms = value.toInt(&ok, 10);
      // Zero is refused: a fault without a time is asked for by its rate of 0.
      if (!ok || ms < 1 || ms > kLongestTimeMs)
        return fail(kBadNumber, sentence,
                    QStringLiteral("\"%1\" must be a whole number of milliseconds from 1 to %2, not \"%3\".")
                        .arg(name)
                        .arg(kLongestTimeMs)
                        .arg(value));
      read.*t.ms = ms;
    }
    // Reached with `known` still false when neither the tables nor the seed had the name.
    if (!known)
      return fail(kUnknownName, sentence,
                  QStringLiteral("\"%1\" is not a fault of the cable; the names are %2.").arg(name, knownNames()));
  }
  // The only write to the caller's faults; every refusal above returns before it and leaves them
  // as they were.
  faults = read;
  if (sentence)
    sentence->clear();
  return kOk;
}

// Writes every field, those at their defaults too, so parsing the text gives the same faults
// whatever values it starts from.
QString SimulatorCableFaults::spec() const
{
  QStringList items;
  // The shortest form has just the digits needed to read back the same double, so 0.02 stays
  // "0.02".
  for (const RateName& r : kRates)
    items << QStringLiteral("%1=%2").arg(QLatin1String(r.name),
                                         QString::number(this->*r.rate, 'g', QLocale::FloatingPointShortest));
  items << QStringLiteral("seed=%1").arg(seed);
  for (const TimeName& t : kTimes)
    items << QStringLiteral("%1=%2").arg(QLatin1String(t.name)).arg(this->*t.ms);
  return items.join(QLatin1Char(','));
}
