// The device server's background task: whenever it is woken it scans the dirty bits of the whole
// model, alerts the relays of the changed keys and sends the values marked for the device. It has no
// timer; it sleeps on a wait condition until alert() wakes it, and no alert is lost. Alerts that
// come while a scan is already due are carried by that scan: they neither wake the task again nor
// take its wait lock.
#pragma once

#include "KernelLayer/proxies/MemProxyBasic.h"
#include "platform/threads/TMutex.h"
#include "platform/threads/TThread.h"
#include "platform/threads/TWaitCondition.h"

#include <atomic>

class MemAPITask : public TThread, public TMemProxyBasic {
  Q_OBJECT

public:
  explicit MemAPITask(TServerValues* server);
  ~MemAPITask() override;

  void process(const UINT8*, int, UInt32) override {}

  void alert() const;
  bool alertProxy(int element, int index, int channel);
  void processSingleElement(int element);
  void requestTermination();
  bool terminationRequested() const { return (m_state.load() & 0x80) != 0; }

  // Whole scans made since the thread started (for tests and figures).
  quint64 scans() const { return m_scans.load(); }

protected:
  void run() override;

private:
  // Wakes the task whether or not a scan is due (termination).
  void wake() const;
  mutable TMutex m_waitLock;
  mutable TWaitCondition m_wake;
  // Set by alert(), cleared by the thread just before each pair of scans: while it is set, a scan
  // that begins after the alert is certain to come.
  mutable std::atomic<bool> m_alerted{false};
  std::atomic<quint8> m_state{0};
  std::atomic<quint64> m_scans{0};
};
