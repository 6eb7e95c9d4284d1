#include "THostDeviceMemory.h"

#include "THostSessionFile.h"

#include "platform/files/FittedName.h"
#include "platform/files/RegularFileRead.h"
#include "platform/files/WholeFileSave.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kSuffix = QStringLiteral(".device");
const QString kStateName = QStringLiteral("simulator.device");
// The device's whole memory is far less.
constexpr qint64 kLargestFile = qint64(64) << 20;

// The folder above the state folder that must be there already, as for the session: the home (the
// folder above ".local/state/tovra4k"), or none when XDG_STATE_HOME names the state folder (the
// root, which is always there).
QString stateBase(const QString& stateFolder)
{
  const QString xdg = qEnvironmentVariable("XDG_STATE_HOME");
  if (!xdg.isEmpty() && !QDir::isRelativePath(xdg) && stateFolder == QDir::cleanPath(xdg) + QStringLiteral("/tovra4k"))
    return QDir::rootPath();
  const QString tail = QStringLiteral("/.local/state/tovra4k");
  return stateFolder.endsWith(tail) ? stateFolder.left(stateFolder.size() - tail.size()) : QString();
}

// Makes the folder and those above it up to `base`, which must be there; the reason when not.
QString madeBelow(const QString& base, const QString& folder)
{
  if (QFileInfo(folder).isDir())
    return QString();
  if (folder == base || folder.size() <= base.size() || !folder.startsWith(base))
    return QStringLiteral("the folder %1 does not exist").arg(folder);
  const QString why = madeBelow(base, QFileInfo(folder).absolutePath());
  if (!why.isEmpty())
    return why;
  if (::mkdir(QFile::encodeName(folder).constData(), 0700) == 0 || errno == EEXIST)
    return QString();
  return QStringLiteral("the folder %1 cannot be made (%2)").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
}

// The memory files beside the session ("<session>.device",
// "<session>.N.device"): only their unfinished saves are cleared.
TWholeFileSave::OwnName ownNames(const QString& sessionFile, const QString& file)
{
  const QString name = QFileInfo(file).fileName();
  const QString base = QFileInfo(sessionFile).fileName();
  return [name, base](const QString& candidate) {
    if (candidate == name)
      return true;
    static const QRegularExpression numbered(QStringLiteral("^\\.[0-9]+\\.device$"));
    return !base.isEmpty() && candidate.startsWith(base) && numbered.match(candidate.mid(base.size())).hasMatch();
  };
}

}  // namespace

THostDeviceMemory::THostDeviceMemory(const QString& sessionFile)
    : m_session(sessionFile), m_file(sessionFile.isEmpty() ? stateFile() : fileFor(sessionFile))
{
  // Held from the first: a clearing of unfinished saves in its folder lets a held file alone.
  if (m_file.isEmpty())
    return;
  m_hold = ::open(QFile::encodeName(m_file).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (m_hold >= 0 && ::flock(m_hold, LOCK_SH | LOCK_NB) != 0) {
    ::close(m_hold);
    m_hold = -1;
  }
}

THostDeviceMemory::~THostDeviceMemory()
{
  if (m_hold >= 0)
    ::close(m_hold);
}

QString THostDeviceMemory::fileFor(const QString& sessionFile)
{
  return FittedName::withSuffix(sessionFile, kSuffix);
}

QString THostDeviceMemory::stateFile()
{
  const QString state = THostSessionFile::stateFolder();
  return state.isEmpty() ? QString() : state + QLatin1Char('/') + kStateName;
}

std::optional<QByteArray> THostDeviceMemory::read(QString* why)
{
  if (m_file.isEmpty()) {
    m_notHeld = QStringLiteral("the user has no home folder");
    *why = QStringLiteral("it has no memory file: %1").arg(m_notHeld);
    return std::nullopt;
  }
  if (m_session.isEmpty()) {
    const QString folder = QFileInfo(m_file).absolutePath();
    const QString base = stateBase(folder);
    if (base.isEmpty() || !QFileInfo(base).isDir())
      m_notHeld = QStringLiteral("the folder %1 does not exist").arg(base.isEmpty() ? folder : base);
    else
      m_notHeld = madeBelow(base, folder);
    if (m_notHeld.isEmpty()) {
      switch (m_lock.take(m_file)) {
      case THostSessionLock::Taking::Held:
        m_stateHeld = true;
        break;
      case THostSessionLock::Taking::InUse:
        m_notHeld = QStringLiteral("another run holds %1").arg(m_file);
        break;
      case THostSessionLock::Taking::NotALock:
        m_notHeld =
            QStringLiteral("%1 is %2, not a lock").arg(THostSessionLock::lockName(m_file), m_lock.whatIsThere());
        break;
      case THostSessionLock::Taking::Unavailable:
        m_notHeld = QStringLiteral("its lock cannot be made (%1)").arg(m_lock.error());
        break;
      }
    }
  }
  const FileRead in = readRegularFile(m_file, kLargestFile);
  if (in.result == FileReadResult::Missing) {
    *why = QStringLiteral("its memory file %1 does not exist yet").arg(m_file);
    return std::nullopt;
  }
  if (!in.ok()) {
    *why = QStringLiteral("its memory file %1 cannot be read: %2").arg(m_file, in.reason());
    return std::nullopt;
  }
  return in.bytes;
}

bool THostDeviceMemory::save(const QByteArray& bytes, const QString& savedAs, QString* said)
{
  QString target;
  if (!m_session.isEmpty()) {
    if (savedAs.isEmpty()) {
      *said = QStringLiteral("the built-in device's memory is not kept: the session was saved nowhere");
      return false;
    }
    target = fileFor(savedAs);
  } else {
    if (!m_stateHeld) {
      *said = QStringLiteral("the built-in device's memory is not kept: %1")
                  .arg(m_notHeld.isEmpty() ? QStringLiteral("it has no memory file") : m_notHeld);
      return false;
    }
    if (!m_lock.intact()) {
      *said = QStringLiteral("the built-in device's memory is not kept: the lock of %1 was taken away").arg(m_file);
      return false;
    }
    target = m_file;
  }
  QString error;
  // A link at the memory file's name is replaced, never written through.
  if (!TWholeFileSave::writeWhole(target, bytes, ownNames(m_session, target), &error,
                                  TWholeFileSave::LinkAtName::Replaced,
                                  m_session.isEmpty() ? TWholeFileSave::OnlyCopy([](const QString&) { return false; })
                                                      : THostSessionFile::sessionNames(m_session))) {
    *said = QStringLiteral("the built-in device's memory is not kept: %1 could not be written (%2)").arg(target, error);
    return false;
  }
  *said = target;
  return true;
}
