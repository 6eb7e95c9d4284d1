// Helpers of the reader's tests: a server that records the writes of received values, an online
// fixture around it with a recording transport, messages built from bytes, and the model's image.
#pragma once

#include "server/ServerFixtures.h"

#include "KernelLayer/sync/BulkMessages.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MixerRegions.h"
#include "memAPI2/library/CEffectLibrary.h"

#include <QList>

#include <atomic>
#include <thread>
#include <vector>

// One write of a received value as the reader asked for it.
struct ReceivedWrite {
  unsigned long element;
  unsigned long param;
  int channel;
  long value;
  unsigned long mask;
  bool operator==(const ReceivedWrite& o) const
  {
    return element == o.element && param == o.param && channel == o.channel && value == o.value && mask == o.mask;
  }
};

inline std::ostream& operator<<(std::ostream& out, const ReceivedWrite& w)
{
  return out << "(" << w.element << ", " << w.param << ", " << w.channel << ", " << w.value << ", " << w.mask << ")";
}

class RecordingServer : public TMemAPI {
public:
  RecordingServer() : TMemAPI(nullptr) {}
  long setIndParamAndDirty(unsigned long element, unsigned long param, int channel, long value,
                           unsigned long mask) override
  {
    {
      QMutexLocker lock(&m_writesLock);
      m_writes.append({element, param, channel, value, mask});
    }
    return TMemAPI::setIndParamAndDirty(element, param, channel, value, mask);
  }
  QList<ReceivedWrite> writes() const
  {
    QMutexLocker lock(&m_writesLock);
    return m_writes;
  }
  void clearWrites()
  {
    QMutexLocker lock(&m_writesLock);
    m_writes.clear();
  }

private:
  mutable TMutex m_writesLock;
  QList<ReceivedWrite> m_writes;
};

// An online server with a recording transport and its task running.
struct ReaderFixture {
  std::unique_ptr<RecordingServer> server;
  RecordingTransport* transport = nullptr;

  ReaderFixture()
  {
    server = std::make_unique<RecordingServer>();
    transport = new RecordingTransport;
    server->assignTransport(transport);
    server->setOnline(true);
    pumpUntil([&] { return server->memApiTaskObject() != nullptr; });
    settle();
    QCoreApplication::sendPostedEvents();
    transport->clear();
    server->clearWrites();
  }
  ~ReaderFixture()
  {
    server->requestTermination();
    QCoreApplication::sendPostedEvents();
    server.reset();
  }

  // Hands the message to the server on a thread of its own, as the host's MIDI input does.
  int readOnInputThread(const QByteArray& message)
  {
    int result = 0;
    std::thread input([&] { result = server->read(int(message.size()), message.constData()); });
    input.join();
    return result;
  }
  bool waitForMessages(int n)
  {
    return pumpUntil([&] { return transport->count() >= n; });
  }

  // Lets the task finish whole scans after everything so far, without delivering anything here.
  bool settle() { return settleTask(*server); }

  // Every byte of the model's memory regions.
  QByteArray modelImage() const
  {
    QByteArray image;
    CMixerMemory* mixer = server->mixer();
    for (int r = 0; r < kMixerRegionCount; ++r)
      if (mixer->GetRegionData(r))
        image.append(reinterpret_cast<const char*>(mixer->GetRegionData(r)), qsizetype(mixer->GetRegionSize(r)));
    return image;
  }

  CEffectLibrary* effectLibrary() const { return dynamic_cast<CEffectLibrary*>(server->mixer()->GetLibrary()[6]); }
};

// A parameter change of one value: F0 43 1n 1E 09 base index param channel value F7 (the index
// in the long form above 126).
inline QByteArray paramChange(int base, int index, int param, int channel, long value, int device = 0)
{
  QByteArray m = bytes({0xF0, 0x43, 0x10 | device, 0x1E, 0x09, base});
  const int r = index + 1;
  if (r <= 127) {
    m.append(char(r));
  } else {
    m.append(char(0));
    m.append(char(((r - 127) >> 7) & 0x7F));
    m.append(char((r - 127) & 0x7F));
  }
  m.append(char(param));
  m.append(char(channel));
  const quint32 bits = quint32(value) & 0x0FFFFFFFu;
  for (int shift : {21, 14, 7, 0})
    m.append(char((bits >> shift) & 0x7F));
  m.append(char(0xF7));
  return m;
}

// Four value bytes of a value.
inline QByteArray valueBytes(long value)
{
  QByteArray m;
  const quint32 bits = quint32(value) & 0x0FFFFFFFu;
  for (int shift : {21, 14, 7, 0})
    m.append(char((bits >> shift) & 0x7F));
  return m;
}

// One dump message as a synchronisation builds it (at most one block of data).
inline QByteArray buildDump(TMemAPI& server, unsigned char letter, int index, int block, int lastBlock,
                            const QByteArray& data8)
{
  std::vector<unsigned char> message(NS_Bulk::kConsoleTxRxBufferSize, 0);
  const int h = server.buildBulkSendMsg(message.data(), letter, index, block, lastBlock, 0);
  const int packed = TMemAPIBasic::convert8to7(reinterpret_cast<const unsigned char*>(data8.constData()),
                                               int(data8.size()), message.data() + h);
  const auto count = static_cast<unsigned long>(packed + h - NS_Bulk::kCountStart);
  server.buildBulkSendMsg(message.data(), letter, index, block, lastBlock, count);
  message[size_t(h + packed)] = server.calcChecksum(message.data() + NS_Bulk::kCountStart, long(count));
  message[size_t(h + packed + 1)] = 0xF7;
  return QByteArray(reinterpret_cast<const char*>(message.data()), h + packed + 2);
}
