#include "SimulatorPresets.h"

#include "SimulatorPortSource.h"

#include "memAPI2/effects/data/FxTypeData.h"

#include <QRegularExpression>

namespace {

constexpr const char* kOption = "--sim-value";
constexpr const char* kSignalOption = "--sim-signal";
constexpr const char* kFaultsOption = "--sim-faults";

}  // namespace

SimulatorPresets SimulatorPresets::parse(const QStringList& arguments)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,3}),(\\d{1,3}),(\\d{1,3})=(-?\\d{1,10})$"));
    SimulatorPresets result;
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String(kSignalOption)) {
            result.signal = true;
            continue;
        }
        if (arguments[i] == QLatin1String(kFaultsOption)) {
            if (i + 1 >= arguments.size()) {
                result.errors << QStringLiteral("%1 needs SPEC, for example drop=0.02,seed=7").arg(QLatin1String(kFaultsOption));
                break;
            }
            QString sentence;
            if (SimulatorCableFaults::parse(arguments[++i], result.faults, &sentence) != SimulatorCableFaults::kOk)
                result.errors << QStringLiteral("%1: %2").arg(QLatin1String(kFaultsOption), sentence);
            continue;
        }
        if (arguments[i] != QLatin1String(kOption)) {
            result.otherArguments << arguments[i];
            continue;
        }
        if (i + 1 >= arguments.size()) {
            result.errors << QStringLiteral("%1 needs ELEMENT,PARAM,CHANNEL=VALUE").arg(QLatin1String(kOption));
            break;
        }
        const QString text = arguments[++i];
        const QRegularExpressionMatch m = form.match(text);
        bool valueOk = false;
        const qlonglong value = m.hasMatch() ? m.captured(4).toLongLong(&valueOk) : 0;
        const int element = m.captured(1).toInt();
        const int param = m.captured(2).toInt();
        const int channel = m.captured(3).toInt();
        if (!m.hasMatch() || !valueOk || value < INT32_MIN || value > INT32_MAX || element > 0xFFFF || param > 0xFF
            || channel > 0xFF) {
            result.errors << QStringLiteral("%1: not ELEMENT,PARAM,CHANNEL=VALUE: %2").arg(QLatin1String(kOption), text);
            continue;
        }
        Preset p;
        p.address = TovraSimulator::Address{1, quint16(element), quint8(param), quint8(channel)};
        p.value = qint32(value);
        result.presets << p;
    }
    return result;
}

QStringList SimulatorPresets::refusals() const
{
    TovraSimulator device;
    QStringList sentences;
    for (const Preset& p : presets) {
        if (!device.changeAtDevice(p.address, p.value).isEmpty())
            continue;
        const TovraSimulator::Address& a = p.address;
        const QString name = p.value >= 0 && p.value < kFxNumTypes
            ? QStringLiteral(" (%1)").arg(QString::fromLatin1(fx_type[p.value].name).trimmed())
            : QString();
        sentences << QStringLiteral("%1 %2,%3,%4=%5: the device does not take effect type %5%6 in effect unit %4; "
                                    "it cannot run there, and the device refuses it as a change and as a recall.")
                         .arg(QLatin1String(kOption))
                         .arg(a.element)
                         .arg(a.value)
                         .arg(a.channel)
                         .arg(p.value)
                         .arg(name);
    }
    return sentences;
}

QList<TovraSimulator::Address> SimulatorPresets::apply(SimulatorPortSource& simulator) const
{
    QList<TovraSimulator::Address> sent;
    for (const Preset& p : presets)
        sent += simulator.changeValue(p.address, p.value);
    if (signal)
        simulator.meters().setSignal(true);
    return sent;
}

void SimulatorPresets::report(SimulatorPortSource& simulator, const QList<TovraSimulator::Address>& addresses)
{
    for (const TovraSimulator::Address& a : addresses)
        simulator.reportValue(a);
}
