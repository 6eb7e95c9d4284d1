// A device server whose transport is the device simulator: every message the server writes is
// handed to the simulator, and its answers are read by the server at once, as the MIDI input would.
#pragma once

#include "bulk/BulkFixtures.h"

#include "KernelLayer/accessors/GetSetDataInterface.h"
#include "KernelLayer/accessors/LibraryInfo.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "TovraSimulator.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/library/CEffectLibrary.h"
#include "support/DeviceReplyBound.h"

#include <atomic>

class SimulatorTransport : public TMIDIProxyInOut {
public:
  SimulatorTransport(TovraSimulator& simulator, TMemAPI*& server) : m_simulator(simulator), m_server(server) {}
  int read(int, void const*) override { return 0; }
  int write(int length, void const* data) override
  {
    const QByteArray message(static_cast<const char*>(data), length);
    // A bulk dump towards the device (F0 43 0n 7E ...) that the cable loses.
    if (!m_takingDumps.load() && length > 3 && (quint8(message[2]) & 0xF0) == 0x00 && quint8(message[3]) == 0x7E)
      return 1;
    const QList<QByteArray> replies = m_simulator.handle(message);
    if (m_server && m_answering.load())
      for (const QByteArray& reply : replies)
        m_server->read(int(reply.size()), reply.constData());
    return 1;
  }
  QUuid portIdentity(int) override { return {}; }
  int selectPorts(QUuid const&, QUuid const&) override { return 0; }
  // Off: the device takes every message and answers none.
  void setAnswering(bool on) { m_answering = on; }
  // Off: every bulk dump the editor sends is lost on the way.
  void setTakingDumps(bool on) { m_takingDumps = on; }

private:
  TovraSimulator& m_simulator;
  TMemAPI*& m_server;
  std::atomic<bool> m_answering{true};
  std::atomic<bool> m_takingDumps{true};
};

struct SimulatorFixture {
  TovraSimulator simulator;
  std::unique_ptr<TMemAPI> server;
  TMemAPI* serverPointer = nullptr;
  SimulatorTransport* transport = nullptr;

  // The replies' waits: ended at the test's bound, or the device's own, for a test that measures
  // them on a clock of its own.
  enum class ReplyWaits { kBounded, kDevicesOwn };

  explicit SimulatorFixture(ReplyWaits waits = ReplyWaits::kBounded)
  {
    server.reset(static_cast<TMemAPI*>(MemAPIBasicInstance(nullptr)));
    serverPointer = server.get();
    transport = new SimulatorTransport(simulator, serverPointer);
    server->assignTransport(transport);
    server->setOnline(true);
    server->setSysexInterval(1);
    if (waits == ReplyWaits::kBounded)
      boundDeviceReplies(*server);
    pumpUntil([&] { return server->memApiTaskObject() != nullptr; });
    QCoreApplication::sendPostedEvents();
    simulator.clearReceived();
  }
  ~SimulatorFixture()
  {
    server->requestTermination();
    serverPointer = nullptr;
    server.reset();
  }

  // The editor's image of a bulk index of a letter, as a send would take it.
  QByteArray editorImage(unsigned char letter, int index)
  {
    TLibraryInfo* info = server->libMapper(false).value(letter, nullptr);
    if (!info || !info->accessor())
      return {};
    const TIndexRange* range = info->rangeOf(index);
    if (!range)
      return {};
    const bool edit = !info->setDataCase(*range);
    const auto libNo = quint16(info->normalize(index));
    unsigned long size = info->accessor()->getDataInfo(edit, libNo, quint16(range->m_start));
    if (size == 0)
      return {};
    QByteArray image(qsizetype(size), 0);
    if (info->accessor()->getData(edit, libNo, quint16(info->moduleIndex(index)), image.data(), size,
                                  quint16(range->m_start), true) < 0)
      return {};
    return image.left(qsizetype(size));
  }

  // A library entry of the effect library as it is stored, whatever its bulk index.
  QByteArray effectRecord(int entry)
  {
    auto* lib = dynamic_cast<CEffectLibrary*>(server->mixer()->GetLibrary()[6]);
    if (!lib || !lib->HasValidData(quint16(entry)))
      return {};
    QByteArray r(qsizetype(lib->GetDataSize()), 0);
    if (lib->GetData(quint16(entry), reinterpret_cast<quint8*>(r.data()), quint32(r.size())) != 0)
      return {};
    return r;
  }

  // The bulk messages the simulator was handed, as (status nibble, letter, wire index, block, last).
  struct BulkMessage {
    int status;
    char letter;
    int index;
    int block;
    int last;
  };
  QList<BulkMessage> bulkMessages() const
  {
    QList<BulkMessage> out;
    for (const QByteArray& m : simulator.received()) {
      if (m.size() < 8 || quint8(m[3]) != 0x7E)
        continue;
      const int status = quint8(m[2]) & 0xF0;
      if (status == 0x20 && m.size() == 16)
        out.append({status, m[12], (quint8(m[13]) << 7) | quint8(m[14]), 0, 0});
      else if (status == 0x00 && m.size() >= 21)
        out.append({status, m[14], (quint8(m[15]) << 7) | quint8(m[16]), quint8(m[18]), quint8(m[17])});
    }
    return out;
  }
};
