// Host objects of the tests that count their references: an object of one or more interfaces
// deletes itself at its last Release (TCountedObject), and one that offers a single interface
// besides the unknown one answers QueryInterface for those two as well (TOneInterfaceObject). A
// test's class derives from one of them, adds the interfaces' own methods and keeps its destructor
// private.
#pragma once

#include "platform/com/ComBase.h"

#include <atomic>

template <class... TInterfaces>
class TCountedObject : public TInterfaces... {
public:
  ULONG AddRef() override { return ULONG(++m_refs); }
  ULONG Release() override
  {
    const int n = --m_refs;
    if (n == 0)
      delete this;
    return ULONG(n);
  }
  int refCount() const { return m_refs; }

protected:
  TCountedObject() = default;
  virtual ~TCountedObject() = default;

private:
  std::atomic<int> m_refs{1};
};

template <class TInterface>
class TOneInterfaceObject : public TCountedObject<TInterface> {
public:
  HRESULT QueryInterface(REFIID iid, void** object) override
  {
    if (iid == IID_IUnknown || iid == m_iid) {
      this->AddRef();
      *object = static_cast<TInterface*>(this);
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }

protected:
  explicit TOneInterfaceObject(const CFUUIDBytes& iid) : m_iid(iid) {}

private:
  const CFUUIDBytes m_iid;
};
