// Fuzz target of the host window's kept size: any bytes as the record beside a session
// ("<session>.window"). A size read from it is one a record may hold, and saved again it reads
// back the same.
#include "window/THostWindowSize.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static QTemporaryDir folder;
  const QString session = folder.path() + QStringLiteral("/run.session");
  {
    QFile out(THostWindowSize::fileFor(session));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
      std::abort();
  }
  const QSize kept = THostWindowSize::load(session);
  if (!kept.isValid())
    return 0;
  if (kept.width() < 320 || kept.height() < 320 || kept.width() > 16384 || kept.height() > 16384)
    std::abort();
  QString error;
  QString cleared;
  // Nothing but this target writes the folder: a save has nothing to clear.
  if (!THostWindowSize::save(session, kept, &error, &cleared) || !cleared.isEmpty() ||
      THostWindowSize::load(session) != kept)
    std::abort();
  return 0;
}
