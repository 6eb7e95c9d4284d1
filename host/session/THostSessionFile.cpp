#include "THostSessionFile.h"

#include "HostResultTexts.h"

#include "platform/files/FittedName.h"
#include "platform/files/KeptCopy.h"
#include "platform/files/LeftoversSaid.h"
#include "platform/files/NewFile.h"
#include "platform/files/ProtectedFile.h"
#include "platform/files/RegularFileRead.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <vector>

namespace {

// Why the folder takes no new file (empty when it takes one).
// Whether the file system refuses the path for the length of a name in it.
bool nameTooLong(const QString& path)
{
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) != 0 && errno == ENAMETOOLONG;
}

bool danglingLink(const QString& path)
{
  const QFileInfo info(path);
  return info.isSymLink() && !info.exists();
}

QString folderProblem(const QString& folder)
{
  if (nameTooLong(folder))
    return QStringLiteral("the folder %1 has a name too long for the file system").arg(folder);
  const QFileInfo dir(folder);
  if (!dir.exists()) {
    // The nearest part of the path that is there says what is wrong.
    QString above = folder;
    while (!QFileInfo::exists(above) && above != QDir(above).absoluteFilePath(QStringLiteral("..")))
      above = QFileInfo(above).absolutePath();
    if (QFileInfo(above).exists() && !QFileInfo(above).isDir())
      return QStringLiteral("%1 is a file, not a folder").arg(above);
    return QStringLiteral("the folder %1 does not exist").arg(folder);
  }
  if (!dir.isDir())
    return QStringLiteral("%1 is a file, not a folder").arg(folder);
  // Only a file made there shows that the folder takes one (permission bits say little to root).
  QTemporaryFile probe(folder + QStringLiteral("/.session-XXXXXX"));
  if (!probe.open())
    return QStringLiteral("the folder %1 takes no new file (%2)").arg(folder, probe.errorString());
  return QString();
}

// Makes the folder and those above it that are missing; empty, or why one of them could not be made
// (the system's own words: a folder above that this user may not write to).
QString madeFolder(const QString& folder)
{
  if (QFileInfo(folder).isDir())
    return QString();
  const QString above = QFileInfo(folder).absolutePath();
  if (above != folder) {
    const QString why = madeFolder(above);
    if (!why.isEmpty())
      return why;
  }
  if (::mkdir(QFile::encodeName(folder).constData(), 0700) == 0 || errno == EEXIST)
    return QString();
  return QStringLiteral("the folder %1 cannot be made (%2)").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
}

// Why the file itself is not to be written (empty when it may be): the system's own answer for the
// user of the run, as the save would get it.
QString fileProblem(const QString& file)
{
  if (nameTooLong(file))
    return QStringLiteral("its name is too long for the file system");
  const QFileInfo info(file);
  if (info.isDir())
    return QStringLiteral("it is a folder");
  if (danglingLink(file))
    return QStringLiteral("it is a link to a file that does not exist");
  // A file the user protected is refused for root too, whom the system lets write it.
  if (ProtectedFile::isProtected(file) || (info.exists() && !info.isWritable()))
    return ProtectedFile::reason();
  return QString();
}

bool taken(const QString& name)
{
  return QFileInfo::exists(name) || QFileInfo(name).isSymLink();
}

// "<name>.N", the name cut where both would pass the file system's limit.
QString numbered(const QString& name, qulonglong n)
{
  return FittedName::withSuffix(name, QLatin1Char('.') + QString::number(n));
}

// The first "<name>.N" that does not exist.
QString freeNameBeside(const QString& name)
{
  for (qulonglong n = 1;; ++n) {
    const QString candidate = numbered(name, n);
    if (!taken(candidate))
      return candidate;
  }
}

// The first of "<name>", "<name>.1", "<name>.2", ... that does not exist (and can be made).
QString freeName(const QString& name)
{
  return taken(name) || !FittedName::fits(name) ? freeNameBeside(name) : name;
}

QByteArray digest(const QByteArray& bytes)
{
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// An absolute folder that is not the root of the file system, cleaned; empty otherwise.
QString properFolder(const QString& path)
{
  if (path.isEmpty() || QDir::isRelativePath(path))
    return QString();
  const QString clean = QDir::cleanPath(path);
  return clean == QDir::rootPath() ? QString() : clean;
}

// The user's home folder: HOME, else the user's entry in the system's user database; empty when
// neither names one (a home at the root of the file system is none).
QString homeFolder()
{
  const QString home = properFolder(qEnvironmentVariable("HOME"));
  if (!home.isEmpty())
    return home;
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size_t(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
    return QString();
  return properFolder(QFile::decodeName(found->pw_dir));
}

// What stands in for the state folder in a sentence that says it takes no file either.
QString stateFolderTakesNone(const QString& why)
{
  const QString state = THostSessionFile::stateFolder();
  if (state.isEmpty())
    return QStringLiteral("there is no state folder either (%1)").arg(why);
  return QStringLiteral("the state folder %1 takes none either (%2)").arg(state, why);
}

QString notWritten(const QString& path, const QString& error)
{
  return QStringLiteral("%1 could not be written (%2)").arg(path, error);
}

}  // namespace

THostSessionFile::THostSessionFile(const QString& file) : m_file(file), m_target(file) {}

QByteArray THostSessionFile::checkValue(const QByteArray& bytes)
{
  return digest(bytes);
}

QString THostSessionFile::backupName(const QString& file)
{
  return FittedName::withSuffixKeptApart(file, QStringLiteral("~"));
}

QString THostSessionFile::stateFolder()
{
  const QString state = properFolder(qEnvironmentVariable("XDG_STATE_HOME"));
  if (!state.isEmpty())
    return state + QStringLiteral("/tovra4k");
  const QString home = homeFolder();
  return home.isEmpty() ? QString() : home + QStringLiteral("/.local/state/tovra4k");
}

namespace {

// The suffix after the session's name of a name of its family ("", "~", the copies kept of the
// session for the user "~2", "~3", ..., ".lock", ".N", ".window", ".N.window", the built-in device's
// memory ".device" and ".N.device" and the copies kept of it ".device~", ".device~2", ...), or
// nothing for a name of no file of the session's.
std::optional<QString> familySuffix(const QString& base, const QString& folder, const QString& name)
{
  if (name.startsWith(base)) {
    const QString rest = name.mid(base.size());
    static const QRegularExpression family(
        QStringLiteral("^((\\.[0-9]+)?(\\.window|\\.device)?|\\.device~([2-9]|[1-9][0-9]+)?)$"));
    static const QRegularExpression copies(QStringLiteral("^~([2-9]|[1-9][0-9]+)?$"));
    if (copies.match(rest).hasMatch() || rest == QStringLiteral(".lock") || family.match(rest).hasMatch())
      return rest;
  }
  // A name of the family made of the session's name cut short to leave room for its suffix: its own
  // names keep a digest of the whole name after the cut, and are the family's when they are exactly
  // what the session's name gives; "<name>.N", a name found free, is cut to leave room for its number.
  static const QRegularExpression keptApart(
      QStringLiteral("(~(?:[2-9]|[1-9][0-9]+)?|\\.lock|\\.window|\\.device|\\.device~(?:[2-9]|[1-9][0-9]+)?)$"));
  const QRegularExpressionMatch own = keptApart.match(name);
  if (own.hasMatch()) {
    const QString suffix = own.captured(1);
    if (QFileInfo(FittedName::withSuffixKeptApart(folder + QLatin1Char('/') + base, suffix)).fileName() == name)
      return suffix;
    return std::nullopt;
  }
  static const QRegularExpression numbered(QStringLiteral("^(.+?)(\\.[0-9]+)$"));
  const QRegularExpressionMatch match = numbered.match(name);
  if (!match.hasMatch() || !base.startsWith(match.captured(1)) ||
      !FittedName::isCutFor(folder, match.captured(1), int(QFile::encodeName(match.captured(2)).size())))
    return std::nullopt;
  return match.captured(2);
}

}  // namespace

TWholeFileSave::OwnName THostSessionFile::ownNames(const QString& file)
{
  const QString base = QFileInfo(file).fileName();
  const QString folder = QFileInfo(file).absolutePath();
  return [base, folder](const QString& name) { return familySuffix(base, folder, name).has_value(); };
}

TWholeFileSave::OnlyCopy THostSessionFile::sessionNames(const QString& file)
{
  const QString base = QFileInfo(file).fileName();
  const QString folder = QFileInfo(file).absolutePath();
  return [base, folder](const QString& name) {
    static const QRegularExpression session(QStringLiteral("^(\\.[0-9]+)?$"));
    const std::optional<QString> suffix = familySuffix(base, folder, name);
    return suffix && session.match(*suffix).hasMatch();
  };
}

TWholeFileSave::MadeEmptyFirst THostSessionFile::madeEmptyFirst(const QString& file, bool inStateFolder)
{
  const QString base = QFileInfo(file).fileName();
  const QString folder = QFileInfo(file).absolutePath();
  return [base, folder, inStateFolder](const QString& name) {
    static const QRegularExpression made(
        QStringLiteral("^(\\.[0-9]+|~([2-9]|[1-9][0-9]+)|\\.device~([2-9]|[1-9][0-9]+)?)$"));
    const std::optional<QString> suffix = familySuffix(base, folder, name);
    return suffix && (made.match(*suffix).hasMatch() || (inStateFolder && suffix->isEmpty()));
  };
}

QString THostSessionFile::clearLeftovers() const
{
  QStringList removed;
  QStringList kept;
  TWholeFileSave::clearUnfinishedSaves(m_file, ownNames(m_file), &removed, &kept, sessionNames(m_file),
                                       madeEmptyFirst(m_file, false));
  // The sessions of this name that went into the state folder, where their own took no file.
  const QString state = stateFolder();
  if (!state.isEmpty() && QFileInfo(state).isDir() &&
      QDir(state).canonicalPath() != QFileInfo(m_file).absoluteDir().canonicalPath()) {
    const QString there = state + QLatin1Char('/') + QFileInfo(m_file).fileName();
    TWholeFileSave::clearUnfinishedSaves(there, ownNames(there), &removed, &kept, sessionNames(there),
                                         madeEmptyFirst(there, true));
  }
  return LeftoversSaid::sentence(QStringLiteral("session"), m_file, removed, kept);
}

QString THostSessionFile::placeInStateFolder(QString* why) const
{
  const QString state = stateFolder();
  if (state.isEmpty()) {
    *why = QStringLiteral("the user has no home folder");
    return QString();
  }
  // The folders below a home are made only in a home that is there: a home that is gone (or was
  // named wrong) is not made anew.
  if (properFolder(qEnvironmentVariable("XDG_STATE_HOME")).isEmpty() && !QFileInfo(homeFolder()).isDir()) {
    *why = QStringLiteral("the home folder %1 does not exist").arg(homeFolder());
    return QString();
  }
  *why = madeFolder(state);
  if (why->isEmpty())
    *why = folderProblem(state);
  if (!why->isEmpty())
    return QString();
  return freeName(state + QLatin1Char('/') + QFileInfo(m_file).fileName());
}

QString THostSessionFile::placeElsewhere(QString* why) const
{
  if (folderProblem(QFileInfo(m_file).absolutePath()).isEmpty())
    return freeNameBeside(m_file);
  return placeInStateFolder(why);
}

bool THostSessionFile::inStateFolder(const QString& path) const
{
  const QString state = stateFolder();
  return !state.isEmpty() && QFileInfo(path).absolutePath() == QDir(state).absolutePath();
}

QString THostSessionFile::nextInFamily(const QString& name) const
{
  const QString root = inStateFolder(name) && !inStateFolder(m_file)
                           ? stateFolder() + QLatin1Char('/') + QFileInfo(m_file).fileName()
                           : m_file;
  // The number after the last dot of a name of the family (the session's name in it may be cut).
  static const QRegularExpression last(QStringLiteral("\\.([0-9]+)$"));
  const QRegularExpressionMatch match = last.match(name);
  const qulonglong n = name != root && match.hasMatch() ? match.captured(1).toULongLong() : 0;
  return numbered(root, n + 1);
}

bool THostSessionFile::writeAsNew(const QByteArray& bytes, QString* error)
{
  // Another run may have found the same name free at the same moment: the name is this run's only
  // once this run has made the file, and the next one of the family is tried when it is taken.
  NewFileMaking made = makeNewFile(m_target, error);
  while (made == NewFileMaking::Taken) {
    m_target = nextInFamily(m_target);
    made = makeNewFile(m_target, error);
  }
  if (made == NewFileMaking::Failed)
    return false;
  if (writeWhole(m_target, bytes, error, TWholeFileSave::LinkAtName::Replaced))
    return true;
  dropNewFile(m_target);
  return false;
}

bool THostSessionFile::checkWritable(QString* problem)
{
  // A folder that takes nothing says most: the session can then not go beside the file either.
  QString why = folderProblem(QFileInfo(m_file).absolutePath());
  if (why.isEmpty())
    why = fileProblem(m_file);
  if (why.isEmpty()) {
    switch (m_lock.take(m_file)) {
    case THostSessionLock::Taking::Held:
      m_target = m_file;
      return true;
    case THostSessionLock::Taking::InUse:
      // Another run that holds the session saves it at its quit; this run's goes beside it, under a
      // name that only its save takes (another run may take the first free one now).
      m_target = freeNameBeside(m_file);
      *problem = QStringLiteral("The session %1 is in use by another run of the host: this run loads it, and its "
                                "session will be saved beside it as %1.N, the first free name.")
                     .arg(m_file);
      return false;
    case THostSessionLock::Taking::NotALock:
      m_lockRefused = true;
      *problem = QStringLiteral("The session %1 cannot be locked: %2 is %3, not a lock file, and every run would take "
                                "the session as its own. Remove %2 and start the host again.")
                     .arg(m_file, THostSessionLock::lockName(m_file), m_lock.whatIsThere());
      return false;
    case THostSessionLock::Taking::Unavailable:
      m_lockRefused = true;
      *problem = QStringLiteral("The session %1 cannot be locked: %2 cannot be made or taken (%3), and without it "
                                "another run could take the session at the same time. Mend that and start the host "
                                "again.")
                     .arg(m_file, THostSessionLock::lockName(m_file), m_lock.error());
      return false;
    }
    return false;
  }
  QString elsewhereWhy;
  m_target = placeElsewhere(&elsewhereWhy);
  if (m_target.isEmpty())
    *problem = QStringLiteral("The session %1 cannot be saved: %2, and %3. The work of this run will not be kept in a "
                              "session unless that is mended before the host quits.")
                   .arg(m_file, why, stateFolderTakesNone(elsewhereWhy));
  else
    *problem = QStringLiteral("The session %1 cannot be saved there: %2. The session of this run will be saved as %3.")
                   .arg(m_file, why, m_target);
  return false;
}

void THostSessionFile::refuse()
{
  m_refused = true;
  m_loaded = false;
  if (m_target == m_file) {
    QString why;
    m_target = placeElsewhere(&why);
  }
}

bool THostSessionFile::load(const Loader& loader, QString* problem)
{
  return load([&loader](const QByteArray& bytes, qint64*) { return loader(bytes); }, problem);
}

bool THostSessionFile::load(const SizedLoader& loader, QString* problem)
{
  // Nothing can be there under a name the file system refuses (said at start, once).
  if (nameTooLong(m_file))
    return true;
  const FileRead read = readRegularFile(m_file, kMaxBytes);
  if (read.result == FileReadResult::Missing)
    return true;
  QString why;
  qint64 used = -1;
  if (!read.ok()) {
    why = read.reason();
  } else if (read.bytes.isEmpty()) {
    why = QStringLiteral("it is empty");
  } else {
    const HRESULT hr = loader(read.bytes, &used);
    if (hr == E_FAIL)
      why = QStringLiteral("the editor cannot read it; it is damaged, cut short or of another version");
    else if (FAILED(hr))
      why = QStringLiteral("the editor did not take it: %1").arg(hostResultText(hr));
  }
  if (why.isEmpty()) {
    m_loaded = true;
    m_loadedDigest = digest(read.bytes);
    if (used >= 0 && used < read.bytes.size())
      *problem = keepBytesAfterEnd(read.bytes, read.bytes.size() - used);
    return true;
  }
  refuse();
  const QString where = m_target.isEmpty()
                            ? QStringLiteral("the session of this run can be saved nowhere")
                            : QStringLiteral("the session of this run will be saved as %1").arg(m_target);
  *problem =
      QStringLiteral("The session %1 could not be loaded: %2. It is kept as it is, and %3.").arg(m_file, why, where);
  return false;
}

QString THostSessionFile::keepBytesAfterEnd(const QByteArray& bytes, qint64 after)
{
  const QString bytesAfter = after == 1 ? QStringLiteral("1 byte after its end; it is")
                                        : QStringLiteral("%1 bytes after its end; they are").arg(after);
  // A run that does not write over the file leaves them where they are.
  if (m_target != m_file)
    return QStringLiteral("The session %1 has %2 kept in %1.").arg(m_file, bytesAfter);
  QString keptAs;
  QString error;
  if (keepCopy(bytes, &keptAs, &error))
    return QStringLiteral("The session %1 has %2 kept in %3 with the file as it was.").arg(m_file, bytesAfter, keptAs);
  // Without a copy the file is not written over: the session of this run goes beside it.
  QString why;
  m_target = placeElsewhere(&why);
  const QString where = m_target.isEmpty()
                            ? QStringLiteral("the session of this run can be saved nowhere")
                            : QStringLiteral("the session of this run will be saved as %1").arg(m_target);
  return QStringLiteral("The session %1 has %2 kept in %1, which is left as it is: no copy of it could be made "
                        "beside it (%3), and %4.")
      .arg(m_file, bytesAfter, error, where);
}

bool THostSessionFile::keepCopy(const QByteArray& bytes, QString* keptAs, QString* error)
{
  // The backup "<file>~" is every save's; the copies kept for the user start after it. The copy's
  // save clears nothing by itself (the session's own clearing does).
  return KeptCopy::keep(m_file, bytes, keptAs, error, QString(), 2);
}

bool THostSessionFile::writeWhole(const QString& path, const QByteArray& bytes, QString* error,
                                  TWholeFileSave::LinkAtName link, const QString& modeOf)
{
  return TWholeFileSave::writeWhole(path, bytes, ownNames(m_file), error, link, sessionNames(m_file), &m_cleared,
                                    modeOf);
}

QString THostSessionFile::takeClearedSaid()
{
  const QString said = LeftoversSaid::sentence(QStringLiteral("session"), m_file, m_cleared);
  m_cleared = TWholeFileSave::Cleared();
  return said;
}

THostSessionFile::Replacing THostSessionFile::replaceFile(const QByteArray& bytes, QString* reason)
{
  if (!m_loaded) {
    // A file that was not loaded in this run (it came there meanwhile, or it is a link that leads
    // nowhere) is never written over.
    *reason = danglingLink(m_file) ? QStringLiteral("%1 is a link to a file that does not exist").arg(m_file)
                                   : QStringLiteral("%1 came there after this run started").arg(m_file);
    return Replacing::KeptFile;
  }
  // Protected by the user since this run started: left as it is, the session beside it.
  if (ProtectedFile::isProtected(m_file)) {
    *reason = QStringLiteral("%1 is not writable").arg(m_file);
    return Replacing::KeptFile;
  }
  const FileRead previous = readRegularFile(m_file, kMaxBytes);
  if (!previous.ok()) {
    *reason = QStringLiteral("%1 can no longer be read (%2)").arg(m_file, previous.reason());
    return Replacing::KeptFile;
  }
  if (digest(previous.bytes) != m_loadedDigest) {
    // Another run or program saved it meanwhile: its session is kept.
    *reason = QStringLiteral("%1 was changed after this run loaded it").arg(m_file);
    return Replacing::KeptFile;
  }
  // The new session is whole in its temporary file before the backup is touched, and the backup is
  // whole before the file is replaced: a save that fails leaves both as they were.
  TWholeFileSave out(m_file, ownNames(m_file), TWholeFileSave::LinkAtName::Followed, sessionNames(m_file));
  const bool opened = out.open();
  m_cleared.add(out.cleared());
  if (!opened || !out.writeNow(bytes)) {
    *reason = notWritten(m_file, out.errorString());
    out.cancel();
    return Replacing::Failed;
  }
  QString error;
  // A link at the backup's name is replaced: what it names is not this session's to write. The
  // backup takes the permissions of the session it copies.
  if (!writeWhole(backupName(m_file), previous.bytes, &error, TWholeFileSave::LinkAtName::Replaced, m_file)) {
    *reason = QStringLiteral("the backup %1 could not be written (%2)").arg(backupName(m_file), error);
    out.cancel();
    return Replacing::KeptFile;
  }
  if (!out.commit()) {
    *reason = notWritten(m_file, out.errorString());
    return Replacing::Failed;
  }
  return Replacing::Done;
}

bool THostSessionFile::save(const QByteArray& bytes, QString* said)
{
  said->clear();
  QString error;
  if (m_target.isEmpty()) {
    // Nowhere to go at start: the place is looked for once more (it may have been mended).
    if (!m_refused && fileProblem(m_file).isEmpty() && folderProblem(QFileInfo(m_file).absolutePath()).isEmpty())
      m_target = m_file;
    else
      m_target = placeElsewhere(&error);
    if (m_target.isEmpty()) {
      *said = QStringLiteral("The session could not be saved: %1 takes no file, and %2.")
                  .arg(m_file, stateFolderTakesNone(error));
      return false;
    }
  }
  // Why the session is not where it was to go, in the order met.
  QStringList reasons;
  bool written = false;
  if (m_target == m_file && m_lock.held() && !m_lock.intact()) {
    // Another run may have taken the session since: its save is never written over.
    reasons << QStringLiteral("%1 was removed or replaced while this run held the session, and another run may hold "
                              "it now")
                   .arg(THostSessionLock::lockName(m_file));
    m_target = freeNameBeside(m_file);
  }
  if (m_target == m_file && taken(m_file)) {
    QString reason;
    const Replacing replaced = replaceFile(bytes, &reason);
    written = replaced == Replacing::Done;
    if (!written) {
      reasons << reason;
      // A file kept as it is has the session beside it; one that takes nothing, in the state folder.
      if (replaced == Replacing::KeptFile) {
        m_target = freeNameBeside(m_file);
      } else {
        m_target = placeInStateFolder(&error);
        if (m_target.isEmpty())
          reasons << stateFolderTakesNone(error);
      }
    }
  }
  while (!written && !m_target.isEmpty()) {
    // The session file itself is saved into what a link at its name names, as editors do.
    written = m_target == m_file ? writeWhole(m_target, bytes, &error, TWholeFileSave::LinkAtName::Followed)
                                 : writeAsNew(bytes, &error);
    if (written)
      break;
    reasons << notWritten(m_target, error);
    // Where the place chosen takes nothing after all, the state folder is the last resort.
    if (inStateFolder(m_target)) {
      m_target.clear();
    } else {
      m_target = placeInStateFolder(&error);
      if (m_target.isEmpty())
        reasons << stateFolderTakesNone(error);
    }
  }
  if (!written) {
    *said = QStringLiteral("The session of this run could be saved nowhere: %1. %2 was left as it is.")
                .arg(reasons.join(QStringLiteral("; ")), m_file);
    return false;
  }
  m_savedCheck = digest(bytes);
  if (m_target == m_file) {
    m_loaded = true;
    m_loadedDigest = m_savedCheck;
  } else if (reasons.isEmpty()) {
    *said = QStringLiteral("The session of this run was saved as %1; %2 was left as it is.").arg(m_target, m_file);
  } else {
    *said = QStringLiteral("The session of this run was saved as %1; %2 was left as it is: %3.")
                .arg(m_target, m_file, reasons.join(QStringLiteral("; ")));
  }
  return true;
}
