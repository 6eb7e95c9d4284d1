// Fuzz target of the session document reader: the bytes a host stream hands back as the device
// server's document (everything after the blob's count). The server is built once, inside an
// application as in the host, and brought back to a fresh document after every input it accepts;
// whatever a load accepts must save, load back and save to the same bytes.
#include "KernelLayer/MemAPI.h"
#include "KernelLayer/VariantStream.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

TMemAPI& server()
{
  // The server's timers need the application's event loop, as in the host.
  static int argc = 1;
  static char name[] = "fuzz_session_document";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
  static TMemAPI* instance = [] {
    auto* s = new TMemAPI(nullptr);
    QCoreApplication::sendPostedEvents();
    return s;
  }();
  return *instance;
}

QByteArray saved(TMemAPI& s)
{
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QDataStream stream(&buffer);
  stream.setVersion(NS_VariantStream::kStoredVersion);
  if (s.saveViaStream(stream, -1) != S_OK)
    std::abort();
  return bytes;
}

HRESULT loaded(TMemAPI& s, const QByteArray& bytes)
{
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  QDataStream stream(&buffer);
  stream.setVersion(NS_VariantStream::kStoredVersion);
  return s.loadViaStream(stream, -1);
}

// Back to a fresh document: the session of the server before any input, loaded as the host loads
// one (what the load posts to the GUI thread is delivered).
void freshDocument(TMemAPI& s, const QByteArray& fresh)
{
  if (loaded(s, fresh) != S_OK)
    std::abort();
  QCoreApplication::sendPostedEvents();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  TMemAPI& s = server();
  static const QByteArray fresh = saved(s);
  const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
  // A refused document changes nothing, so only an accepted one needs the (costly) reset.
  if (loaded(s, input) != S_OK)
    return 0;
  const QByteArray first = saved(s);
  freshDocument(s, fresh);
  if (loaded(s, first) != S_OK || saved(s) != first)
    std::abort();
  freshDocument(s, fresh);
  return 0;
}
