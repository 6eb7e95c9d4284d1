// The reference counting and aggregation scheme shared by every component object.
//
// A component answers one interface. With an outer unknown (aggregation) it forwards
// QueryInterface, AddRef and Release to the outer while the outer's count is not 0; when the outer
// is being destroyed, the inner components count themselves down and delete themselves.
#pragma once

#include "platform/cf/CFPlugIn.h"
#include "platform/cf/CFUUID.h"
#include "platform/com/ComBase.h"
#include "platform/com/ComUtilities.h"

#include <atomic>

// Outer components and editor pages alive in the process.
extern long g_cComponents;

using NonDelegatingQuery = HRESULT (*)(IUnknown* self, CFUUIDBytes iid, void** object);

// The fields every component begins with.
struct TComponentHeader {
  long refCount = 1;  // changed only atomically
  IUnknown* outer = nullptr;  // the aggregating object; not counted
  NonDelegatingQuery query = nullptr;  // the class's own NonDelegatingQueryInterface
  CFUUIDRef factoryId = nullptr;  // retained while registered with the factory bookkeeping
  // Set once the count has reached 0: a reference taken or given back while the object is being
  // destroyed changes nothing, so it can neither be counted up from 0 nor deleted twice.
  std::atomic<bool> destroying{false};
};

// Reaches the header of any component through one of its interfaces.
class CComponentObject {
public:
  virtual TComponentHeader* InterfaceObject() = 0;
  virtual IUnknown* unknownSelf() = 0;

protected:
  ~CComponentObject() = default;
};

// 0 for null or an object that is not a component, else the count in its header.
long usageCounter(IUnknown* object);

// E_NOINTERFACE without the inner component, else its non-delegating query's answer.
HRESULT ProxyQueryInterface(IUnknown* inner, CFUUIDBytes iid, void** object);

template <class Interface, class Derived>
class TComponent : public Interface, public CComponentObject {
public:
  TComponent(IUnknown* outer, CFUUIDBytes factory, bool registerWithFactory)
  {
    m_header.outer = outer;
    m_header.query = &Derived::NonDelegatingQueryInterface;
    CFUUIDRef id = CFUUIDCreateFromUUIDBytes(kCFAllocatorDefault, factory);
    if (registerWithFactory) {
      m_header.factoryId = static_cast<CFUUIDRef>(CFRetain(id));
      CFPlugInAddInstanceForFactory(m_header.factoryId);
    }
    CFRelease(id);
  }
  virtual ~TComponent() = default;

  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  HRESULT QueryInterface(REFIID iid, void** object) override
  {
    if (forwardsToOuter())
      return m_header.outer->QueryInterface(iid, object);
    return Derived::NonDelegatingQueryInterface(static_cast<Interface*>(this), iid, object);
  }

  ULONG AddRef() override
  {
    if (forwardsToOuter())
      return m_header.outer->AddRef();
    if (m_header.destroying.load())
      return 0;
    return ULONG(InterlockedIncrement(&m_header.refCount));
  }

  ULONG Release() override
  {
    if (forwardsToOuter())
      return m_header.outer->Release();
    if (m_header.destroying.load())
      return 0;
    const long count = InterlockedDecrement(&m_header.refCount);
    if (count == 0) {
      m_header.destroying.store(true);
      CFUUIDRef factory = m_header.factoryId;
      m_header.factoryId = nullptr;
      delete this;
      if (factory) {
        CFPlugInRemoveInstanceForFactory(factory);
        CFRelease(factory);
      }
    }
    return ULONG(count < 0 ? 0 : count);
  }

  static HRESULT NonDelegatingQueryInterface(IUnknown* self, CFUUIDBytes iid, void** object)
  {
    if (!object)
      return E_INVALIDARG;
    Derived* component = static_cast<Derived*>(static_cast<Interface*>(self));
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, Derived::kInterfaceId)) {
      component->AddRef();
      *object = static_cast<Interface*>(component);
      return S_OK;
    }
    CFUUIDRef ref = CFUUIDCreateFromUUIDBytes(kCFAllocatorDefault, iid);
    const HRESULT hr = component->AggrQueryInterface(ref, object);
    CFRelease(ref);
    if (hr == S_OK)
      return S_OK;
    *object = nullptr;
    return E_NOINTERFACE;
  }

  // Interfaces beyond the component's own; the inner components answer none.
  virtual HRESULT AggrQueryInterface(CFUUIDRef, void** object)
  {
    *object = nullptr;
    return E_NOINTERFACE;
  }

  TComponentHeader* InterfaceObject() override { return &m_header; }
  IUnknown* unknownSelf() override { return static_cast<Interface*>(this); }

  // The aggregating object, or null.
  IUnknown* outerUnknown() const { return m_header.outer; }
  // This component's own count (not the outer's).
  long ownCount() { return InterlockedExchangeAdd(&m_header.refCount, 0); }
  bool beingDestroyed() const { return m_header.destroying.load(); }

protected:
  bool forwardsToOuter() const { return m_header.outer && usageCounter(m_header.outer) != 0; }

  TComponentHeader m_header;
};
