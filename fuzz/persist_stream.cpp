// Fuzz target of the plug-in's session load: any bytes as the blob a host stream hands back (a
// byte count, then the document), given to the plug-in instance's IPersistStream::Load as the host
// gives it. Whatever a load accepts must save, load back and save to the same blob; the instance
// is brought back to a fresh document after every input it accepts.
#include "PluginInstance.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const FuzzPluginInstance& plugin = fuzzPluginInstance();
  const QByteArray blob(reinterpret_cast<const char*>(data), qsizetype(size));
  if (plugin.load(blob) != S_OK)
    return 0;
  const QByteArray first = plugin.save();
  plugin.freshDocument();
  if (plugin.load(first) != S_OK || plugin.save() != first)
    std::abort();
  plugin.freshDocument();
  return 0;
}
