// Fuzz target of the host's own load of its session file: any bytes as the file given with
// --session, handed by the host's session file to the plug-in instance through the host's persist
// stream (loadSessionBytes), which says where the plug-in's reading stopped. A session with bytes
// after that end loads, and its sentence says how many there are and where they are kept; one read
// to its end says nothing. What the plug-in took ends where it said: those bytes alone load again
// and are read to their end. The copy a load keeps of a file with bytes after that end holds the
// file as it was (and goes again, so that the next input's copy takes the same name). A session
// taken is taken again with the mark that the built-in device may lack what it shows, its reading
// stopping as many bytes later as the mark added. The file is never changed by a load, and the
// instance is brought back to a fresh document after every file it takes.
#include "PluginInstance.h"
#include "SessionBytes.h"
#include "SessionDeviceDoubt.h"
#include "SessionOnDisk.h"
#include "THostSessionFile.h"

#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const FuzzPluginInstance& plugin = fuzzPluginInstance();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString path = sessionFileHolding(bytes);
  THostSessionFile file(path);
  QString said;
  bool asked = false;
  HRESULT result = E_FAIL;
  qint64 used = -2;
  const bool loaded = file.load(
      [&](const QByteArray& session, qint64* at) {
        asked = true;
        result = loadSessionBytes(plugin.component, session, at);
        used = *at;
        return result;
      },
      &said);
  if (sessionFileContents(path) != bytes)
    std::abort();
  // A file the plug-in is not asked to read (an empty one) or that it refuses is said and kept.
  const bool taken = asked && SUCCEEDED(result);
  if (loaded != taken || loaded == file.refused())
    std::abort();
  if (!taken) {
    if (said.isEmpty())
      std::abort();
    return 0;
  }
  // The reading stopped inside the file; what lies after it is said, nothing else is.
  if (used < 0 || used > bytes.size())
    std::abort();
  const bool after = used < bytes.size();
  if (after != said.contains(QStringLiteral(" after its end;")) || after != !said.isEmpty())
    std::abort();
  plugin.freshDocument();
  if (after) {
    const QString copy = path + QStringLiteral("~2");
    if (!said.contains(copy) || sessionFileContents(copy) != bytes || !QFile::remove(copy))
      std::abort();
    qint64 again = -2;
    if (FAILED(loadSessionBytes(plugin.component, bytes.left(used), &again)) || again != used)
      std::abort();
    plugin.freshDocument();
  }
  qsizetype added = 0;
  const QByteArray marked = SessionDeviceDoubt::marked(bytes, &added);
  qint64 markedUsed = -2;
  const HRESULT markedResult = loadSessionBytes(plugin.component, marked, &markedUsed);
  if (added > 0 && (FAILED(markedResult) || markedUsed != used + added))
    std::abort();
  if (added == 0 && marked != bytes)
    std::abort();
  plugin.freshDocument();
  return 0;
}
