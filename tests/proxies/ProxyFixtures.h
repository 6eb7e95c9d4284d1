// Helpers of the bound-object tests: a server with its task, the element-name table held, and a
// bound widget that records what reaches it.
#pragma once

#include "server/ServerFixtures.h"

#include "KernelLayer/proxies/MemProxy.h"
#include "memAPI2/elementLUT/NS_LookupUtility.h"

#include <QWidget>

#include <atomic>

// Element numbers of library base 1 used by the tests.
enum TestElement {
  kElInputChannelOn = 25,
  kElInputFader = 27,
  kElInputEQ = 31,
  kElInputAUX = 34,
  kElBusEQ = 45,
  kElBusToMatrixPan = 48,
  kElMatrixBalance = 67,
  kElStereoBalance = 77,
  kElGEQ = 86,
  kElEffect = 87,
  kElRemote = 90,
};

struct ProxyFixture : ServerFixture {
  ProxyFixture() { NS_LookupUtility::AddRef(); }
  ~ProxyFixture() { NS_LookupUtility::Release(); }
  TMemAPI& s() { return *server; }
};

// A value of the parameter other than from: the next one up, or the lowest when from is the highest.
inline long otherValue(TMemAPI& s, int element, int param, int channel, long from)
{
  const long min = s.getIndParamMin(quint32(element), quint32(param), channel);
  const long max = s.getIndParamMax(quint32(element), quint32(param), channel);
  return from + 1 <= max ? from + 1 : min;
}

// A bound widget of the usual kind: it keeps the value it was last given and writes through its
// own path (as a user's gesture does) only when not silent.
class TestBoundWidget : public QWidget, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE

public:
  explicit TestBoundWidget(QWidget* parent = nullptr, int meterLimit = -1) : QWidget(parent), m_meterLimit(meterLimit)
  {
  }
  ~TestBoundWidget() override
  {
    destroying.store(true);
    unbindFromServer();
    ++destroyedBodies;
  }

  int meterChannelLimit() const override { return m_meterLimit; }

  // The user's gesture: the value goes to the server.
  void userSets(long v)
  {
    value = v;
    if (writeMemAPIValue(v) >= 0)
      ++writes;
  }

  long value = 0x7FFF'FFFF;
  std::atomic<int> refreshes{0};  // process(null, 0, 0) on the GUI thread
  std::atomic<int> offGui{0};  // calls off the GUI thread
  std::atomic<int> writes{0};  // writes that reached the server
  // Set: a delivery off the GUI thread tells entered and holds until the destructor has begun.
  std::atomic<bool> holdDelivery{false};
  std::atomic<bool> entered{false};
  std::atomic<bool> destroying{false};
  static std::atomic<int> destroyedBodies;

private:
  int m_meterLimit;
};
