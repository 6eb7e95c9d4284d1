// A faulty cable between a device server and the device simulator, in process: what the server
// writes travels one direction of a SimulatorCable to the simulator, the simulator's answers travel
// the other back, and the wire's own thread hands each message over when it is due and reads the
// answers into the server as the MIDI input would.
#pragma once

#include "KernelLayer/serverdecl/MemAPI.h"
#include "SimulatorCable.h"
#include "TovraSimulator.h"

#include <QByteArray>
#include <QList>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class FaultyWire : public TMIDIProxyInOut {
public:
  FaultyWire(TovraSimulator& simulator, TMemAPI*& server, const SimulatorCableFaults& faults)
      : m_simulator(simulator), m_server(server), m_toDevice(faults, 0), m_fromDevice(faults, 1),
        m_thread([this] { run(); })
  {
  }
  ~FaultyWire() override { stop(); }
  FaultyWire(const FaultyWire&) = delete;
  FaultyWire& operator=(const FaultyWire&) = delete;

  // Ends the wire's thread; nothing is carried afterwards. Before the server goes.
  void stop()
  {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
      m_thread.join();
  }
  // Nothing travels either way and nothing is being read.
  bool idle()
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_reading && m_toDevice.isEmpty() && m_fromDevice.isEmpty();
  }

  int read(int, void const*) override { return 0; }
  int write(int length, void const* data) override
  {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_stop)
        return 0;
      m_toDevice.enqueue(QByteArray(static_cast<const char*>(data), length));
    }
    m_wake.notify_all();
    return 1;
  }
  QUuid portIdentity(int) override { return {}; }
  int selectPorts(QUuid const&, QUuid const&) override { return 0; }

private:
  void run()
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
      for (QByteArray m = m_toDevice.takeDue(); !m.isEmpty(); m = m_toDevice.takeDue())
        for (const QByteArray& reply : m_simulator.handle(m))
          m_fromDevice.enqueue(reply);
      QList<QByteArray> arrived;
      for (QByteArray m = m_fromDevice.takeDue(); !m.isEmpty(); m = m_fromDevice.takeDue())
        arrived.append(m);
      if (!arrived.isEmpty()) {
        m_reading = true;
        lock.unlock();
        for (const QByteArray& reply : std::as_const(arrived))
          if (m_server)
            m_server->read(int(reply.size()), reply.constData());
        lock.lock();
        m_reading = false;
        continue;
      }
      const qint64 a = m_toDevice.microsecondsUntilNext();
      const qint64 b = m_fromDevice.microsecondsUntilNext();
      const qint64 next = a < 0 ? b : (b < 0 ? a : std::min(a, b));
      if (next < 0)
        m_wake.wait(lock);
      else
        m_wake.wait_for(lock, std::chrono::microseconds(std::max<qint64>(next, 50)));
    }
  }

  TovraSimulator& m_simulator;
  TMemAPI*& m_server;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  SimulatorCable m_toDevice;
  SimulatorCable m_fromDevice;
  bool m_stop = false;
  bool m_reading = false;
  std::thread m_thread;
};
