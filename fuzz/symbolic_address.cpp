// Fuzz target of the symbolic address parser and of the parameter record reader: any text parses
// into at most nine ranges without reading past its end, parsing it again gives the same table,
// and a record is read only from twelve bytes or more.
#include "KernelLayer/proxies/MemProxy.h"
#include "KernelLayer/proxies/ParamInfo.h"
#include "memAPI2/elementLUT/NS_LookupUtility.h"

#include <QByteArray>
#include <QDataStream>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class ParsedAddress : public TMemProxy {
public:
  void process(const UINT8*, int, UInt32) override {}
};

// Field by field: the bytes of the structure include its padding, which no parse writes.
bool sameRange(const TOptionalAddrs& a, const TOptionalAddrs& b)
{
  return a.start == b.start && a.count == b.count && a.element == b.element && a.channelCode == b.channelCode &&
         a.paramCode == b.paramCode && a.library == b.library;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const quint32 held = NS_LookupUtility::AddRef();
  (void)held;
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString text = QString::fromLatin1(bytes);
  ParsedAddress a, b;
  a.setNamedAddress(text);
  b.setNamedAddress(text);
  if (a.rangeCount() < 0 || a.rangeCount() > 1 + TMemProxy::kMaxSegments || a.rangeCount() != b.rangeCount())
    std::abort();
  if (size < 2 && a.rangeCount() != 0)
    std::abort();
  for (int i = 0; i < a.rangeCount(); ++i) {
    const TOptionalAddrs& r = a.ranges()[i];
    if (r.library > 5 || !sameRange(r, b.ranges()[i]))
      std::abort();
  }
  QDataStream in(bytes);
  TParamInfoReader record(&in);
  if (record.valid() != (size >= TParamInfo::kStreamSize))
    std::abort();
  return 0;
}
