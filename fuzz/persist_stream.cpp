// Fuzz target of the plug-in's session load: any bytes as the blob a host stream hands back (a
// byte count, then the document), given to the plug-in instance's IPersistStream::Load as the host
// gives it. Whatever a load accepts must save to a blob that loads back; once the load's own set-up
// (the sampling rate) has been saved, a blob must load back and save to the same bytes. The
// instance is brought back to a fresh document after every load.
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
  if (plugin.load(first) != S_OK)
    std::abort();
  const QByteArray second = plugin.save();  // the set-up of the load saved
  plugin.freshDocument();
  if (plugin.load(second) != S_OK || plugin.save() != second)
    std::abort();
  plugin.freshDocument();
  return 0;
}
