#include "THostDeviceMemory.h"

#include "THostSessionFile.h"

#include "platform/files/FittedName.h"
#include "platform/files/KeptCopy.h"
#include "platform/files/LeftoversSaid.h"
#include "platform/files/ProtectedFile.h"
#include "platform/files/RegularFileRead.h"
#include "platform/files/WholeFileSave.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

// The state folder's memory file and the copies kept of it: only their unfinished saves are cleared.
TWholeFileSave::OwnName stateNames(const QString& file)
{
  const QString name = QFileInfo(file).fileName();
  const TWholeFileSave::OwnName copies = KeptCopy::names(file);
  return [name, copies](const QString& candidate) { return candidate == name || copies(candidate); };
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
  return FittedName::withSuffixKeptApart(sessionFile, THostSessionFile::deviceMemoryTail());
}

QString THostDeviceMemory::stateFile()
{
  const QString state = THostSessionFile::stateFolder();
  return state.isEmpty() ? QString() : state + QLatin1Char('/') + kStateName;
}

std::optional<QByteArray> THostDeviceMemory::read(bool sessionHeld, QString* why)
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
  m_writesFile = m_session.isEmpty() ? m_stateHeld : sessionHeld;
  const FileRead in = readRegularFile(m_file, kLargestFile);
  if (in.result == FileReadResult::Missing) {
    *why = QStringLiteral("its memory file %1 does not exist yet").arg(m_file);
    return std::nullopt;
  }
  if (!in.ok()) {
    // What cannot be read cannot be kept as a copy either: it is never written over.
    m_leftAsIs = QStringLiteral("could not be read at start");
    *why = QStringLiteral("its memory file %1 cannot be read: %2; it is left as it is").arg(m_file, in.reason());
    return std::nullopt;
  }
  return in.bytes;
}

QString THostDeviceMemory::clearLeftovers() const
{
  if (!m_session.isEmpty() || !m_stateHeld)
    return QString();
  QStringList removed;
  QStringList kept;
  // A killed save of the memory is never all there is of it: the device holds it while it runs.
  TWholeFileSave::clearUnfinishedSaves(
      m_file, stateNames(m_file), &removed, &kept, [](const QString&) { return false; }, KeptCopy::names(m_file));
  return LeftoversSaid::sentence(QStringLiteral("built-in device's memory"), m_file, removed, kept);
}

THostDeviceMemory::Copy THostDeviceMemory::keepCopy(const QByteArray& bytes, QString* keptAs, QString* error)
{
  if (!m_writesFile)
    return Copy::NotThisRuns;
  // The copies of a session's memory are named after the session, as the memory is.
  const bool kept = m_session.isEmpty()
                        ? KeptCopy::keep(m_file, bytes, keptAs, error)
                        : KeptCopy::keep(m_session, bytes, keptAs, error, THostSessionFile::deviceMemoryTail());
  if (kept)
    return Copy::Kept;
  m_leftAsIs = QStringLiteral("could not be used as it is, and no copy of it could be made beside it (%1)").arg(*error);
  return Copy::Failed;
}

bool THostDeviceMemory::save(const QByteArray& bytes, const QString& savedAs, QString* said, QString* cleared)
{
  cleared->clear();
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
  if (target == m_file && !m_leftAsIs.isEmpty()) {
    *said = QStringLiteral("the built-in device's memory is not kept: its memory file %1 %2, and it is left as it is")
                .arg(m_file, m_leftAsIs);
    return false;
  }
  // A memory file the user protected against writing is kept as it is, as a session is.
  if (ProtectedFile::isProtected(target, ProtectedFile::Link::Replaced)) {
    *said = QStringLiteral("the built-in device's memory is not kept: its memory file %1 is not writable, and it is "
                           "left as it is")
                .arg(target);
    return false;
  }
  QString error;
  // A link at the memory file's name is replaced, never written through.
  TWholeFileSave::Cleared removed;
  const bool saved = TWholeFileSave::writeWhole(
      target, bytes, m_session.isEmpty() ? stateNames(target) : THostSessionFile::ownNames(m_session), &error,
      TWholeFileSave::LinkAtName::Replaced,
      m_session.isEmpty() ? TWholeFileSave::OnlyCopy([](const QString&) { return false; })
                          : THostSessionFile::sessionNames(m_session),
      &removed);
  *cleared = m_session.isEmpty() ? LeftoversSaid::sentence(QStringLiteral("built-in device's memory"), m_file, removed)
                                 : LeftoversSaid::sentence(QStringLiteral("session"), m_session, removed);
  if (!saved) {
    *said = QStringLiteral("the built-in device's memory is not kept: %1 could not be written (%2)").arg(target, error);
    return false;
  }
  *said = target;
  return true;
}
