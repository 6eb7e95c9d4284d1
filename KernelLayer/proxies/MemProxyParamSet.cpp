// A bound object's parameters first..last of its element, taken as one set.
#include "KernelLayer/proxies/MemProxy.h"

#include "KernelLayer/proxies/ParamInfo.h"
#include "KernelLayer/values/ServerValues.h"

#include <QDataStream>

namespace {

// The set's server, or null while the address is not ready or the server is gone.
TServerValues* setServer(const TMemProxy& object)
{
  TServerValues* s = object.server();
  return object.memAPIReady() && serverValid(s) ? s : nullptr;
}

}  // namespace

// Registers one key per parameter, both ends included; a first above last registers nothing.
void TMemProxy::observeParamSet(int first, int last)
{
  TServerValues* s = setServer(*this);
  if (!s)
    return;
  const quint32 e = quint32(elementNumber());
  // Stays raised over the whole loop. The early return comes before it, so each raise is matched
  // by the call after the loop.
  incSilent();
  for (int p = first; p <= last; ++p)
    s->registerObserver(this, TServerValues::buildUniqueKey(e, p, quint32(mem_channel())), nullptr, false);
  decSilent();
}

// Rebuilds the keys from the current element and channel, so the address must still be the one
// observeParamSet used.
void TMemProxy::unobserveParamSet(int first, int last)
{
  TServerValues* s = setServer(*this);
  if (!s)
    return;
  const quint32 e = quint32(elementNumber());
  for (int p = first; p <= last; ++p)
    s->unregisterObserver(this, TServerValues::buildUniqueKey(e, p, quint32(mem_channel())));
}

void TMemProxy::writeParamSetDefaults(int first, int last)
{
  TServerValues* s = setServer(*this);
  if (!s)
    return;
  const quint32 e = quint32(elementNumber());
  for (int p = first; p <= last; ++p)
    s->setIndParam(m_library, m_elementIndex, p, m_channel, s->getIndParamDefault(e, quint32(p), m_channel),
                   TServerValues::dirtyAllFlags());
}

void TMemProxy::copyParamSet(QDataStream* stream, int first, int last) const
{
  TServerValues* s = setServer(*this);
  if (!s || !stream)
    return;
  const quint32 e = quint32(elementNumber());
  // Each temporary handles one parameter, in ascending order; pasteParamSet walks the same order.
  for (int p = first; p <= last; ++p)
    TParamInfoWriter(*this, s->getIndParam(e, quint32(p), m_channel, 0), stream, p);
}

void TMemProxy::pasteParamSet(QDataStream* stream, int first, int last)
{
  TServerValues* s = setServer(*this);
  if (!s || !stream)
    return;
  // One record per parameter of the set, taken or not.
  for (int p = first; p <= last; ++p) {
    TParamInfoReader record(stream);
    // The record is read before this test, so a mismatch costs only its own parameter: in a set
    // 3..5, a refused record for 4 still leaves 5 to meet the next one. The object's channel and
    // library are not passed to the test.
    if (record.valid() && record.identicalElements(m_elementIndex, p))
      s->setIndParam(m_library, m_elementIndex, p, m_channel, record.value, TServerValues::dirtyAllFlags());
  }
}

// Maps the server's operation to one set action. Regular and alternative-default codes change
// nothing, and copy or paste without a stream returns early.
void TMemProxy::paramSetOperation(const TMemOperation& operation, int first, int last)
{
  switch (operation.code()) {
  case EDefaultCase:
    writeParamSetDefaults(first, last);
    break;
  case EPasteCase:
    pasteParamSet(operation.stream(), first, last);
    break;
  case ECopyCase:
    copyParamSet(operation.stream(), first, last);
    break;
  default:
    break;
  }
}
