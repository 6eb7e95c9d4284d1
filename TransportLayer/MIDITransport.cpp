/*
 * Cuts a MIDI byte stream into messages and passes them as event records through the push thread
 * to the registered readers. m_current holds the message being built and survives between calls of
 * read(), so a System Exclusive message may arrive in several buffers. collect() gathers such a
 * message, and deliver() queues a finished one or drops it, so without startPusherThread() nothing
 * reaches a reader. The static port functions stand apart: they only turn an accessor's texts into
 * lists.
 */
#include "TransportLayer/MIDITransport.h"

#include "TransportLayer/MIDIEventPushThread.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QByteArray>
#include <QStringList>
#include <QtDebug>

#include <cstring>

namespace {

// The messages under way in every transport (messagesUnderWay).
std::atomic<int> s_messagesUnderWay{0};

constexpr quint32 kNoEvent = 1;
constexpr quint32 kSysExF0 = 0x10000;
constexpr quint32 kSysExF7 = 0x20000;
constexpr quint8 kEndOfExclusive = 0xF7;
const QString kPortSeparator = QStringLiteral("<;>");

// "number;name" -> number; 0 when the text has no number.
int portNumberOf(const QString& portText)
{
  const int semicolon = portText.indexOf(QLatin1Char(';'));
  bool ok = false;
  const int number = portText.left(semicolon < 0 ? portText.size() : semicolon).toInt(&ok);
  return ok ? number : 0;
}

// "number;name" -> name (everything after the first semicolon).
QString portNameOf(const QString& portText)
{
  const int semicolon = portText.indexOf(QLatin1Char(';'));
  return semicolon < 0 ? QString() : portText.mid(semicolon + 1);
}

// Valid for a status from 0x80 to 0xEF: its high half picks one bit, so 0x80 gives 0x20, 0x90
// gives 0x40 and 0xE0 gives 0x800.
quint32 channelKind(quint8 status)
{
  return 0x20u << ((status >> 4) - 0x8);
}

int channelMessageLength(quint8 status)
{
  const int high = status >> 4;
  return (high == 0xC || high == 0xD) ? 2 : 3;
}

}  // namespace

unsigned short* PrivateCreateOLEString(QString const& text)
{
  const qsizetype units = text.size();
  auto* copy = static_cast<unsigned short*>(CoTaskMemAlloc(static_cast<unsigned long>(units * 2 + 2)));
  if (!copy)
    return nullptr;
  std::memcpy(copy, text.utf16(), static_cast<size_t>(units) * 2);
  copy[units] = 0;
  return copy;
}

TMIDITransport::TMIDITransport(IMIDIPortAccessor* accessor) : m_accessor(accessor)
{
  // The parser does not set the port and time fields later, so they stay 0 in the events it
  // queues.
  std::memset(&m_current, 0, sizeof m_current);
  m_current.dwKind = kNoEvent;
}

TMIDITransport::~TMIDITransport()
{
  stopPusherThread();
  dropCurrent();
}

QList<TMIDIPortEntry> TMIDITransport::portList(IMIDIPortAccessor* accessor, bool output)
{
  QList<TMIDIPortEntry> ports;
  if (!accessor)
    return ports;
  const QMap<QUuid, QString> plugs = accessor->plugs(output);
  QStringList texts;
  for (auto it = plugs.constBegin(); it != plugs.constEnd(); ++it)
    texts << it.value() + kPortSeparator + it.key().toString();
  // The texts sort by character, not by number: "10;B" comes before "2;A".
  texts.sort();

  const int count = accessor->numberOfPlugs(output);
  if (count <= 0)
    return ports;
  SYS_ASSERT(count == texts.size(), "count == plugs.count()");
  for (int i = 0; i < count && i < texts.size(); ++i) {
    const QString& text = texts.at(i);
    // The identifier's text cannot contain the separator, so the last one found is the right one
    // even if the port's name has one too.
    const int split = text.lastIndexOf(kPortSeparator);
    const QString portText = text.left(split);
    TMIDIPortEntry entry;
    entry.id = QUuid::fromString(QStringView(text).mid(split + kPortSeparator.size()));
    entry.name = portNameOf(portText).section(QLatin1Char(';'), 0, 0);
    entry.number = portNumberOf(portText);
    ports.append(entry);
  }
  return ports;
}

void TMIDITransport::MIDIPorts(IMIDIPortAccessor* accessor, bool output, void* portData)
{
  auto* list = static_cast<tagMPPORTDATA*>(portData);
  if (!list) {
    SYS_ASSERT(false, "pPortData");
    return;
  }
  // A list that already has entries is left as it is, so the caller must pass pPorts as null to
  // have it filled.
  if (list->pPorts || !accessor)
    return;

  const QList<TMIDIPortEntry> ports = portList(accessor, output);
  const int count = accessor->numberOfPlugs(output);
  list->dwCount = 0;
  if (count <= 0)
    return;
  auto* entries =
      static_cast<tagMPPORTENTRY*>(CoTaskMemAlloc(sizeof(tagMPPORTENTRY) * static_cast<unsigned long>(count)));
  if (!entries)
    return;
  std::memset(entries, 0, sizeof(tagMPPORTENTRY) * static_cast<size_t>(count));
  for (int i = 0; i < count && i < ports.size(); ++i) {
    entries[i].id = QUuid2Guid(ports.at(i).id);
    entries[i].pName = PrivateCreateOLEString(ports.at(i).name);
    entries[i].nPort = ports.at(i).number;
  }
  list->dwCount = static_cast<quint32>(count);
  // The array and each name in it are separate CoTaskMemAlloc blocks, which now belong to the
  // holder of the list.
  list->pPorts = entries;
}

void TMIDITransport::DumpMidiMsg(void const*, int, char const*, bool) {}

quint32 TMIDITransport::AddRef()
{
  return ++m_refCount;
}

quint32 TMIDITransport::Release()
{
  const quint32 count = --m_refCount;
  if (count == 0) {
    // Set first, so that a delivery in progress stops before its next reader while the destructor
    // waits for the push thread.
    terminate();
    delete this;
  }
  return count;
}

void TMIDITransport::terminate()
{
  m_terminated = 1;
}

int TMIDITransport::registerMIDIobserver(TMIDIReaderRefConInterface* reader)
{
  QMutexLocker locker(&m_lock);
  const qsizetype index = m_readers.indexOf(reader);
  if (index >= 0)
    return static_cast<int>(index);
  m_readers.append(reader);
  return static_cast<int>(m_readers.size() - 1);
}

void TMIDITransport::deliverToReaders(tagMPEVENT& event)
{
  // The lock is held while the readers run, so a registration from another thread waits until this
  // delivery is over.
  QMutexLocker locker(&m_lock);
  for (TMIDIReaderRefConInterface* reader : std::as_const(m_readers)) {
    if (m_terminated)
      return;
    reader->read(0, &event);
  }
}

int TMIDITransport::messagesUnderWay()
{
  return s_messagesUnderWay.load();
}

bool TMIDITransport::sysExUnderWay() const
{
  // Stays true after an overlong message has lost its array, which makes read() go on feeding its
  // remaining bytes to collect().
  return m_current.dwKind == kSysExF0 || m_current.dwKind == kSysExF7;
}

int TMIDITransport::read(int count, void const* data)
{
  if (count <= 0 || !data)
    return 0;
  const auto* bytes = static_cast<const quint8*>(data);
  int pos = 0;
  while (!m_terminated && pos < count) {
    const quint8 b = bytes[pos];
    if (b < 0x80) {
      if (sysExUnderWay()) {
        pos += collect(bytes + pos, count - pos, false);
      } else {
        while (pos < count && bytes[pos] < 0x80)
          ++pos;
        m_refusals.refuse(NS_RawInput::kStrayDataBytes);
      }
      continue;
    }
    if (sysExUnderWay()) {
      // A status byte ends the message under way as if its F7 had come.
      collect(&kEndOfExclusive, 1, false);
      // collect() has left no message under way, so a status byte other than F7 is looked at again
      // in the next round as a fresh start.
      if (b == kEndOfExclusive)
        ++pos;
      continue;
    }
    if (b == 0xF0 || b == kEndOfExclusive) {
      pos += collect(bytes + pos, count - pos, true);
      continue;
    }
    if (b > 0xF0) {
      ++pos;
      continue;
    }
    // A channel message needs all its bytes in this buffer, and they must be data bytes.
    const int length = channelMessageLength(b);
    if (count - pos < length) {
      // Nothing is kept for the next call: 90 3C at the end of a buffer is dropped.
      pos = count;
      m_refusals.refuse(NS_RawInput::kChannelCutShort);
      continue;
    }
    int dataBytes = 1;
    // With 90 3C 80 40 00 this stops at 80: the first two bytes are refused, and 80 40 00 is then
    // parsed as a message.
    while (dataBytes < length && bytes[pos + dataBytes] < 0x80)
      ++dataBytes;
    if (dataBytes < length) {
      pos += dataBytes;  // look at the interrupting status byte on its own
      m_refusals.refuse(NS_RawInput::kChannelCutShort);
      continue;
    }
    std::memset(&m_current.data, 0, sizeof m_current.data);
    // For 92 3C 40 the kind is 0x40, the channel 2 and the data bytes 3C 40.
    m_current.dwKind = channelKind(b);
    m_current.dwChannel = b & 0x0F;
    m_current.dwLength = 0;
    m_current.data.abData[0] = bytes[pos + 1];
    m_current.data.abData[1] = length == 3 ? bytes[pos + 2] : 0;
    pos += length;
    deliver();
  }
  return 0;
}

// Takes the System Exclusive bytes from the start of the given bytes up to and including the
// first F7 (or all of them when none stands there) into the message under way; returns how many
// it took. The bytes after that F7 are the caller's to parse: one buffer may hold several messages.
int TMIDITransport::collect(const quint8* bytes, int count, bool startsMessage)
{
  int taken = count;
  bool ends = false;
  if (!(startsMessage && count == 1)) {
    // The search passes over the opening byte, or an opening F7 would end its own message.
    for (int i = startsMessage ? 1 : 0; i < count; ++i) {
      if (bytes[i] == kEndOfExclusive) {
        taken = i + 1;
        ends = true;
        break;
      }
    }
  }

  if (startsMessage) {
    std::memset(&m_current.data, 0, sizeof m_current.data);
    m_current.dwKind = bytes[0] == 0xF0 ? kSysExF0 : kSysExF7;
    m_current.dwChannel = 0;
    m_current.dwLength = 0;
    m_current.data.pData = new QByteArray;
    s_messagesUnderWay.fetch_add(1);
  }
  auto* message = static_cast<QByteArray*>(m_current.data.pData);
  if (message && message->size() + taken > kMaxSysExBytes) {
    // Too long: the rest of the message up to its end is swallowed without an array.
    delete message;
    s_messagesUnderWay.fetch_sub(1);
    message = nullptr;
    // The kind is kept while the pointer is null, so later bytes take the branch below until an F7
    // comes, and dropCurrent() does not lower the counter a second time.
    m_current.data.pData = nullptr;
    m_refusals.refuse(NS_RawInput::kSysExTooLong);
  }
  if (!message) {
    if (ends)
      dropCurrent();
    return taken;
  }
  message->append(reinterpret_cast<const char*>(bytes), taken);
  if (ends) {
    // The opening status byte is not counted: F0 41 10 F7 is stored as 4 bytes with a length of 3,
    // and the push thread points the readers at 41.
    m_current.dwLength = static_cast<quint32>(message->size() - 1);
    deliver();
  }
  return taken;
}

void TMIDITransport::deliver()
{
  // After a successful push the other thread may already have deleted the array, so the pointer is
  // only tested here, not followed.
  if (m_pushThread && m_pushThread->pushEvent(&m_current)) {
    // The queued copy owns the message bytes now.
    if (sysExUnderWay() && m_current.data.pData)
      s_messagesUnderWay.fetch_sub(1);
    m_current.data.pData = nullptr;
    m_current.dwKind = kNoEvent;
    return;
  }
  // Without a push thread the message is dropped too, but not counted as a refusal.
  if (m_pushThread)
    m_refusals.refuse(NS_RawInput::kQueueFull);
  dropCurrent();
}

void TMIDITransport::dropCurrent()
{
  // A channel message keeps its bytes in the same union, so the kind must be tested before the
  // pointer is deleted.
  if (sysExUnderWay() && m_current.data.pData) {
    delete static_cast<QByteArray*>(m_current.data.pData);
    s_messagesUnderWay.fetch_sub(1);
  }
  m_current.data.pData = nullptr;
  m_current.dwKind = kNoEvent;
}

QString TMIDITransport::friendlyName(QUuid const& port) const
{
  QString text;
  if (m_accessor) {
    const QMap<QUuid, QString> outputs = m_accessor->plugs(true);
    const QMap<QUuid, QString> inputs = m_accessor->plugs(false);
    // A port listed in both directions gets its output text. "3;Synth<[Out]>" becomes "Synth"; an
    // unknown port or an empty name yields the identifier's text.
    if (outputs.contains(port))
      text = outputs.value(port);
    else if (inputs.contains(port))
      text = inputs.value(port);
  }
  QString name = portNameOf(text);
  name.remove(QStringLiteral("<[Inp]>"));
  name.remove(QStringLiteral("<[Out]>"));
  return name.isEmpty() ? port.toString() : name;
}

int TMIDITransport::getInpDescriptorPort(QUuid const& port) const
{
  if (!m_accessor)
    return 0;
  const QMap<QUuid, QString> inputs = m_accessor->plugs(false);
  // 0 stands for an unknown port as well as for a text without a number.
  return inputs.contains(port) ? portNumberOf(inputs.value(port)) : 0;
}

int TMIDITransport::getOutDescriptorPort(QUuid const& port) const
{
  if (!m_accessor)
    return 0;
  const QMap<QUuid, QString> outputs = m_accessor->plugs(true);
  return outputs.contains(port) ? portNumberOf(outputs.value(port)) : 0;
}

void TMIDITransport::startPusherThread()
{
  if (m_pushThread) {
    SYS_ASSERT(false, "m_queue == NULL");
    return;
  }
  m_pushThread = new TMIDIEventPushThread(this);
  m_pushThread->start(QThread::TimeCriticalPriority);
}

void TMIDITransport::stopPusherThread()
{
  if (!m_pushThread)
    return;
  m_pushThread->requestTermination();
  // The thread must have left run() before it is deleted. Do not call this with m_lock held: a
  // thread waiting for that lock in deliverToReaders() would never end.
  m_pushThread->wait();
  delete m_pushThread;
  m_pushThread = nullptr;
}
