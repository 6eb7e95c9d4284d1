#include "THostSessionFile.h"

#include "HostResultTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace {

// Writes the bytes to the path as a whole (a temporary file renamed over the old one).
bool writeWhole(const QString& path, const QByteArray& bytes, QString* error)
{
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
    *error = out.errorString();
    return false;
  }
  return true;
}

}  // namespace

THostSessionFile::THostSessionFile(const QString& file) : m_file(file), m_target(file) {}

QString THostSessionFile::freeNameBeside() const
{
  for (int n = 1;; ++n) {
    const QString name = m_file + QLatin1Char('.') + QString::number(n);
    if (!QFileInfo::exists(name))
      return name;
  }
}

void THostSessionFile::refuse()
{
  m_refused = true;
  m_loaded = false;
  m_target = freeNameBeside();
}

bool THostSessionFile::checkWritable(QString* problem) const
{
  const QFileInfo target(m_target);
  const QString folder = target.absolutePath();
  const auto fail = [&](const QString& why) {
    *problem = QStringLiteral("The session %1 cannot be saved: %2. The work of this run will not be kept in a "
                              "session unless that is mended before the host quits.")
                   .arg(m_target, why);
    return false;
  };
  if (target.isDir())
    return fail(QStringLiteral("it is a folder"));
  const QFileInfo dir(folder);
  if (!dir.exists()) {
    // The nearest part of the path that is there says what is wrong.
    QString above = folder;
    while (!QFileInfo::exists(above) && above != QDir(above).absoluteFilePath(QStringLiteral("..")))
      above = QFileInfo(above).absolutePath();
    if (QFileInfo(above).exists() && !QFileInfo(above).isDir())
      return fail(QStringLiteral("%1 is a file, not a folder").arg(above));
    return fail(QStringLiteral("the folder %1 does not exist").arg(folder));
  }
  if (!dir.isDir())
    return fail(QStringLiteral("%1 is a file, not a folder").arg(folder));
  // Only a file made there shows that the folder takes one (permission bits say little to root).
  QTemporaryFile probe(folder + QStringLiteral("/.session-XXXXXX"));
  if (!probe.open())
    return fail(QStringLiteral("the folder %1 takes no new file (%2)").arg(folder, probe.errorString()));
  return true;
}

bool THostSessionFile::load(const Loader& loader, QString* problem)
{
  if (!QFileInfo::exists(m_file))
    return true;
  QString why;
  QFile in(m_file);
  if (!in.open(QIODevice::ReadOnly))
    why = QStringLiteral("it cannot be read (%1)").arg(in.errorString());
  else if (in.size() > kMaxBytes)
    why = QStringLiteral("at %1 bytes it is too large to be a session").arg(in.size());
  else if (in.size() == 0)
    why = QStringLiteral("it is empty");
  if (why.isEmpty()) {
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
      why = QStringLiteral("it cannot be read (%1)").arg(in.errorString());
    } else {
      const HRESULT hr = loader(bytes);
      if (hr == E_FAIL)
        why = QStringLiteral("the editor cannot read it; it is damaged, cut short or of another version");
      else if (FAILED(hr))
        why = QStringLiteral("the editor did not take it: %1").arg(hostResultText(hr));
    }
  }
  if (why.isEmpty()) {
    m_loaded = true;
    return true;
  }
  refuse();
  *problem = QStringLiteral("The session %1 could not be loaded: %2. It is kept as it is, and the session of this "
                            "run will be saved as %3.")
                 .arg(m_file, why, m_target);
  return false;
}

bool THostSessionFile::save(const QByteArray& bytes, QString* problem)
{
  QString error;
  if (QFileInfo::exists(m_target)) {
    if (m_target == m_file && m_loaded) {
      // The good session that is about to be replaced stays as the backup.
      QFile old(m_file);
      QByteArray previous;
      if (old.open(QIODevice::ReadOnly))
        previous = old.readAll();
      // Without its backup it is not replaced: the session of this run goes beside it.
      if (old.error() != QFileDevice::NoError || !writeWhole(backupName(m_file), previous, &error))
        m_target = freeNameBeside();
    } else {
      // A file that was not loaded in this run (it came there meanwhile) is never written over.
      m_target = freeNameBeside();
    }
  }
  if (!writeWhole(m_target, bytes, &error)) {
    *problem = QStringLiteral("The session could not be saved as %1: %2.").arg(m_target, error);
    return false;
  }
  if (m_target == m_file)
    m_loaded = true;
  return true;
}
