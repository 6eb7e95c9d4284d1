// Fuzz target of the saved port map: any bytes as the user's settings file in which the port
// accessor keeps an identifier for each system port. The first byte chooses how many of a fixed
// list of system ports there are on each side (unnamed and same-named ports among them); the rest
// is the file. Every named port gets one identifier of its own, and the identifiers kept when the
// accessor is released come back the same on the next start.
#include "TransportLayer/UniIMIDIPortAccessor.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const QStringList kSystemPorts = {QStringLiteral("Synth"),    QString(),
                                  QStringLiteral("Desk"),     QStringLiteral("Synth"),
                                  QStringLiteral("Port 1;2"), QStringLiteral("Desk"),
                                  QStringLiteral("Out"),      QStringLiteral("In")};

class SystemPorts : public UniIMIDIPortAccessor {
public:
  SystemPorts(int inputs, int outputs) : m_inputs(inputs), m_outputs(outputs) {}
  QString systemPortName(int index, bool output) override
  {
    return index < (output ? m_outputs : m_inputs) ? kSystemPorts.value(index) : QString();
  }
  int numberOfSystemPorts(bool output) override { return output ? m_outputs : m_inputs; }

private:
  const int m_inputs;
  const int m_outputs;
};

int namedPorts(int count)
{
  int named = 0;
  for (int i = 0; i < count; ++i)
    named += kSystemPorts.at(i).isEmpty() ? 0 : 1;
  return named;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1 || size > (1u << 16))
    return 0;
  static QTemporaryDir folder;
  static unsigned run = 0;
  // A folder of its own for every input: the settings' cache never hands back an earlier file.
  const QString home = folder.path() + QLatin1Char('/') + QString::number(run++);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home);
  const QString file = home + QLatin1Char('/') + QLatin1String(UniIMIDIPortAccessor::kOrganisation) + QLatin1Char('/') +
                       QLatin1String(UniIMIDIPortAccessor::kApplication) + QStringLiteral(".conf");
  QDir().mkpath(QFileInfo(file).absolutePath());
  {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1)) != qint64(size - 1))
      std::abort();
  }
  const int inputs = data[0] % (kSystemPorts.size() + 1);
  const int outputs = (data[0] / (kSystemPorts.size() + 1)) % (kSystemPorts.size() + 1);
  auto* first = new SystemPorts(inputs, outputs);
  first->init();
  QMap<QUuid, QString> kept[2];
  for (const bool output : {false, true}) {
    kept[output] = first->plugs(output);
    const int named = namedPorts(output ? outputs : inputs);
    if (first->numberOfPlugs(output) != named || kept[output].size() != named || kept[output].contains(QUuid()))
      std::abort();
  }
  first->Release();
  auto* again = new SystemPorts(inputs, outputs);
  again->init();
  if (again->plugs(false) != kept[0] || again->plugs(true) != kept[1])
    std::abort();
  again->Release();
  QDir(home).removeRecursively();
  return 0;
}
