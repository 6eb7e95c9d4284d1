#include "TransportLayer/UniIMIDIPortAccessor.h"

#include "platform/com/ComUtilities.h"
#include "platform/files/LeftoversSaid.h"
#include "platform/files/RegularFileRead.h"
#include "platform/files/SettingsFileChange.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

const char* const UniIMIDIPortAccessor::kOrganisation = "corvane.example";
const char* const UniIMIDIPortAccessor::kApplication = "Corvane Mixorra";

namespace {

QString namesKey(bool output)
{
  return output ? QStringLiteral("/preferences/SystemPorts/Output/portNames")
                : QStringLiteral("/preferences/SystemPorts/Input/portNames");
}

// Whether the user's preferences files that the settings read are files to be read: a named pipe
// there would hold the read, a device flood it. Anything else is left as it is, untouched: the
// ports are then numbered afresh and not recorded.
bool preferencesReadable()
{
  constexpr qint64 kMaxPreferencesBytes = qint64(1) << 20;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
                         QString::fromLatin1(UniIMIDIPortAccessor::kOrganisation);
  for (const QString& path :
       {folder + QLatin1Char('/') + QString::fromLatin1(UniIMIDIPortAccessor::kApplication) + QStringLiteral(".conf"),
        folder + QStringLiteral(".conf")}) {
    const FileRead read = inspectRegularFile(path, kMaxPreferencesBytes);
    if (!read.ok() && read.result != FileReadResult::Missing) {
      static bool told = false;
      if (!told)
        qWarning("The preferences are not read: %s.", qPrintable(read.sentence(path)));
      told = true;
      return false;
    }
  }
  return true;
}

QString idsKey(bool output)
{
  return output ? QStringLiteral("/preferences/SystemPorts/Output/portIds")
                : QStringLiteral("/preferences/SystemPorts/Input/portIds");
}

// The identifier kept for a port's text: that of the first stored entry of the text whose identifier
// is whole and not given to another port already. Null when there is none.
QUuid storedIdentity(const QStringList& names, const QStringList& ids, const QString& text,
                     const QMap<QUuid, QString>& taken)
{
  for (qsizetype i = names.indexOf(text); i >= 0 && i < ids.size(); i = names.indexOf(text, i + 1)) {
    const QUuid id = QUuid::fromString(ids.at(i));
    if (!id.isNull() && !taken.contains(id))
      return id;
  }
  return {};
}

}  // namespace

UniIMIDIPortAccessor::~UniIMIDIPortAccessor() = default;

void UniIMIDIPortAccessor::init()
{
  buildMap(false);
  buildMap(true);
}

void UniIMIDIPortAccessor::buildMap(bool output)
{
  QStringList names;
  QStringList ids;
  if (preferencesReadable()) {
    QSettings settings(QSettings::UserScope, QString::fromLatin1(kOrganisation), QString::fromLatin1(kApplication));
    names = settings.value(namesKey(output)).toStringList();
    ids = settings.value(idsKey(output)).toStringList();
  }
  QMap<QUuid, QString>& map = output ? m_outputs : m_inputs;
  map.clear();
  const int count = numberOfSystemPorts(output);
  for (int i = 0; i < count; ++i) {
    const QString name = systemPortName(i, output);
    if (name.isEmpty())
      continue;
    const QString text = QString::number(i + 1) + QLatin1Char(';') + name;
    QUuid id = storedIdentity(names, ids, text, map);
    // Every port keeps one identifier of its own: a damaged or repeated stored one is replaced.
    while (id.isNull() || map.contains(id)) {
      CFUUIDBytes fresh;
      CoCreateGuid(&fresh);
      id = Guid2QUuid(fresh);
    }
    map.insert(id, text);
  }
}

void UniIMIDIPortAccessor::recordNewPorts(bool output) const
{
  if (!preferencesReadable())
    return;
  QSettings settings(QSettings::UserScope, QString::fromLatin1(kOrganisation), QString::fromLatin1(kApplication));
  QStringList names = settings.value(namesKey(output)).toStringList();
  QStringList ids = settings.value(idsKey(output)).toStringList();
  // A name without its identifier, or an identifier without its name, is of no port: the lists
  // are kept side by side, so that an entry added below pairs its name with its identifier.
  const qsizetype paired = std::min(names.size(), ids.size());
  names.resize(paired);
  ids.resize(paired);
  const QMap<QUuid, QString>& map = output ? m_outputs : m_inputs;
  for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
    const QString idText = it.key().toString();
    if (ids.contains(idText))
      continue;
    names << it.value();
    ids << idText;
  }
  // Saved as a whole: a disk that cannot take the preferences leaves them as they were. What killed
  // saves of the file left and this save cleared is said as its failures are.
  const QString file = settings.fileName();
  QString why;
  TWholeFileSave::Cleared cleared;
  const bool saved = changeSettingsFile(
      file,
      [&](QSettings& changed) {
        changed.setValue(namesKey(output), names);
        changed.setValue(idsKey(output), ids);
      },
      &why, &cleared);
  const QString said = LeftoversSaid::sentence(QStringLiteral("preferences file"), file, cleared);
  if (!said.isEmpty())
    qWarning("%s", qPrintable(said));
  if (!saved)
    qWarning("The preferences are not saved: writing %s failed: %s.", qPrintable(file), qPrintable(why));
}

void UniIMIDIPortAccessor::Release()
{
  recordNewPorts(false);
  recordNewPorts(true);
  delete this;
}

QUuid UniIMIDIPortAccessor::portIdentity(QString const& name, bool)
{
  for (const QMap<QUuid, QString>* map : {&m_inputs, &m_outputs}) {
    for (auto it = map->constBegin(); it != map->constEnd(); ++it) {
      const QString& text = it.value();
      const qsizetype semicolon = text.indexOf(QLatin1Char(';'));
      if (semicolon >= 0 && text.mid(semicolon + 1) == name)
        return it.key();
    }
  }
  return {};
}

QString UniIMIDIPortAccessor::portName(QUuid const& port)
{
  if (m_inputs.contains(port))
    return m_inputs.value(port);
  if (m_outputs.contains(port))
    return m_outputs.value(port);
  return QStringLiteral("<unknown port name>");
}

int UniIMIDIPortAccessor::numberOfPlugs(bool output)
{
  return static_cast<int>((output ? m_outputs : m_inputs).size());
}

QMap<QUuid, QString> UniIMIDIPortAccessor::plugs(bool output)
{
  return output ? m_outputs : m_inputs;
}
