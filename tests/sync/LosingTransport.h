// A cable to the device simulator that loses one chosen message: the first message the editor sends
// that the one test picks, or the first answer of the device that the other picks. Every other
// message is handed over at once, and the device's answers are read by the server at once, as the
// MIDI input would.
#pragma once

#include "KernelLayer/serverdecl/MemAPI.h"
#include "TovraSimulator.h"

#include <QByteArray>
#include <QList>

#include <atomic>
#include <functional>

class LosingTransport : public TMIDIProxyInOut {
public:
  using Pick = std::function<bool(const QByteArray&)>;
  // firstWrite, when given, runs once as the first message is sent (before it is handed over).
  LosingTransport(TovraSimulator& simulator, TMemAPI*& server, Pick sent, Pick answer,
                  std::function<void()> firstWrite = {})
      : m_simulator(simulator), m_server(server), m_sent(std::move(sent)), m_answer(std::move(answer)),
        m_firstWrite(std::move(firstWrite))
  {
  }
  int read(int, void const*) override { return 0; }
  int write(int length, void const* data) override
  {
    if (m_firstWrite && !m_written.exchange(true))
      m_firstWrite();
    const QByteArray message(static_cast<const char*>(data), length);
    if (!m_lost.load() && m_sent && m_sent(message)) {
      m_lost = true;
      return 1;
    }
    const QList<QByteArray> replies = m_simulator.handle(message);
    for (const QByteArray& reply : replies) {
      if (!m_lost.load() && m_answer && m_answer(reply)) {
        m_lost = true;
        continue;
      }
      if (m_server)
        m_server->read(int(reply.size()), reply.constData());
    }
    return 1;
  }
  QUuid portIdentity(int) override { return {}; }
  int selectPorts(QUuid const&, QUuid const&) override { return 0; }
  bool lost() const { return m_lost.load(); }

  // The picks of the messages a synchronisation sends or is answered with.
  // A library function of the device (F0 43 1n 1E 09 fn code ...).
  static Pick function(quint8 fn, int length)
  {
    return [=](const QByteArray& m) {
      return m.size() == length && (quint8(m[2]) & 0xF0) == 0x10 && quint8(m[3]) == 0x1E && quint8(m[5]) == fn;
    };
  }
  // A bulk dump (F0 43 0n 7E ...) of the letter and wire index, either way.
  static Pick dump(char letter, int wireIndex)
  {
    return [=](const QByteArray& m) {
      return m.size() > 17 && (quint8(m[2]) & 0xF0) == 0x00 && quint8(m[3]) == 0x7E && m[14] == letter &&
             ((quint8(m[15]) << 7) | quint8(m[16])) == wireIndex;
    };
  }
  // A parameter change of the device (its answer to a parameter request).
  static Pick parameterChange()
  {
    return [](const QByteArray& m) {
      return m.size() > 6 && (quint8(m[2]) & 0xF0) == 0x10 && quint8(m[3]) == 0x1E && quint8(m[4]) == 0x09 &&
             quint8(m[5]) >= 1 && quint8(m[5]) <= 4;
    };
  }

private:
  TovraSimulator& m_simulator;
  TMemAPI*& m_server;
  const Pick m_sent;
  const Pick m_answer;
  const std::function<void()> m_firstWrite;
  std::atomic<bool> m_written{false};
  std::atomic<bool> m_lost{false};
};
