/*
 * Advises and unadvises a sink at a host object's connection point. Both calls use findPoint and
 * then release the point and the container. One connection needs the same keepSinkReference in
 * both calls, or the sink's count no longer balances.
 */
#include "PlixPluginWrapper/ConnectionHelpers.h"

#include "platform/com/ConnectionPoints.h"
#include "platform/com/InterfaceIds.h"

namespace {

// The container comes back through the reference even when no point is found, so the caller
// releases it whenever it is set.
IConnectionPoint* findPoint(IUnknown* source, CFUUIDBytes iid, IConnectionPointContainer*& container)
{
  container = nullptr;
  if (!source || FAILED(source->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container))) ||
      !container)
    return nullptr;
  IConnectionPoint* point = nullptr;
  if (FAILED(container->FindConnectionPoint(iid, &point)))
    return nullptr;
  return point;
}

}  // namespace

int ConnectionAdvise(IUnknown* source, CFUUIDBytes iid, IUnknown* sink, bool keepSinkReference, ULONG* cookie)
{
  int result = 0;
  IConnectionPointContainer* container = nullptr;
  if (IConnectionPoint* point = findPoint(source, iid, container)) {
    ULONG dummy = 0;
    if (SUCCEEDED(point->Advise(sink, cookie ? cookie : &dummy)))
      result = 1;
    point->Release();
    if (result == 1 && !keepSinkReference && sink)
      sink->Release();
  }
  if (container)
    container->Release();
  return result;
}

int ConnectionUnadvise(IUnknown* source, CFUUIDBytes iid, IUnknown* sink, bool keepSinkReference, ULONG cookie)
{
  // The reference given back after advising is restored first, because Unadvise makes the point
  // drop one.
  if (!keepSinkReference && sink)
    sink->AddRef();
  int result = 0;
  IConnectionPointContainer* container = nullptr;
  if (IConnectionPoint* point = findPoint(source, iid, container)) {
    if (SUCCEEDED(point->Unadvise(cookie)))
      result = 1;
    point->Release();
  }
  if (container)
    container->Release();
  if (!keepSinkReference && result == 0 && sink)
    sink->Release();
  return result;
}
