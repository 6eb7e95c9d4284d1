#include "SimulatorPresets.h"

#include "SimulatorPortSource.h"
#include "SimulatorPowerOnImage.h"

#include <QHash>
#include <QRegularExpression>

namespace {

constexpr const char* kOption = "--sim-value";
constexpr const char* kSignalOption = "--sim-signal";
constexpr const char* kFaultsOption = "--sim-faults";
constexpr const char* kFactoryOption = "--sim-factory";

enum class Given { Not, Value, Missing };

// Whether the argument at i is the option, given as "--option=VALUE" or as "--option VALUE" (then
// past the value); its value, whatever it looks like, in *value.
Given valueOf(const QStringList& arguments, int& i, const char* option, QString* value)
{
  const QString& argument = arguments[i];
  const QLatin1String name(option);
  if (argument == name) {
    if (i + 1 >= arguments.size())
      return Given::Missing;
    *value = arguments[++i];
    return Given::Value;
  }
  if (argument.size() > name.size() && argument.startsWith(name) && argument.at(name.size()) == QLatin1Char('=')) {
    *value = argument.mid(name.size() + 1);
    return Given::Value;
  }
  return Given::Not;
}

// The parameters of the power-on image by element, then by value index.
const QHash<int, QHash<int, const SimulatorPowerOnImage::Param*>>& parameters()
{
  static const QHash<int, QHash<int, const SimulatorPowerOnImage::Param*>> table = [] {
    QHash<int, QHash<int, const SimulatorPowerOnImage::Param*>> byElement;
    for (int i = 0; i < SimulatorPowerOnImage::kParamCount; ++i) {
      const SimulatorPowerOnImage::Param& p = SimulatorPowerOnImage::kParams[i];
      byElement[p.element][p.param] = &p;
    }
    return byElement;
  }();
  return table;
}

// Whether the device has the element, its parameter and the channel, and the value is in the
// parameter's range; otherwise the sentence that says what it lacks.
bool deviceHolds(int element, int param, int channel, qlonglong value, QString* refusal)
{
  const auto found = parameters().constFind(element);
  if (found == parameters().constEnd()) {
    *refusal = QStringLiteral("the device has no element %1").arg(element);
    return false;
  }
  const SimulatorPowerOnImage::Param* p = found->value(param);
  if (!p) {
    *refusal = QStringLiteral("element %1 of the device has no parameter %2").arg(element).arg(param);
    return false;
  }
  if (channel >= p->channels) {
    // An element's parameters have channels or, all of them, none.
    *refusal =
        p->channels == 0 ? QStringLiteral("element %1 has no channels").arg(element)
        : p->channels == 1
            ? QStringLiteral("element %1 of the device has only channel 0").arg(element)
            : QStringLiteral("element %1 of the device has only channels 0 to %2").arg(element).arg(p->channels - 1);
    return false;
  }
  if (value < p->minimum || value > p->maximum) {
    *refusal = QStringLiteral("parameter %1 of element %2 takes %3 to %4")
                   .arg(param)
                   .arg(element)
                   .arg(p->minimum)
                   .arg(p->maximum);
    return false;
  }
  return true;
}

}  // namespace

SimulatorPresets SimulatorPresets::parse(const QStringList& arguments)
{
  static const QRegularExpression form(QStringLiteral("^(\\d{1,9}),(\\d{1,9}),(\\d{1,9})=(-?\\d{1,10})$"));
  SimulatorPresets result;
  QString faultsGiven;
  for (int i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == QLatin1String(kSignalOption)) {
      result.signal = true;
      continue;
    }
    if (arguments[i] == QLatin1String(kFactoryOption)) {
      result.factory = true;
      continue;
    }
    QString spec;
    const Given faults = valueOf(arguments, i, kFaultsOption, &spec);
    if (faults == Given::Missing) {
      result.errors << QStringLiteral("%1 needs SPEC, for example drop=0.02,seed=7").arg(QLatin1String(kFaultsOption));
      break;
    }
    if (faults == Given::Value) {
      // A second one is refused, as a second --session is: which was meant is not for the host to guess.
      if (!faultsGiven.isEmpty()) {
        result.errors << QStringLiteral("%1 is given twice (%2 and %3): name one")
                             .arg(QLatin1String(kFaultsOption), faultsGiven, spec);
        continue;
      }
      faultsGiven = spec;
      QString sentence;
      if (SimulatorCableFaults::parse(spec, result.faults, &sentence) != SimulatorCableFaults::kOk)
        result.errors << QStringLiteral("%1: %2").arg(QLatin1String(kFaultsOption), sentence);
      continue;
    }
    QString text;
    const Given preset = valueOf(arguments, i, kOption, &text);
    if (preset == Given::Not) {
      result.otherArguments << arguments[i];
      continue;
    }
    if (preset == Given::Missing) {
      result.errors << QStringLiteral("%1 needs ELEMENT,PARAM,CHANNEL=VALUE").arg(QLatin1String(kOption));
      break;
    }
    const QRegularExpressionMatch m = form.match(text);
    bool valueOk = false;
    const qlonglong value = m.hasMatch() ? m.captured(4).toLongLong(&valueOk) : 0;
    const int element = m.captured(1).toInt();
    const int param = m.captured(2).toInt();
    const int channel = m.captured(3).toInt();
    // A number past what the device has is in the right form: the device's sentence below says so.
    if (!m.hasMatch() || !valueOk || value < INT32_MIN || value > INT32_MAX) {
      result.errors << QStringLiteral("%1: not ELEMENT,PARAM,CHANNEL=VALUE: %2").arg(QLatin1String(kOption), text);
      continue;
    }
    QString refusal;
    if (!deviceHolds(element, param, channel, value, &refusal)) {
      result.errors << QStringLiteral("%1 %2: %3").arg(QLatin1String(kOption), text, refusal);
      continue;
    }
    Preset p;
    p.address = TovraSimulator::Address{1, quint16(element), quint8(param), quint8(channel)};
    p.value = qint32(value);
    result.presets << p;
  }
  return result;
}

namespace {

// The sentence of a preset the device refuses.
QString refused(const TovraSimulator::Address& a, qint32 value, const QString& refusal)
{
  return QStringLiteral("%1 %2,%3,%4=%5: %6.")
      .arg(QLatin1String(kOption))
      .arg(a.element)
      .arg(a.value)
      .arg(a.channel)
      .arg(value)
      .arg(refusal);
}

}  // namespace

QStringList SimulatorPresets::refusals() const
{
  // The presets one after the other, as the device takes them at start: a type set first decides
  // what the unit's words take.
  TovraSimulator device;
  QStringList sentences;
  for (const Preset& p : presets) {
    const TovraSimulator::Address& a = p.address;
    const QString refusal = device.refusal(a, p.value);
    if (refusal.isEmpty()) {
      device.changeAtDevice(a, p.value);
      continue;
    }
    sentences << refused(a, p.value, refusal);
  }
  return sentences;
}

QList<TovraSimulator::Address> SimulatorPresets::apply(SimulatorPortSource& simulator, QStringList* refusedNow) const
{
  QList<TovraSimulator::Address> sent;
  for (const Preset& p : presets) {
    // The memory the device kept may hold another effect type than the fresh one the presets were
    // tried on: what it refuses now is said, and the value stays as the device holds it.
    const QString refusal = simulator.device().refusal(p.address, p.value);
    if (!refusal.isEmpty()) {
      if (refusedNow)
        *refusedNow << refused(p.address, p.value, refusal);
      continue;
    }
    sent += simulator.changeValue(p.address, p.value);
  }
  if (signal)
    simulator.meters().setSignal(true);
  return sent;
}

void SimulatorPresets::report(SimulatorPortSource& simulator, const QList<TovraSimulator::Address>& addresses)
{
  for (const TovraSimulator::Address& a : addresses)
    simulator.reportValue(a);
}
