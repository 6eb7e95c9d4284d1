/*
 * Holds the set of open editor windows as bytes in m_stateBuffer and moves it between the windows,
 * the document and the GUI thread. updateUIState and takeRecords replace the bytes, saveViaStream
 * copies them out, and openEditorWindows decodes them into m_pendingValues and posts an event
 * whose bridge hands that list to the window manager. After construction, buffer and list are
 * touched under the server's lock, when a server is set. m_reopenings counts the posted events;
 * while it is above 0, updateUIState leaves the records alone. Saving, loading and snapshots need
 * setDocServer first.
 */
#include "KernelLayer/document/EditorUIState.h"

#include "KernelLayer/document/VariantStream.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/serverdecl/SavedEditorWindows.h"
#include "appserver/CAppServer.h"
#include "appserver/CMarshallDispatcher.h"
#include "appserver/TMarshallEvent.h"
#include "platform/diagnostics/SystemAssert.h"
#include "platform/threads/PostedEvents.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QMutexLocker>

namespace {

constexpr int kOk = 0;
constexpr int kFail = int(0x80000008);
constexpr int kRecordValues = 4;

// Writers and readers of the record bytes must both pass through here: a fixed version and byte
// order keep the bytes independent of the Qt defaults, and a stream set up otherwise would misread
// them.
void prepare(QDataStream& stream)
{
  stream.setVersion(NS_VariantStream::kStoredVersion);
  stream.setByteOrder(QDataStream::BigEndian);
}

// Readers stop at a null first value, so a record of invalid values marks the end without a count
// in front.
void writeEndRecord(QDataStream& stream)
{
  for (int i = 0; i < kRecordValues; ++i)
    NS_VariantStream::writeVariant(stream, QVariant());
}

// One whole record; false when the stream ends or breaks inside it.
bool readRecord(QDataStream& stream, QVariant (&values)[kRecordValues])
{
  for (QVariant& value : values)
    if (!NS_VariantStream::readVariant(stream, value))
      return false;
  return true;
}

// The values of a read record as the reopening uses them: the identifier as text, the frame as a
// rectangle (invalid when it is none), the private data as stored, the effect unit as an int
// (invalid when it is none).
void convertRecord(QVariant (&values)[kRecordValues])
{
  values[0] = QVariant(values[0].toString());
  if (values[1].typeId() != QMetaType::QRect)
    values[1] = QVariant();
  bool ok = false;
  // A unit stored as the text "2" becomes the int 2; text that is no number clears ok and leaves
  // an invalid value.
  const int unit = values[3].toInt(&ok);
  values[3] = values[3].isValid() && ok ? QVariant(unit) : QVariant();
}

// The server lock held to the end of a scope, when there is a server.
class TDocLock {
public:
  // A null server is accepted and locks nothing, so takeRecords and records also work before
  // setDocServer.
  explicit TDocLock(TMemAPIBasic* server) : m_server(server)
  {
    if (m_server)
      m_server->lock();
  }
  ~TDocLock()
  {
    if (m_server)
      m_server->unlock();
  }
  // A copy would unlock the server a second time when it is destroyed.
  TDocLock(const TDocLock&) = delete;
  TDocLock& operator=(const TDocLock&) = delete;

private:
  TMemAPIBasic* m_server;
};

}  // namespace

TEditorUIState::TEditorUIState() : QObject(nullptr)
{
  initUIState();
}

void TEditorUIState::setDocServer(TMemAPIBasic* server)
{
  m_docServer = server;
}

bool TEditorUIState::resetBuffer()
{
  // QBuffer ignores setData while it is open, so it has to be closed first.
  if (m_stateBuffer.isOpen())
    m_stateBuffer.close();
  m_stateBuffer.setData(QByteArray());
  return true;
}

bool TEditorUIState::initUIState()
{
  if (!resetBuffer() || !m_stateBuffer.open(QIODevice::WriteOnly))
    return false;
  QDataStream out(&m_stateBuffer);
  prepare(out);
  writeEndRecord(out);
  m_stateBuffer.close();
  return true;
}

void TEditorUIState::updateUIState()
{
  if (!SYS_ASSERT(m_docServer, "m_docServer"))
    return;
  TDocLock hold(m_docServer);
  // While the windows of the last load are still to be opened again, their records are the state:
  // the open windows are not all there yet, and the reopening still needs its list.
  if (reopening())
    return;
  m_pendingValues.clear();
  if (!resetBuffer() || !m_stateBuffer.open(QIODevice::WriteOnly))
    return;
  QDataStream out(&m_stateBuffer);
  prepare(out);
  NS_EditorWindows::savedWindows().writeOpenWindowRecords(*m_docServer, out);
  writeEndRecord(out);
  m_stateBuffer.close();
}

int TEditorUIState::saveViaStream(QDataStream& stream)
{
  if (!SYS_ASSERT(m_docServer, "m_docServer"))
    return kFail;
  TDocLock hold(m_docServer);
  if (!reopening())
    m_pendingValues.clear();
  // The buffer is empty when an earlier snapshot could not open it; the document then still gets
  // an end record, so that a reader finds where the windows stop.
  if (m_stateBuffer.data().isEmpty() && !initUIState())
    return kFail;
  if (!m_stateBuffer.open(QIODevice::ReadOnly))
    return kFail;
  QDataStream in(&m_stateBuffer);
  prepare(in);
  const int result = copyStream(in, stream);
  m_stateBuffer.close();
  return result;
}

int TEditorUIState::loadViaStream(QDataStream& stream)
{
  if (!SYS_ASSERT(m_docServer, "m_docServer"))
    return kFail;
  QByteArray records;
  // A record that breaks off does not fail the load: the whole records before it are taken,
  // already closed by an end record. The lock is not needed until takeRecords, as the reading
  // fills a local array.
  readRecords(stream, records);
  takeRecords(records);
  return kOk;
}

int TEditorUIState::copyStream(QDataStream& input, QDataStream& output) const
{
  while (!input.atEnd()) {
    QVariant values[kRecordValues];
    if (!readRecord(input, values))
      return kOk;
    for (const QVariant& value : values)
      NS_VariantStream::writeVariant(output, value);
    // Tested after the writing, so that the end record is copied too and nothing behind it in the
    // input is consumed.
    if (values[0].isNull())
      return kOk;
  }
  return kOk;
}

bool TEditorUIState::readRecords(QDataStream& input, QByteArray& records)
{
  records.clear();
  QBuffer buffer(&records);
  buffer.open(QIODevice::WriteOnly);
  QDataStream out(&buffer);
  prepare(out);
  bool whole = true;
  while (!input.atEnd()) {
    QVariant values[kRecordValues];
    if (!readRecord(input, values)) {
      whole = false;
      break;
    }
    // Tested before convertRecord, which turns the invalid identifier into a text variant that no
    // longer counts as null in Qt 6.
    if (values[0].isNull())
      break;
    convertRecord(values);
    for (const QVariant& value : values)
      NS_VariantStream::writeVariant(out, value);
  }
  // Written whether the input ended by its own end record, by running out or by breaking off, so
  // the result has exactly one.
  writeEndRecord(out);
  buffer.close();
  return whole;
}

void TEditorUIState::takeRecords(const QByteArray& records)
{
  TDocLock hold(m_docServer);
  // An event already posted finds this list empty unless openEditorWindows fills it again from the
  // new records.
  m_pendingValues.clear();
  resetBuffer();
  if (records.isEmpty())
    initUIState();
  else
    m_stateBuffer.setData(records);
}

QByteArray TEditorUIState::records() const
{
  TDocLock hold(m_docServer);
  return m_stateBuffer.data();
}

bool TEditorUIState::isEmpty() const
{
  if (!SYS_ASSERT(m_docServer, "m_docServer"))
    return true;
  TDocLock hold(m_docServer);
  QDataStream in(m_stateBuffer.data());
  prepare(in);
  if (in.atEnd())
    return true;
  QVariant first;
  NS_VariantStream::readVariant(in, first);
  return first.isNull();
}

void TEditorUIState::openEditorWindows()
{
  if (SYS_ASSERT(m_docServer, "m_docServer")) {
    TDocLock hold(m_docServer);
    m_pendingValues.clear();
    QDataStream in(m_stateBuffer.data());
    prepare(in);
    while (!in.atEnd()) {
      QVariant values[kRecordValues];
      if (!readRecord(in, values) || values[0].isNull())
        break;
      for (const QVariant& value : values)
        m_pendingValues.append(value);
    }
  }
  auto* event = new TMarshallEvent(this, &TEditorUIState::openPendingEditorWindows_bridge);
  // Counted before the posting: if the GUI thread ran the event first, reopeningDone would find 0
  // and do nothing, and the count raised afterwards would stay at 1 with no event left to lower
  // it.
  reopeningPosted();
  if (m_docServer)
    m_docServer->postToGuiThread(event);
  else
    NS_PostedEvents::post(CAppServer::MS(), event);
}

void TEditorUIState::openPendingEditorWindows()
{
  if (!m_docServer)
    return;
  QList<QVariant> pending;
  {
    TDocLock hold(m_docServer);
    // The swap empties the shared list under the lock, and the windows are then opened from the
    // local one without holding the server. A second event finds nothing left to open twice.
    pending.swap(m_pendingValues);
  }
  NS_EditorWindows::savedWindows().reopenWindows(*m_docServer, pending);
}

void TEditorUIState::openPendingEditorWindows_bridge(QObject* target)
{
  if (auto* state = qobject_cast<TEditorUIState*>(target)) {
    state->openPendingEditorWindows();
    // Reached even when openPendingEditorWindows returned early for want of a server; otherwise
    // reopening() would stay true.
    state->reopeningDone();
  }
}

void TEditorUIState::reopeningPosted()
{
  ++m_reopenings;
}

void TEditorUIState::reopeningDone()
{
  // With two reopenings posted the count goes 2, 1, 0 and the signal is sent once, at 0. The first
  // test keeps an unmatched call from taking the count below zero.
  if (m_reopenings.load() > 0 && --m_reopenings == 0)
    emit windowsReopened();
}
