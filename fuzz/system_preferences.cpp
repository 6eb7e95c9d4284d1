// Fuzz target of the preference block reader: a refused block changes nothing, and an accepted one
// saves to a block that loads back to the same preferences.
#include "KernelLayer/document/SystemPreferences.h"
#include "KernelLayer/document/VariantStream.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QByteArray saved(const TSystemPreferences& prefs)
{
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(NS_VariantStream::kStoredVersion);
  prefs.saveViaStream(out, false);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  // The port identifiers are kept when the first byte is odd, as a document file does.
  const bool keepPorts = size > 0 && (data[0] & 1);
  TSystemPreferences prefs;
  prefs.setProperty(kPref_ConsoleId, 5);
  prefs.setProperty(kPref_InputPortName, QStringLiteral("before"));
  const QByteArray before = saved(prefs);
  QDataStream in(bytes);
  in.setVersion(NS_VariantStream::kStoredVersion);
  if (prefs.loadViaStream(in, keepPorts) != 0) {
    if (saved(prefs) != before)
      std::abort();
    return 0;
  }
  const QByteArray after = saved(prefs);
  TSystemPreferences again;
  QDataStream back(after);
  back.setVersion(NS_VariantStream::kStoredVersion);
  if (again.loadViaStream(back, false) != 0 || saved(again) != after)
    std::abort();
  return 0;
}
