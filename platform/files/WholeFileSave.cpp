#include "platform/files/WholeFileSave.h"

#include "platform/files/FittedName.h"
#include "platform/files/ProtectedFile.h"
#include "platform/files/SaveSteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mark of this program's temporary files, between the file's name and six letters or digits.
// No name a user gives has it, so that a name of this form is known to be this program's.
constexpr char kTemporaryMark[] = ".tovra4k-save-";
constexpr char kTemporaryEnd[] = ".tmp";
constexpr int kTemporaryLetters = 6;

const QRegularExpression& temporaryName()
{
  static const QRegularExpression name(QStringLiteral("^(.+)") +
                                       QRegularExpression::escape(QLatin1String(kTemporaryMark)) +
                                       QStringLiteral("[A-Za-z0-9]{%1}").arg(kTemporaryLetters) +
                                       QRegularExpression::escape(QLatin1String(kTemporaryEnd)) + QLatin1Char('$'));
  return name;
}

bool present(const QString& path)
{
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// The suffix of a temporary file after the file's name: the mark, six letters or digits, the end.
constexpr int kTemporarySuffixBytes = int(sizeof kTemporaryMark - 1 + kTemporaryLetters + sizeof kTemporaryEnd - 1);

QString temporarySuffix()
{
  static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QString suffix = QLatin1String(kTemporaryMark);
  for (int i = 0; i < kTemporaryLetters; ++i)
    suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
  return suffix + QLatin1String(kTemporaryEnd);
}

// The file a save of the path replaces: the path, or the file its links lead to (as the toolkit's
// save does it).
QString savedTarget(const QString& path)
{
  QFileInfo info(path);
  for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
    info.setFile(info.symLinkTarget());
  return info.isSymLink() ? path : info.filePath();
}

// Takes the lock of a temporary file just made; false when the file is no longer at its name. Until
// the lock is held, another run's clearing of the folder's unfinished saves may take the new, empty
// file for a killed save's and remove it: that clearing holds the lock only for the removal, so the
// lock is waited for, and a file that was removed meanwhile is given up for one of another name.
bool lockedAtName(int handle, const QString& name)
{
  while (::flock(handle, LOCK_EX) != 0 && errno == EINTR) {
  }
  struct stat opened {};
  struct stat atName {};
  return ::fstat(handle, &opened) == 0 && ::lstat(QFile::encodeName(name).constData(), &atName) == 0 &&
         opened.st_dev == atName.st_dev && opened.st_ino == atName.st_ino;
}

QString systemWords()
{
  return QString::fromLocal8Bit(std::strerror(errno));
}

// A new file is the program's own to read back and to replace whatever the user's mask leaves: a
// mask that leaves its owner no reading or writing (umask 0777) would make it a file that looks
// protected by the user (ProtectedFile), or changed by another program, to the program's next
// save of it. Its owner keeps both; what the mask leaves the others stays as it is.
void keepOwnersReadingAndWriting(int handle)
{
  struct stat made {};
  if (::fstat(handle, &made) == 0 && (made.st_mode & (S_IRUSR | S_IWUSR)) != (S_IRUSR | S_IWUSR))
    ::fchmod(handle, (made.st_mode & 07777) | S_IRUSR | S_IWUSR);
}

// Whether the name is one under which an unfinished save of a file is kept.
bool keptUnfinished(const QString& name)
{
  static const QRegularExpression kept(QStringLiteral(" \\(unfinished save( [0-9]+)?\\)$"));
  return kept.match(name).hasMatch();
}

// The own file of the folder whose name the shortened one starts: empty unless it is the only file
// of the folder whose name starts so (leaving out temporary files and kept unfinished saves), so
// that the leftover of another file of a name that starts alike is never taken for its.
QString longNameOf(const QString& shortened, const QString& folder, const QStringList& names,
                   const TWholeFileSave::OwnName& ownName)
{
  if (!FittedName::isCutFor(folder, shortened, kTemporarySuffixBytes))
    return QString();
  QString found;
  for (const QString& name : names) {
    if (name.size() <= shortened.size() || !name.startsWith(shortened) || temporaryName().match(name).hasMatch() ||
        keptUnfinished(name))
      continue;
    if (!found.isEmpty())
      return QString();
    found = name;
  }
  return !found.isEmpty() && ownName(found) ? found : QString();
}

// Whether the file is an empty regular file of this user's.
bool emptyFileOfOurs(const QString& file)
{
  struct stat info {};
  return ::lstat(QFile::encodeName(file).constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0 &&
         info.st_uid == ::geteuid();
}

// Renames the leftover to the first free name under which an unfinished save of the file is kept,
// never over a file that is there (one that came there meanwhile included); that name, or empty.
QString renamedToUnfinished(const QByteArray& leftover, const QString& file)
{
  for (int attempt = 0; attempt < 64; ++attempt) {
    const QString keep = TWholeFileSave::unfinishedName(file);
    if (::renameat2(AT_FDCWD, leftover.constData(), AT_FDCWD, QFile::encodeName(keep).constData(), RENAME_NOREPLACE) ==
        0)
      return keep;
    if (errno != EEXIST)
      return QString();
  }
  return QString();
}

}  // namespace

TWholeFileSave::TWholeFileSave(const QString& path, OwnName ownName, LinkAtName link, OnlyCopy onlyCopy)
    : m_path(path), m_link(link), m_ownName(std::move(ownName)), m_onlyCopy(std::move(onlyCopy))
{
}

TWholeFileSave::~TWholeFileSave()
{
  if (m_handle >= 0)
    cancel();
}

bool TWholeFileSave::open()
{
  // Only the leftovers of this file, and only when it is one whose saves this program makes.
  const QString own = QFileInfo(m_path).fileName();
  m_cleared = Cleared();
  if (m_ownName && m_ownName(own))
    clearUnfinishedSavesOf(m_path, &m_cleared.removed, &m_cleared.kept, !m_onlyCopy || m_onlyCopy(own), m_link);
  m_failure.clear();
  m_refusingFolder.clear();
  m_protectedFile = false;
  // Every save goes through a temporary file of this save's own, locked before it is written (a
  // file locked only once it is made may meanwhile be taken by another run's clearing for a killed
  // save's): a link that is to be replaced is renamed over, and is never opened through; one that
  // is followed has the file it leads to replaced.
  const QString target = m_link == LinkAtName::Replaced ? m_path : savedTarget(m_path);
  // The permissions of the regular file replaced (never those of what a link at the name names).
  struct stat existing {};
  const bool replaces = ::lstat(QFile::encodeName(target).constData(), &existing) == 0 && S_ISREG(existing.st_mode);
  // A copy takes those of the file it copies (the file a link there names), whatever stands at its
  // own name: it opens to no more users than the file, and to its owner as the file does.
  struct stat copied {};
  const bool copies =
      !m_modeOf.isEmpty() && ::stat(QFile::encodeName(m_modeOf).constData(), &copied) == 0 && S_ISREG(copied.st_mode);
  const bool modeGiven = copies || replaces;
  const mode_t givenMode = (copies ? copied.st_mode : existing.st_mode) & 07777;
  // A file the user protected against writing is left as it is: the rename below would pass by
  // its protection.
  if (replaces && ProtectedFile::isProtected(target)) {
    errno = EACCES;
    m_failure = systemWords();
    m_protectedFile = true;
    return false;
  }
  for (int attempt = 0; attempt < 64 && m_handle < 0; ++attempt) {
    const QString name = FittedName::withSuffix(target, temporarySuffix());
    // Open to the owner alone until it has the permissions of the file it copies or replaces; a
    // new file gets those the user's mask leaves.
    const int handle = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              modeGiven ? 0600 : 0666);
    if (handle < 0 && errno == EEXIST)
      continue;
    if (handle < 0) {
      // The folder's own refusal: the user may not make a file there, or it cannot change at all.
      if (errno == EACCES || errno == EPERM || errno == EROFS)
        m_refusingFolder = QFileInfo(name).absolutePath();
      m_failure = systemWords();
      return false;
    }
    if (!lockedAtName(handle, name)) {
      ::close(handle);
      continue;
    }
    if (modeGiven)
      ::fchmod(handle, givenMode);
    else
      keepOwnersReadingAndWriting(handle);
    m_handle = handle;
    m_temporary = name;
  }
  if (m_handle < 0) {
    m_failure = QStringLiteral("no free name for a temporary file");
    return false;
  }
  m_target = target;
  m_writer.attach(m_handle);
  return true;
}

bool TWholeFileSave::commit()
{
  if (m_handle < 0) {
    if (m_failure.isEmpty())
      m_failure = QStringLiteral("the temporary file is not open");
    return false;
  }
  // Every byte reaches the disk before the name is given over to the new file.
  if (!SaveSteps::written(
          m_handle, [this] { return m_writer.drain(); }, m_temporary, m_target))
    m_failure = m_writer.failure();
  else
    SaveSteps::synced(m_handle, m_temporary, m_target, &m_failure);
  if (m_failure.isEmpty())
    SaveSteps::renamed(m_temporary, m_target, &m_failure);
  if (!m_failure.isEmpty()) {
    cancel();
    return false;
  }
  m_writer.attach(-1);
  ::close(m_handle);
  m_handle = -1;
  // The new name reaches the disk with the folder: until then a power cut can leave the old file
  // under it. The temporary file has no name of its own any more, and nothing is removed.
  return SaveSteps::folderSynced(m_temporary, m_target, &m_failure);
}

bool TWholeFileSave::writeNow(const QByteArray& bytes)
{
  m_writer.write(bytes);
  return m_writer.drain();
}

QString TWholeFileSave::errorString() const
{
  if (!m_failure.isEmpty())
    return m_failure;
  return m_writer.failed() ? m_writer.failure() : QString();
}

void TWholeFileSave::cancel()
{
  m_writer.attach(-1);
  if (m_handle < 0)
    return;
  ::close(m_handle);
  m_handle = -1;
  ::unlink(QFile::encodeName(m_temporary).constData());
}

QString TWholeFileSave::unfinishedName(const QString& path)
{
  const QString first = path + QStringLiteral(" (unfinished save)");
  if (!present(first))
    return first;
  for (int n = 2;; ++n) {
    const QString name = path + QStringLiteral(" (unfinished save %1)").arg(n);
    if (!present(name))
      return name;
  }
}

void TWholeFileSave::clearUnfinishedSaves(const QString& path, const OwnName& ownName, QStringList* removed,
                                          QStringList* kept, const OnlyCopy& onlyCopy,
                                          const MadeEmptyFirst& madeEmptyFirst)
{
  const QDir folder = QFileInfo(path).absoluteDir();
  const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& name : names) {
    const QRegularExpressionMatch match = temporaryName().match(name);
    // Only the temporary files of this program's own files, and never one of those files itself.
    if (!match.hasMatch() || ownName(name))
      continue;
    QString fileName = match.captured(1);
    if (!ownName(fileName)) {
      // The shortened temporary file of a long name: its file is the one own name it starts.
      fileName = longNameOf(fileName, folder.path(), names, ownName);
      if (fileName.isEmpty())
        continue;
    }
    const QString leftover = folder.filePath(name);
    const QByteArray native = QFile::encodeName(leftover);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
      continue;
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
      continue;
    // A save still under way holds its lock; one whose process was killed holds none.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      continue;
    }
    const QString file = folder.filePath(fileName);
    // An empty file the killed save made to take its name holds nothing of it: it goes with the
    // leftover, while the leftover's lock is held, and the leftover is all there is of its file.
    const bool madeEmpty = madeEmptyFirst && madeEmptyFirst(fileName) && emptyFileOfOurs(file);
    if ((present(file) && !madeEmpty) || info.st_size == 0 || (onlyCopy && !onlyCopy(fileName))) {
      if (::unlink(native.constData()) == 0 && removed)
        removed->append(leftover);
    } else {
      // Nothing else is left of that file: what was written of it is kept under a name that says so.
      const QString keep = renamedToUnfinished(native, file);
      if (!keep.isEmpty() && kept)
        kept->append(keep);
    }
    if (madeEmpty && emptyFileOfOurs(file) && ::unlink(QFile::encodeName(file).constData()) == 0 && removed)
      removed->append(file);
    ::close(fd);
  }
}

void TWholeFileSave::clearUnfinishedSavesOf(const QString& path, QStringList* removed, QStringList* kept, bool onlyCopy,
                                            LinkAtName link)
{
  const QString target = link == LinkAtName::Replaced ? path : savedTarget(path);
  const QString name = QFileInfo(target).fileName();
  clearUnfinishedSaves(
      target, [name](const QString& fileName) { return fileName == name; }, removed, kept,
      [onlyCopy](const QString&) { return onlyCopy; });
}

bool TWholeFileSave::isTemporaryName(const QString& name, QString* fileName)
{
  const QRegularExpressionMatch match = temporaryName().match(name);
  if (match.hasMatch() && fileName)
    *fileName = match.captured(1);
  return match.hasMatch();
}

bool TWholeFileSave::writeWhole(const QString& path, const QByteArray& bytes, const OwnName& ownName, QString* error,
                                LinkAtName link, const OnlyCopy& onlyCopy, Cleared* cleared, const QString& modeOf)
{
  TWholeFileSave out(path, ownName, link, onlyCopy);
  out.takeModeOf(modeOf);
  const bool opened = out.open();
  if (cleared)
    cleared->add(out.cleared());
  if (!opened) {
    *error = out.errorString();
    return false;
  }
  // A refused write fails the commit, which drops the temporary file.
  out.device()->write(bytes);
  if (!out.commit()) {
    *error = out.errorString();
    return false;
  }
  return true;
}
