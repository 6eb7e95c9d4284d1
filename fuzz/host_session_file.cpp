// Fuzz target of the host's session file: any bytes as the file given with --session, loaded by
// the host's session file into the plug-in instance as the host loads it. The file is never
// changed by a load; a load that fails says why and moves the session of the run beside the file,
// one that succeeds keeps it there. The instance is brought back to a fresh document after every
// file it takes.
#include "PluginInstance.h"
#include "SessionOnDisk.h"
#include "THostSessionFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const FuzzPluginInstance& plugin = fuzzPluginInstance();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString path = sessionFileHolding(bytes);
  THostSessionFile file(path);
  QString problem;
  bool taken = false;
  const bool loaded = file.load(
      [&](const QByteArray& session) {
        const HRESULT hr = plugin.load(session);
        taken = SUCCEEDED(hr);
        return hr;
      },
      &problem);
  if (sessionFileContents(path) != bytes)
    std::abort();
  if (loaded != problem.isEmpty() || loaded == file.refused() || loaded != (file.target() == path))
    std::abort();
  if (loaded && !taken)
    std::abort();
  if (taken)
    plugin.freshDocument();
  return 0;
}
