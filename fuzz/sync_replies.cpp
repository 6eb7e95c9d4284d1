// Fuzz target of the device's replies while a synchronisation waits for them: the bulk task, the
// reply rendezvous, the prologue and epilogue of single parameters and the reader's dumps, tables
// and parameter changes as they meet a pending handler. An online server whose every reply
// time-out is 0 (an unanswered request fails at once) runs a full fetch, a full send and a
// selective synchronisation, one after the other, on a thread of its own.
//
// The input: one byte of switches (bit 0: the fetch moves all libraries, bit 1: the send does, bit
// 2: the selective synchronisation sends), one byte with the number of selected entries and two
// bytes for each (letter, index). Then every message the synchronisation writes takes the next
// step: a byte whose low two bits count the messages that come back first, in any order (each a
// two-byte length and its bytes); then, when the message was a request, one byte: 0 leaves it
// unanswered, 1 answers it as the device would with an entry of the editor's own size, 2 with an
// entry of a size read from the input. A reply's payload (values, dump data, a table) is read from
// the input too. The replies are read at once inside the write, as the device simulator of the
// tests answers.
#include "KernelLayer/accessors/GetSetDataInterface.h"
#include "KernelLayer/accessors/LibraryInfo.h"
#include "KernelLayer/device/MidiValues.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/sync/BulkMessages.h"
#include "KernelLayer/sync/BulkTaskThread.h"
#include "memAPI2/elementLUT/NS_LookupUtility.h"
#include "platform/com/HostInterfaces.h"
#include "platform/threads/ProcessThreads.h"

#include "AssertTrap.h"
#include "FuzzApplication.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMdiArea>
#include <QThread>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

// The input, read forwards; past its end every byte reads 0.
class Input {
public:
  void reset(const uint8_t* data, size_t size)
  {
    m_data = data;
    m_size = size;
    m_at = 0;
  }
  uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
  int word() { return byte() << 8 | byte(); }
  QByteArray take(int n)
  {
    QByteArray out;
    for (int i = 0; i < n && m_at < m_size; ++i)
      out.append(char(m_data[m_at++]));
    return out;
  }
  bool done() const { return m_at >= m_size; }

private:
  const uint8_t* m_data = nullptr;
  size_t m_size = 0;
  size_t m_at = 0;
};

Input s_input;
TMemAPI* s_server = nullptr;

// Reads a message as the device's reply.
void reply(const QByteArray& message)
{
  s_server->read(int(message.size()), message.constData());
}

QByteArray payload(int length)
{
  QByteArray data = s_input.take(length);
  data.append(QByteArray(length - data.size(), 0));
  return data;
}

// The dump of an entry as the device sends it: blocks of at most 3072 bytes, in order.
void answerBulkRequest(unsigned char letter, int wireIndex, int how)
{
  int size = 0;
  if (how == 1) {
    TLibraryInfo* info = s_server->libMapper(false).value(letter, nullptr);
    const int index =
        wireIndex < NS_Bulk::kCurrentDataIndex ? wireIndex + bulkLibIndexTranspose(QChar(letter)) : wireIndex;
    const TIndexRange* range = info ? info->rangeOf(index) : nullptr;
    if (range && info->accessor())
      size = int(info->accessor()->getDataInfo(!info->setDataCase(*range), quint16(info->normalize(index)),
                                               quint16(range->m_start)));
  } else {
    size = s_input.word() % (4 * NS_Bulk::kDataBlockSize);
  }
  const QByteArray data = payload(size);
  const int lastBlock = size == 0 ? 0 : (size - 1) / NS_Bulk::kDataBlockSize;
  std::vector<unsigned char> message(NS_Bulk::kConsoleTxRxBufferSize, 0);
  for (int b = 0; b <= lastBlock; ++b) {
    const int offset = b * NS_Bulk::kDataBlockSize;
    const int count8 = qMin(NS_Bulk::kDataBlockSize, size - offset);
    const int h = s_server->buildBulkSendMsg(message.data(), letter, wireIndex, b, lastBlock, 0);
    const int packed = TMemAPIBasic::convert8to7(reinterpret_cast<const unsigned char*>(data.constData()) + offset,
                                                 count8, message.data() + h);
    const auto count = static_cast<unsigned long>(packed + h - NS_Bulk::kCountStart);
    s_server->buildBulkSendMsg(message.data(), letter, wireIndex, b, lastBlock, count);
    message[size_t(h + packed)] = s_server->calcChecksum(message.data() + NS_Bulk::kCountStart, long(count));
    message[size_t(h + packed + 1)] = 0xF7;
    reply(QByteArray(reinterpret_cast<const char*>(message.data()), h + packed + 2));
  }
}

// A parameter request F0 43 3n 1E 09 base address P C F7 answered with its address and values.
void answerParamRequest(const quint8* request, int length, int how)
{
  QByteArray m(reinterpret_cast<const char*>(request), length - 1);
  m[2] = char(0x10 | (request[2] & 0x0F));
  const bool wildcard = request[length - 2] == 0x7F || request[length - 3] == 0x7F;
  const int values = how == 1 && !wildcard ? 1 : s_input.byte() % 20;
  for (int i = 0; i < values * 4; ++i)
    m.append(char(s_input.byte() & 0x7F));
  m.append(char(0xF7));
  reply(m);
}

// An index-table request F0 43 3n 1E 09 13 code F7 answered with a table.
void answerIndexTableRequest(const quint8* request, int how)
{
  QByteArray m(reinterpret_cast<const char*>(request), 7);
  m[2] = char(0x10 | (request[2] & 0x0F));
  const int size = how == 1 ? 0 : s_input.word() % 8192;
  for (int i = 0; i < size; ++i)
    m.append(char(s_input.byte() & 0x7F));
  m.append(char(0xF7));
  reply(m);
}

// One step of the input for a message the synchronisation wrote.
void step(const quint8* message, int length)
{
  for (int n = s_input.byte() & 3; n > 0; --n)
    reply(s_input.take(s_input.word() & 0x1FFF));
  if (length < 8 || message[0] != 0xF0 || message[1] != 0x43)
    return;
  const int status = message[2] & 0xF0;
  const bool bulkRequest = status == 0x20 && message[3] == 0x7E && length == 16;
  const bool paramRequest = status == 0x30 && message[3] == 0x1E && message[4] == 0x09;
  if (!bulkRequest && !paramRequest)
    return;
  const int how = s_input.byte() % 3;
  if (how == 0)
    return;
  if (bulkRequest)
    answerBulkRequest(message[12], message[13] << 7 | message[14], how);
  else if (message[5] == 0x13)
    answerIndexTableRequest(message, how);
  else
    answerParamRequest(message, length, how);
}

class ReplyingTransport : public TMIDIProxyInOut {
public:
  int read(int, void const*) override { return 0; }
  int write(int length, void const* data) override
  {
    // Only what the synchronisation writes takes a step; the server's own task sends too.
    if (dynamic_cast<TBulkTaskThread*>(QThread::currentThread()))
      step(static_cast<const quint8*>(data), length);
    return 1;
  }
  QUuid portIdentity(int) override { return {}; }
  int selectPorts(QUuid const&, QUuid const&) override { return 0; }
};

class SilentProgress final : public IMPClientProgressHandler {
public:
  HRESULT QueryInterface(REFIID, void** object) override
  {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT MPProgress(IUnknown*, int, int, unsigned short*) override { return S_OK; }
  HRESULT MPAbort(IUnknown*, std::int32_t) override { return S_OK; }
};

TMemAPI* server()
{
  NS_Fuzz::application("fuzz_sync_replies");
  static TMemAPI* instance = [] {
    NS_Fuzz::trapAssertReports();
    NS_LookupUtility::AddRef();
    auto* s = static_cast<TMemAPI*>(MemAPIBasicInstance(nullptr));
    s->assignTransport(new ReplyingTransport);
    s->assignContext(new QMdiArea);
    s->setOnline(true);
    const unsigned char presence[] = {0xF0, 0x43, 0x10, 0x1E, 0x09, 0x7F, 0xF7};
    s->read(int(sizeof presence), presence);
    // Nothing waits: an unanswered request fails at once, and a send does not pause.
    s->setParamReplyTimeout(0);
    s->setSysexInterval(0);
    s->setSendPauses(0, 0);
    for (TLibraryInfo* info : s->libMapper(false))
      info->setTimeout(0);
    QCoreApplication::sendPostedEvents();
    return s;
  }();
  return instance;
}

TMemAPIBasic::LibrarySelection* selection()
{
  static const unsigned char letters[] = {'S', 'P', 'E', 'm'};
  auto* chosen = new TMemAPIBasic::LibrarySelection;
  for (int n = s_input.byte() % 8; n > 0; --n) {
    const uint8_t letter = s_input.byte();
    const uint8_t index = s_input.byte();
    const int entry = index < 99 ? 123 + index : index < 200 ? NS_Bulk::kCurrentDataIndex : 8192;
    (*chosen)[QChar(letters[letter % 4])][entry] = (letter & 0x80) == 0;
  }
  return chosen;
}

// A synchronisation deletes its task once the task's thread has returned from its work, while the
// system thread under it still runs its exit (its thread data, its event dispatcher): an input ends
// when the process has no more threads than when it began, so that a leak check after the input
// does not see what those exits are about to free.
void waitForThreadExits(int threads)
{
  const QDeadlineTimer deadline(10000);
  while (NS_ProcessThreads::count() > threads && !deadline.hasExpired()) {
    QThread::yieldCurrentThread();
    QThread::usleep(50);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  TMemAPI* s = server();
  s_server = s;
  const int threads = NS_ProcessThreads::count();
  s_input.reset(data, size);
  const uint8_t switches = s_input.byte();
  TMemAPIBasic::LibrarySelection* chosen = selection();
  static SilentProgress progress;
  std::atomic<bool> finished{false};
  std::thread job([&] {
    s->syncPcWithConsole((switches & 1) != 0, &progress, nullptr);
    s->syncConsoleWithPc((switches & 2) != 0, &progress, nullptr);
    if (switches & 4)
      s->syncConsoleWithPc(true, &progress, chosen);
    else
      s->syncPcWithConsole(true, &progress, chosen);
    finished = true;
  });
  // The GUI thread's part: what the server posts to it while the synchronisations run.
  while (!finished.load()) {
    QCoreApplication::sendPostedEvents();
    QThread::usleep(20);
  }
  job.join();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  waitForThreadExits(threads);
  return 0;
}
