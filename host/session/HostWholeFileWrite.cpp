#include "HostWholeFileWrite.h"

#include <QFileDevice>

bool writeEveryByte(TWholeFileSave& save, const QByteArray& bytes)
{
  auto* file = qobject_cast<QFileDevice*>(save.device());
  if (!file)
    return false;
  for (qint64 done = 0; done < bytes.size();) {
    const qint64 written = file->write(bytes.constData() + done, bytes.size() - done);
    if (written <= 0)
      return false;
    done += written;
  }
  // A flush taken in part keeps the rest buffered: the second one meets the reason.
  return file->flush() || file->flush();
}

bool saveWholeFile(const QString& path, const QByteArray& bytes, const TWholeFileSave::OwnName& ownName,
                   QString* error)
{
  TWholeFileSave out(path, ownName);
  if (!out.open() || !writeEveryByte(out, bytes) || !out.commit()) {
    // The temporary file goes with the save.
    *error = out.errorString();
    return false;
  }
  return true;
}
