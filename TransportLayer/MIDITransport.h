#pragma once
// The raw MIDI transport: turns a MIDI byte stream into host event records and hands them to its
// registered readers from a push thread of its own. Also the port-list helper of the setup dialog.
//
// The layer is dormant: in this editor the MIDI traffic goes through the port object and nothing
// creates a transport, so no push thread runs. Only the port list and the empty dump hook are
// reached at run time; the rest is kept working for a transport of our own.

#include "TransportLayer/MIDIInterfaces.h"
#include "TransportLayer/RawInputRefusals.h"
#include "platform/com/ComMemory.h"
#include "platform/com/ComUtilities.h"
#include "platform/com/HostRecords.h"
#include "platform/diagnostics/InputRefusals.h"
#include "platform/threads/TRecursiveMutex.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <atomic>

class TMIDIEventPushThread;

// One port of a port list as the setup dialog shows it: the host's number, the identity and the
// name (the text before any further semicolon).
struct TMIDIPortEntry {
  int number = 0;
  QUuid id;
  QString name;
};

// A zero-terminated UTF-16 copy of the text from CoTaskMemAlloc, or null when that fails.
unsigned short* PrivateCreateOLEString(QString const& text);

class TMIDITransport : public QObject, public TMIDIReaderRefConInterface {
public:
  // Largest System Exclusive message collected; a longer one is dropped.
  static constexpr int kMaxSysExBytes = 1 << 20;

  explicit TMIDITransport(IMIDIPortAccessor* accessor);
  ~TMIDITransport() override;

  // The ports of one direction (true for outputs) the accessor lists, sorted as their texts;
  // never more than the accessor counts. Empty without an accessor.
  static QList<TMIDIPortEntry> portList(IMIDIPortAccessor* accessor, bool output);
  // Fills a host port list (tagMPPORTDATA) of one direction from portList: as many entries as
  // the accessor counts, those it does not list left empty.
  static void MIDIPorts(IMIDIPortAccessor* accessor, bool output, void* portData);
  // The debug hook for a message its reader did not process: the bytes, their count, a caption
  // and whether the message went out. Does nothing.
  static void DumpMidiMsg(void const* data, int length, char const* caption, bool outgoing);

  quint32 AddRef();
  quint32 Release();
  void terminate();

  int registerMIDIobserver(TMIDIReaderRefConInterface* reader);
  // Parses the bytes; returns 0. Bytes that make no message are refused: counted by their kind in
  // refusals(), the first of each kind logged (tovra.midi).
  int read(int count, void const* bytes) override;
  const TInputRefusals& refusals() const { return m_refusals; }

  QString friendlyName(QUuid const& port) const;
  int getInpDescriptorPort(QUuid const& port) const;
  int getOutDescriptorPort(QUuid const& port) const;

  void startPusherThread();
  void stopPusherThread();
  TMIDIEventPushThread* pushThread() const { return m_pushThread; }

  // Called by the push thread for every event it takes.
  void deliverToReaders(tagMPEVENT& event);

  // The System Exclusive messages that transports are collecting at this moment: arrays not yet
  // handed to a push thread nor freed.
  static int messagesUnderWay();

private:
  bool sysExUnderWay() const;
  int collect(const quint8* bytes, int count, bool startsMessage);
  void deliver();
  void dropCurrent();

  IMIDIPortAccessor* m_accessor;
  std::atomic<quint32> m_refCount{1};
  std::atomic<quint32> m_terminated{0};
  QList<TMIDIReaderRefConInterface*> m_readers;
  TMIDIEventPushThread* m_pushThread = nullptr;
  mutable TRecursiveMutex m_lock;  // guards the readers
  tagMPEVENT m_current;
  TInputRefusals m_refusals{"MIDI transport", NS_RawInput::s_refusalSentences, NS_RawInput::kRefusalKinds};
};
