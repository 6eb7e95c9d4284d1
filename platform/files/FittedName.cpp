#include "platform/files/FittedName.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

constexpr int kUsualLimit = 255;
// The bytes of the digest kept in a cut name, written as twice as many hexadecimal digits.
constexpr int kDigestBytes = 4;

// The nearest folder of the path that is there.
QString existingFolder(QString folder)
{
  while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
    const QString above = QFileInfo(folder).absolutePath();
    if (above == folder)
      break;
    folder = above;
  }
  return folder;
}

// The name cut to at most that many bytes, at the end of a character.
QString cutTo(const QString& name, int bytes)
{
  QString cut = name;
  while (!cut.isEmpty() && QFile::encodeName(cut).size() > bytes) {
    cut.chop(1);
    if (!cut.isEmpty() && cut.back().isHighSurrogate())
      cut.chop(1);
  }
  return cut;
}

// What tells a cut name from others that start alike: "#" and a short digest of the whole name.
QString digestMark(const QByteArray& whole)
{
  const QByteArray digest = QCryptographicHash::hash(whole, QCryptographicHash::Sha256).left(kDigestBytes);
  return QLatin1Char('#') + QString::fromLatin1(digest.toHex());
}

// The path with the suffix after its name, the name cut where both would pass the limit of its
// folder; kept apart, a cut name has a digest of the whole name after the cut.
QString fitted(const QString& path, const QString& suffix, bool keptApart)
{
  const QFileInfo info(path);
  const QString name = info.fileName();
  const QByteArray whole = QFile::encodeName(name);
  const int limit = FittedName::limitIn(info.absolutePath());
  const int suffixBytes = int(QFile::encodeName(suffix).size());
  if (whole.size() + suffixBytes <= limit)
    return path + suffix;
  const QString digest = keptApart ? digestMark(whole) : QString();
  const QString cut = cutTo(name, limit - suffixBytes - int(digest.size()));
  return path.left(path.size() - name.size()) + cut + digest + suffix;
}

}  // namespace

namespace FittedName {

int limitIn(const QString& folder)
{
  const long limit = ::pathconf(QFile::encodeName(existingFolder(folder)).constData(), _PC_NAME_MAX);
  return limit > 0 ? int(limit) : kUsualLimit;
}

QString withSuffix(const QString& path, const QString& suffix)
{
  return fitted(path, suffix, false);
}

QString withSuffixKeptApart(const QString& path, const QString& suffix)
{
  return fitted(path, suffix, true);
}

bool fits(const QString& path)
{
  const QFileInfo info(path);
  return QFile::encodeName(info.fileName()).size() <= limitIn(info.absolutePath());
}

bool isCutFor(const QString& folder, const QString& name, int suffixBytes)
{
  // A cut stops at most three bytes short of the room (the rest of a character).
  const qsizetype bytes = QFile::encodeName(name).size();
  const int room = limitIn(folder) - suffixBytes;
  return bytes <= room && bytes > room - 4;
}

}  // namespace FittedName
