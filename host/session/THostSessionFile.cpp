#include "THostSessionFile.h"

#include "HostResultTexts.h"

#include "platform/files/RegularFileRead.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace {

// Why the folder takes no new file (empty when it takes one).
QString folderProblem(const QString& folder)
{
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

// Why the file itself is not to be written (empty when it may be): the system's own answer for the
// user of the run, as the save would get it.
QString fileProblem(const QString& file)
{
  const QFileInfo info(file);
  if (info.isDir())
    return QStringLiteral("it is a folder");
  if (info.exists() && !info.isWritable())
    return QStringLiteral("the file is not writable");
  return QString();
}

bool taken(const QString& name)
{
  return QFileInfo::exists(name) || QFileInfo(name).isSymLink();
}

// The first "<name>.N" that does not exist.
QString freeNameBeside(const QString& name)
{
  for (int n = 1;; ++n) {
    const QString candidate = name + QLatin1Char('.') + QString::number(n);
    if (!taken(candidate))
      return candidate;
  }
}

// The first of "<name>", "<name>.1", "<name>.2", ... that does not exist.
QString freeName(const QString& name)
{
  return taken(name) ? freeNameBeside(name) : name;
}

}  // namespace

THostSessionFile::THostSessionFile(const QString& file) : m_file(file), m_target(file) {}

QString THostSessionFile::stateFolder()
{
  QString base = qEnvironmentVariable("XDG_STATE_HOME");
  if (base.isEmpty() || QDir::isRelativePath(base))
    base = QDir::homePath() + QStringLiteral("/.local/state");
  return base + QStringLiteral("/tovra4k");
}

TWholeFileSave::OwnName THostSessionFile::ownNames(const QString& file)
{
  const QString base = QFileInfo(file).fileName();
  return [base](const QString& name) {
    if (!name.startsWith(base))
      return false;
    const QString rest = name.mid(base.size());
    static const QRegularExpression numbered(QStringLiteral("^\\.[0-9]+$"));
    return rest.isEmpty() || rest == QStringLiteral("~") || rest == QStringLiteral(".window")
           || numbered.match(rest).hasMatch();
  };
}

QString THostSessionFile::placeInStateFolder(QString* why) const
{
  const QString state = stateFolder();
  QDir().mkpath(state);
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

bool THostSessionFile::checkWritable(QString* problem)
{
  // A folder that takes nothing says most: the session can then not go beside the file either.
  QString why = folderProblem(QFileInfo(m_file).absolutePath());
  if (why.isEmpty())
    why = fileProblem(m_file);
  if (why.isEmpty()) {
    m_target = m_file;
    return true;
  }
  QString elsewhereWhy;
  m_target = placeElsewhere(&elsewhereWhy);
  if (m_target.isEmpty())
    *problem = QStringLiteral("The session %1 cannot be saved: %2, and the state folder %3 takes none either (%4). "
                              "The work of this run will not be kept in a session unless that is mended before the "
                              "host quits.")
                   .arg(m_file, why, stateFolder(), elsewhereWhy);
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
  const FileRead read = readRegularFile(m_file, kMaxBytes);
  if (read.result == FileReadResult::Missing)
    return true;
  QString why;
  if (!read.ok()) {
    why = read.reason();
  } else if (read.bytes.isEmpty()) {
    why = QStringLiteral("it is empty");
  } else {
    const HRESULT hr = loader(read.bytes);
    if (hr == E_FAIL)
      why = QStringLiteral("the editor cannot read it; it is damaged, cut short or of another version");
    else if (FAILED(hr))
      why = QStringLiteral("the editor did not take it: %1").arg(hostResultText(hr));
  }
  if (why.isEmpty()) {
    m_loaded = true;
    return true;
  }
  refuse();
  const QString where = m_target.isEmpty() ? QStringLiteral("the session of this run can be saved nowhere")
                                           : QStringLiteral("the session of this run will be saved as %1").arg(m_target);
  *problem = QStringLiteral("The session %1 could not be loaded: %2. It is kept as it is, and %3.").arg(m_file, why, where);
  return false;
}

bool THostSessionFile::writeWhole(const QString& path, const QByteArray& bytes, QString* error) const
{
  return TWholeFileSave::writeWhole(path, bytes, ownNames(m_file), error);
}

bool THostSessionFile::save(const QByteArray& bytes, QString* problem)
{
  QString error;
  if (m_target.isEmpty()) {
    // Nowhere to go at start: the place is looked for once more (it may have been mended).
    if (!m_refused && fileProblem(m_file).isEmpty() && folderProblem(QFileInfo(m_file).absolutePath()).isEmpty())
      m_target = m_file;
    else
      m_target = placeElsewhere(&error);
    if (m_target.isEmpty()) {
      *problem = QStringLiteral("The session could not be saved: %1 takes no file, and the state folder %2 takes none "
                                "either (%3).")
                     .arg(m_file, stateFolder(), error);
      return false;
    }
  }
  if (taken(m_target)) {
    if (m_target == m_file && m_loaded) {
      // The good session that is about to be replaced stays as the backup; without its backup it is
      // not replaced: the session of this run goes beside it.
      const FileRead previous = readRegularFile(m_file, kMaxBytes);
      if (!previous.ok() || !writeWhole(backupName(m_file), previous.bytes, &error))
        m_target = freeNameBeside(m_file);
    } else {
      // A file that was not loaded in this run (it came there meanwhile) is never written over.
      m_target = freeNameBeside(m_target);
    }
  }
  if (!writeWhole(m_target, bytes, &error)) {
    // Where the place chosen takes nothing after all, the state folder is the last resort.
    QString why;
    const bool inState = QFileInfo(m_target).absolutePath() == QDir(stateFolder()).absolutePath();
    const QString fallback = inState ? QString() : placeInStateFolder(&why);
    if (fallback.isEmpty() || !writeWhole(fallback, bytes, &why)) {
      *problem = QStringLiteral("The session could not be saved as %1: %2.").arg(m_target, error);
      return false;
    }
    m_target = fallback;
  }
  if (m_target == m_file)
    m_loaded = true;
  return true;
}
