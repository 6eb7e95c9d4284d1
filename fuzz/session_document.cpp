// Fuzz target of the session document reader: the bytes a host stream hands back as the device
// server's document (everything after the blob's count). The server is built once, in a toolkit
// application of the target's own without windows, and brought back to a fresh document after every
// input it accepts; whatever a load accepts must save, load back and save to the same bytes.
#include "DocumentBytes.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

TMemAPI& server()
{
  // The server's timers need an application.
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

// Back to a fresh document: the session of the server before any input, loaded as the host loads
// one (what the load posts to the GUI thread is delivered).
void freshDocument(TMemAPI& s, const QByteArray& fresh)
{
  if (loadedDocument(s, fresh, TMemAPIBasic::kSessionStream) != S_OK)
    std::abort();
  QCoreApplication::sendPostedEvents();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  TMemAPI& s = server();
  static const QByteArray fresh = savedDocument(s, TMemAPIBasic::kSessionStream);
  const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
  // A refused document changes nothing, so only an accepted one needs the (costly) reset.
  if (loadedDocument(s, input, TMemAPIBasic::kSessionStream) != S_OK)
    return 0;
  const QByteArray first = savedDocument(s, TMemAPIBasic::kSessionStream);
  freshDocument(s, fresh);
  if (loadedDocument(s, first, TMemAPIBasic::kSessionStream) != S_OK ||
      savedDocument(s, TMemAPIBasic::kSessionStream) != first)
    std::abort();
  freshDocument(s, fresh);
  return 0;
}
