#include "platform/files/KeptCopy.h"

#include "platform/files/FittedName.h"
#include "platform/files/NewFile.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

bool taken(const QString& name)
{
  return QFileInfo::exists(name) || QFileInfo(name).isSymLink();
}

}  // namespace

namespace KeptCopy {

QString name(const QString& path, int n, const QString& tail)
{
  return FittedName::withSuffixKeptApart(path, tail + (n <= 1 ? QStringLiteral("~") : QStringLiteral("~%1").arg(n)));
}

QString freeName(const QString& path, const QString& tail)
{
  for (int n = 1; n <= kNames; ++n)
    if (!taken(name(path, n, tail)))
      return name(path, n, tail);
  return name(path, 1, tail);
}

TWholeFileSave::OwnName names(const QString& path, const QString& tail)
{
  return [path, tail](const QString& fileName) {
    // The number the name ends with says which copy name it would be; it is one when the copy of
    // that number has exactly this name (the file's own cut short where the limit asks).
    static const QRegularExpression copy(QStringLiteral("~([2-9]|[1-9][0-9]+)?$"));
    const QRegularExpressionMatch match = copy.match(fileName);
    if (!match.hasMatch())
      return false;
    const int n = match.captured(1).isEmpty() ? 1 : match.captured(1).toInt();
    return n <= kNames && QFileInfo(name(path, n, tail)).fileName() == fileName;
  };
}

bool keep(const QString& path, const QByteArray& bytes, QString* keptAs, QString* error, const QString& tail, int first)
{
  const QString original = tail.isEmpty() ? path : FittedName::withSuffixKeptApart(path, tail);
  for (int n = first; n <= kNames; ++n) {
    const QString copy = name(path, n, tail);
    const NewFileMaking made = makeNewFile(copy, error);
    if (made == NewFileMaking::Taken)
      continue;
    if (made == NewFileMaking::Failed)
      return false;
    // The empty file just made is replaced whole; nothing at the name is ever written through. Its
    // save clears nothing by itself: what killed copies left is cleared, and said, by their owner.
    // The copy takes the permissions of the file it copies.
    if (!TWholeFileSave::writeWhole(
            copy, bytes, [](const QString&) { return false; }, error, TWholeFileSave::LinkAtName::Replaced, {}, nullptr,
            original)) {
      dropNewFile(copy);
      return false;
    }
    *keptAs = copy;
    return true;
  }
  *error = QStringLiteral("every name for it is taken");
  return false;
}

void clearUnfinishedSaves(const QString& path, QStringList* removed, const QString& tail)
{
  const TWholeFileSave::OwnName copies = names(path, tail);
  // A copy is never the only one there is of what it holds: its leftovers are only ever removed.
  TWholeFileSave::clearUnfinishedSaves(
      name(path, 1, tail), copies, removed, nullptr, [](const QString&) { return false; }, copies);
}

}  // namespace KeptCopy
