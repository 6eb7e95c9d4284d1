#include "THostWindowSize.h"

#include "session/THostSessionFile.h"

#include "platform/files/FittedName.h"
#include "platform/files/LeftoversSaid.h"
#include "platform/files/ProtectedFile.h"
#include "platform/files/RegularFileRead.h"

#include <algorithm>

namespace {

// Room for the window manager's frame: a title bar above, a thin border around.
constexpr int kFrameSide = 8;
constexpr int kFrameTop = 32;
// The sizes a kept record may hold.
constexpr int kSmallest = 320;
constexpr int kLargest = 16384;
constexpr qint64 kLargestRecord = 64;

}  // namespace

Rect THostWindowSize::contentBounds(const Rect& available, const QSize& wanted)
{
  const int roomWidth = std::max(kSmallest, available.right - available.left - 2 * kFrameSide);
  const int roomHeight = std::max(kSmallest, available.bottom - available.top - kFrameTop - kFrameSide);
  const int width = wanted.isValid() ? std::min(wanted.width(), roomWidth) : roomWidth;
  const int height = wanted.isValid() ? std::min(wanted.height(), roomHeight) : roomHeight;
  const int left = available.left + kFrameSide;
  const int top = available.top + kFrameTop;
  return Rect{SInt16(top), SInt16(left), SInt16(top + height), SInt16(left + width)};
}

QString THostWindowSize::fileFor(const QString& sessionFile)
{
  return FittedName::withSuffixKeptApart(sessionFile, QStringLiteral(".window"));
}

QSize THostWindowSize::load(const QString& sessionFile)
{
  if (sessionFile.isEmpty())
    return QSize();
  const FileRead in = readRegularFile(fileFor(sessionFile), kLargestRecord);
  if (!in.ok())
    return QSize();
  const QList<QByteArray> fields = in.bytes.simplified().split(' ');
  if (fields.size() != 2)
    return QSize();
  bool wide = false;
  bool high = false;
  const int width = fields[0].toInt(&wide);
  const int height = fields[1].toInt(&high);
  if (!wide || !high || width < kSmallest || height < kSmallest || width > kLargest || height > kLargest)
    return QSize();
  return QSize(width, height);
}

bool THostWindowSize::save(const QString& sessionFile, const QSize& size, QString* error, QString* cleared)
{
  cleared->clear();
  if (sessionFile.isEmpty() || !size.isValid())
    return true;
  const QByteArray record = QByteArray::number(size.width()) + ' ' + QByteArray::number(size.height()) + '\n';
  // A record the user protected against writing is kept as it is.
  if (ProtectedFile::isProtected(fileFor(sessionFile), ProtectedFile::Link::Replaced)) {
    *error = QStringLiteral("cannot keep the window size in %1: %2; it is left as it is")
                 .arg(fileFor(sessionFile), ProtectedFile::reason());
    return false;
  }
  QString why;
  // A link at the record's name is replaced, never written through. A record made again at each
  // quit holds nothing of its own: what killed saves of it left is removed, never kept.
  TWholeFileSave::Cleared removed;
  const bool saved = TWholeFileSave::writeWhole(fileFor(sessionFile), record, THostSessionFile::ownNames(sessionFile),
                                                &why, TWholeFileSave::LinkAtName::Replaced,
                                                THostSessionFile::sessionNames(sessionFile), &removed);
  *cleared = LeftoversSaid::sentence(QStringLiteral("session"), sessionFile, removed);
  if (!saved) {
    *error = QStringLiteral("cannot keep the window size in %1: %2").arg(fileFor(sessionFile), why);
    return false;
  }
  return true;
}
