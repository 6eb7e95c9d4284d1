// Counted references to component interfaces.
#pragma once

#include "platform/com/ComBase.h"

// AddRef on what the pointer holds, when it holds anything.
template <class T>
inline void safe_acquire1(T* pointer)
{
  if (pointer)
    pointer->AddRef();
}

// Takes the pointer, nulls the variable, then releases what was taken.
template <class T>
inline void safe_release1(T*& pointer)
{
  if (pointer) {
    T* taken = pointer;
    pointer = nullptr;
    taken->Release();
  }
}

// A smart pointer that holds one counted reference.
template <class T>
class TCOMPtr {
public:
  TCOMPtr() = default;
  // Keeps the pointer; takes a reference of its own when addRef is true.
  TCOMPtr(T* pointer, bool addRef = true) : m_p(pointer)
  {
    if (addRef)
      safe_acquire1(m_p);
  }
  TCOMPtr(const TCOMPtr& other) : m_p(other.m_p) { safe_acquire1(m_p); }
  ~TCOMPtr() { safe_release1(m_p); }

  TCOMPtr& operator=(T* pointer)
  {
    if (pointer != m_p) {
      safe_acquire1(pointer);
      T* old = m_p;
      m_p = pointer;
      if (old)
        old->Release();
    }
    return *this;
  }
  TCOMPtr& operator=(const TCOMPtr& other) { return *this = other.m_p; }

  operator T*() const { return m_p; }
  T* operator->() const { return m_p; }
  T* get() const { return m_p; }
  IUnknown* unknown() const { return m_p; }
  // Releases what is held and gives the place for a QueryInterface to fill.
  T** queryAddress()
  {
    safe_release1(m_p);
    return &m_p;
  }
  void** queryPlace() { return reinterpret_cast<void**>(queryAddress()); }
  // Gives up the reference without releasing it.
  T* detach()
  {
    T* p = m_p;
    m_p = nullptr;
    return p;
  }

private:
  T* m_p = nullptr;
};
