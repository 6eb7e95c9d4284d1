/*
 * Moves library entries between the editor and the device on a thread of its own. run() sorts the
 * libraries, handles the settings around a full synchronisation and gives each chosen index to
 * moveEntry(), which either requests a dump or sends the data in blocks and reads it back for
 * comparison. The first failure stays in m_error, while m_stop and m_terminate end the loops;
 * m_mutex guards the progress, the status text and the read-back check, which calls through the
 * server also reach. A reply handler has to exist before the stop flags are tested, or a cancel
 * could go unseen.
 */
#include "KernelLayer/sync/BulkTaskThread.h"

#include "KernelLayer/accessors/GetSetDataInterface.h"
#include "KernelLayer/accessors/LibraryInfo.h"
#include "KernelLayer/device/DeviceMessages.h"
#include "KernelLayer/device/MidiValues.h"
#include "KernelLayer/meters/MeterObserverProxy.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/support/LoggingCategories.h"
#include "KernelLayer/sync/BulkMessages.h"
#include "KernelLayer/sync/ParamChangeResponseHandler.h"
#include "KernelLayer/sync/SyncResultCodes.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/com/HostInterfaces.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <algorithm>
#include <vector>

namespace {

// One less than the text buffer of updateTimer(), so that the text always ends with a zero.
constexpr int kStatusTextLimit = 511;
// Elements of the device's display that show the effect edit buffer again after it was sent.
using Elem::kBackupLCD;
using Elem::kBackupLCDPage;
// The clear request's function code is the library's code moved up by this.
constexpr quint8 kClearCodeOffset = 0x60;
using NS_DeviceMessage::kChangeStatus;
using NS_DeviceMessage::kEndOfExclusive;
using NS_DeviceMessage::kLibAttribute;
using NS_DeviceMessage::kLibFunction;
using NS_DeviceMessage::kLibIndexTable;
using NS_DeviceMessage::kModel;
using NS_DeviceMessage::kRequestStatus;
using NS_DeviceMessage::kSubModel;
using NS_DeviceMessage::kSysEx;

// Library entries under these letters have their protection taken off before they are sent.
bool protectedLetter(unsigned char letter)
{
  return letter == 'a' || letter == 'E' || letter == 'm';
}

// True only if every one of the given flags is set.
bool hasFlags(const TIndexRange& range, int flags)
{
  return (range.m_flags & flags) == flags;
}

// A library function message names the library by its function code and the entry by its
// parameter index in two 7-bit halves.
quint8 functionCodeOf(const TLibraryInfo& info)
{
  return quint8(info.functionCode() & 0x7F);
}

// Parameter index 300 travels as 2 and 44.
quint8 highHalf(int paramIndex)
{
  return quint8((paramIndex >> 7) & 0x7F);
}

quint8 lowHalf(int paramIndex)
{
  return quint8(paramIndex & 0x7F);
}

// Block `block` of an entry's data as a dump message in `message` (made larger when the block
// needs it); returns the message's length.
int buildDumpBlock(const TMemAPI& memapi, std::vector<unsigned char>& message, unsigned char letter, int wireIndex,
                   int block, int lastBlock, const QByteArray& data, unsigned long size)
{
  // An entry of 7000 bytes travels as blocks of 3072, 3072 and 856 bytes.
  const unsigned long offset = static_cast<unsigned long>(block) * NS_Bulk::kDataBlockSize;
  const int count8 = int(std::min<unsigned long>(NS_Bulk::kDataBlockSize, size - offset));
  // This first header has a count of 0 and serves to find its length, which is where the packed
  // data begins. The buffer must already have room for it.
  const int h = memapi.buildBulkSendMsg(message.data(), letter, wireIndex, block, lastBlock, 0);
  if (size_t(h + TMemAPIBasic::packedSize(count8) + 2) > message.size())
    message.resize(size_t(h + TMemAPIBasic::packedSize(count8) + 2));
  const int packed = TMemAPIBasic::convert8to7(reinterpret_cast<const unsigned char*>(data.constData()) + offset,
                                               count8, message.data() + h);
  // The count leaves out the first six bytes. Seven data bytes under 'm' pack into 8 behind a
  // header of 19: the count is 21, the checksum goes to byte 27, F7 to byte 28, and the length is
  // 29.
  const auto count = static_cast<unsigned long>(packed + h - NS_Bulk::kCountStart);
  // The same header again, now with the real count; its length is unchanged, so the packed data
  // stays untouched.
  memapi.buildBulkSendMsg(message.data(), letter, wireIndex, block, lastBlock, count);
  message[size_t(h + packed)] = memapi.calcChecksum(message.data() + NS_Bulk::kCountStart, long(count));
  message[size_t(h + packed + 1)] = kEndOfExclusive;
  return h + packed + 2;
}

}  // namespace

TBulkTaskThread::TBulkTaskThread(Selection* selection, bool fetch, Libraries& libs, TMemAPI& memapi,
                                 IMPClientProgressHandler* progress, bool allLibs)
    : m_selection(selection), m_fetch(fetch), m_allLibs(allLibs), m_libs(libs), m_memapi(memapi), m_iProgress(progress)
{
}

// run() reads the selection, so it is deleted only after the thread has ended. Code 0 asks for the
// end without recording an error.
TBulkTaskThread::~TBulkTaskThread()
{
  terminate(0);
  wait();
  delete m_selection;
}

QString TBulkTaskThread::prologueText()
{
  return QCoreApplication::translate("TBulkTaskThread", "Configuring Tovra4000: Prologue");
}

QString TBulkTaskThread::epilogueText()
{
  return QCoreApplication::translate("TBulkTaskThread", "Configuring Tovra4000: Epilogue");
}

QString TBulkTaskThread::selectiveText()
{
  return QCoreApplication::translate("TBulkTaskThread", "Library Synchronization...");
}

// A cancel sets m_stop and leaves m_error at 0, which lets the callers tell it from a failure.
// Every code, 0 included, ends the task and wakes a pause.
void TBulkTaskThread::terminate(long code)
{
  if (code == kCancelCode)
    m_stop = true;
  else if (code != 0)
    setError(code);
  m_terminate = true;
  // pause() tests m_terminate under this mutex, so the wake-up cannot fall between its test and
  // its wait.
  QMutexLocker lock(&m_pauseMutex);
  m_pauseWake.wakeAll();
}

// Unlike stopped(), this also counts a recorded error as a reason to end.
bool TBulkTaskThread::willTerminate() const
{
  return m_stop.load() || m_terminate.load() || m_error.load() != 0;
}

long TBulkTaskThread::errorFlaged() const
{
  return m_error.load();
}

// Only the first error is kept: the exchange succeeds just while the code is still 0.
void TBulkTaskThread::setError(long code)
{
  long expected = 0;
  m_error.compare_exchange_strong(expected, code);
}

bool TBulkTaskThread::stopped() const
{
  return m_stop.load() || m_terminate.load();
}

void TBulkTaskThread::incProgressTotal(int amount)
{
  QMutexLocker lock(&m_mutex);
  m_progressTotal += amount;
}

// updateTimer() takes m_mutex again while it is held here, so the mutex has to be recursive.
void TBulkTaskThread::incProgressValue(int amount)
{
  QMutexLocker lock(&m_mutex);
  m_progressValue += amount;
  if (m_iProgress)
    updateTimer();
}

int TBulkTaskThread::progressTotal() const
{
  QMutexLocker lock(&m_mutex);
  return m_progressTotal;
}

int TBulkTaskThread::progressValue() const
{
  QMutexLocker lock(&m_mutex);
  return m_progressValue;
}

// A null pointer clears the status, and the progress handler then gets an empty text.
void TBulkTaskThread::setStatus(const QString* text)
{
  QMutexLocker lock(&m_mutex);
  m_hasStatus = text != nullptr;
  m_statusText = text ? *text : QString();
}

// Once the task is stopped, no more progress is reported, not even the sentence that showStop()
// sets.
void TBulkTaskThread::updateTimer()
{
  if (!SYS_ASSERT(m_iProgress, "m_iProgress") || stopped())
    return;
  QMutexLocker lock(&m_mutex);
  unsigned short text[kStatusTextLimit + 1] = {};
  if (m_hasStatus) {
    const int n = std::min<int>(int(m_statusText.size()), kStatusTextLimit);
    for (int i = 0; i < n; ++i)
      text[i] = m_statusText.at(i).unicode();
  }
  // The text lives on this stack and m_mutex is held during the call: a handler that needs the
  // text later has to copy it, and it should return soon.
  m_iProgress->MPProgress(nullptr, m_progressValue, m_progressTotal, text);
}

// Sleeps until the time is over or terminate() is called. The loop is needed because a wait may
// end early without either.
void TBulkTaskThread::pause(int milliseconds)
{
  if (milliseconds <= 0)
    return;
  QDeadlineTimer deadline(milliseconds);
  QMutexLocker lock(&m_pauseMutex);
  while (!m_terminate.load() && !deadline.hasExpired())
    m_pauseWake.wait(&m_pauseMutex, deadline);
}

void TBulkTaskThread::report()
{
  if (m_iProgress)
    updateTimer();
}

// Remembers the place of the wait, so that showReplyWait() and showSettingWait() can word it anew
// and showStop() can name it. The setting is cleared, or a later stage would still show the last
// one of the prologue.
void TBulkTaskThread::showWait(const QString& stage, int index, NS_SyncStage::Wait what)
{
  {
    QMutexLocker lock(&m_mutex);
    m_placeStage = stage;
    // The index table is the library's, no entry's.
    m_placeIndex = what == NS_SyncStage::Wait::kIndexTable ? -1 : index;
    m_waitIndex = index;
    m_waitWhat = what;
    m_waitSetting = NS_SyncStage::TSetting();
    m_statusText = NS_SyncStage::waiting(stage, index, what);
    m_hasStatus = true;
  }
  report();
}

// Words the current wait again with the time that is left. Before the first showWait() there is no
// place to name, so nothing changes.
void TBulkTaskThread::showReplyWait(int millisecondsLeft)
{
  {
    QMutexLocker lock(&m_mutex);
    if (m_placeStage.isEmpty())
      return;
    m_statusText = NS_SyncStage::waiting(m_placeStage, m_waitIndex, m_waitWhat, millisecondsLeft, m_waitSetting);
    m_hasStatus = true;
  }
  report();
}

void TBulkTaskThread::showSettingWait(const NS_SyncStage::TSetting& setting)
{
  {
    QMutexLocker lock(&m_mutex);
    if (m_placeStage.isEmpty())
      return;
    // Kept, so that the countdown and a stop sentence after it still name this setting.
    m_waitSetting = setting;
    m_statusText = NS_SyncStage::waiting(m_placeStage, m_waitIndex, m_waitWhat, -1, m_waitSetting);
    m_hasStatus = true;
  }
  report();
}

// Only a missing reply or a differing copy marks the cable as failed; a refused write does not.
void TBulkTaskThread::showStop(NS_SyncStage::Stop why)
{
  if (why == NS_SyncStage::Stop::kNoReply || why == NS_SyncStage::Stop::kDiffers)
    m_cableFailed = true;
  QString sentence;
  {
    QMutexLocker lock(&m_mutex);
    m_statusText = NS_SyncStage::stopped(m_placeStage, m_placeIndex, why, m_waitSetting);
    m_hasStatus = true;
    sentence = m_statusText;
  }
  qCWarning(lcTovraSync, "%s", qPrintable(sentence));
  report();
}

// If an error is already recorded, its sentence and code stay, but the progress handler is still
// told with the code given here.
void TBulkTaskThread::abortWith(long code, NS_SyncStage::Stop why)
{
  // The last state the progress shows names where the task stopped, before the handler hears of it.
  if (m_error.load() == 0)
    showStop(why);
  setError(code);
  if (m_iProgress)
    m_iProgress->MPAbort(nullptr, std::int32_t(code));
}

// A write that returns 0 or less counts as refused. The failure is recorded in m_error without
// calling MPAbort.
bool TBulkTaskThread::send(const quint8* message, int length)
{
  TServerLock<TMemAPI> lock(m_memapi);
  TMIDIProxyInOut* out = m_memapi.transport();
  if (out && out->write(length, message) > 0)
    return true;
  if (m_error.load() == 0)
    showStop(NS_SyncStage::Stop::kRefused);
  setError(E_FAIL);
  return false;
}

// Without a selection this is a full synchronisation, with prologue, epilogue and both passes;
// with one, only the second pass runs and the selected entries move.
void TBulkTaskThread::run()
{
  // No meter data crosses the transfer: the meters stop for its whole run, whatever its outcome.
  TMeterHaltGuard haltMeters(m_memapi.meterRelay());
  const bool full = m_selection == nullptr;
  // The synchronisation's libraries in their order.
  std::vector<const TLibraryInfo*> work;
  {
    QMutexLocker lock(&m_mutex);
    m_progressValue = 0;
    m_progressTotal = 0;
    for (const TLibraryInfo* info : std::as_const(m_libs))
      if (info)
        work.push_back(info);
    std::sort(work.begin(), work.end(),
              [](const TLibraryInfo* a, const TLibraryInfo* b) { return a->order() < b->order(); });
    // Every index of a range counts as one step, so 0 to 99 adds 100. A negative start ends a
    // library's ranges, and a range with a negative end adds nothing.
    for (const TLibraryInfo* info : work)
      for (const TIndexRange* r = info->m_editRangeVector; r && r->m_start >= 0; ++r)
        if (r->m_end >= 0)
          m_progressTotal += r->m_end - r->m_start + 1;
  }
  // m_terminate and m_error are not reset, so a terminate() given before the start still keeps the
  // passes from running.
  m_stop = false;
  m_completed = false;
  m_cableFailed = false;
  const QString prologue = prologueText();
  setStatus(&prologue);
  const QString selective = selectiveText();
  if (full) {
    // Both settings lists are counted before the first one is moved, so that the total covers them
    // from the beginning.
    const long lists =
        m_memapi.prepareForBulkTransfer(!m_fetch, true, true) + m_memapi.prepareForBulkTransfer(!m_fetch, false, true);
    incProgressTotal(int(std::max(0L, lists)));
    // The stage is said from the first moment, before its first reply.
    showWait(prologue, -1, NS_SyncStage::Wait::kSettings);
    const long prologueResult = m_memapi.prepareForBulkTransfer(!m_fetch, true, false);
    if (prologueResult != 0 && !m_stop.load())
      abortWith(prologueResult);
  } else {
    showWait(selective, -1, NS_SyncStage::Wait::kEntry);
  }
  // When fetching, the message buffer holds only 16-byte requests. When sending, the data buffer
  // may still grow with the entry.
  const int limit = m_fetch ? NS_Bulk::kFinalLimitFetch : NS_Bulk::kFinalLimitSend;
  m_dataBuffer.fill(0, limit);
  m_messageBuffer.fill(0, limit);
  incProgressTotal(1);

  // The first pass belongs to a full synchronisation and fetches the alternative current data,
  // even when the task sends. The second pass moves the entries in the task's own direction.
  for (int pass = 0; pass < 2 && !willTerminate(); ++pass) {
    if (pass == 0 && !full)
      continue;
    for (const TLibraryInfo* info : work) {
      if (willTerminate())
        break;
      bool firstRange = true;
      for (const TIndexRange* range = info->m_editRangeVector; range && !stopped() && range->m_start >= 0;
           ++range, firstRange = false) {
        // In the second pass of a full run, a range with the end -1 also ends the library's list:
        // the ranges behind it are not visited.
        if (pass == 1 && full && range->m_end == -1)
          break;
        int first = range->m_start;
        int last = range->m_end;
        if (pass == 0) {
          if (range->m_start != TIndexRange::kAlternativeStart)
            continue;
          // Only the first index of the alternative range is wanted, whatever end the range has.
          last = first;
        }
        for (int index = first; index <= last && !stopped(); ++index) {
          // A recorded error becomes a stop here, since the loop conditions test stopped(), which
          // does not look at m_error.
          if (m_error.load() != 0) {
            m_stop = true;
            break;
          }
          // A full run takes a range only if kFlagFull and kFlagFullToo are set and kFlagNeverFull
          // is not. A selective run asks the selection by library letter and index; a missing
          // entry counts as not selected.
          bool skip = false;
          if (full)
            skip = (range->m_flags & TIndexRange::kFlagNeverFull) || !(range->m_flags & TIndexRange::kFlagFull) ||
                   !(range->m_flags & TIndexRange::kFlagFullToo);
          else
            skip = !m_selection->value(QChar(info->libraryIdentifier())).value(index, false);
          // Counted before the skip, because the total includes each index of the range, moved or
          // not.
          incProgressValue(1);
          // Unless all libraries were asked for, a range needs all three flags to move, in a
          // selective run as well.
          const bool moves = m_allLibs || hasFlags(*range, TIndexRange::kFlagFull | TIndexRange::kFlagAlways |
                                                               TIndexRange::kFlagFullToo);
          if (skip || m_stop.load() || !moves)
            continue;
          // The break leaves only this range; the loops outside end through the stop and error
          // flags. The last argument is true just once for a library in a pass, at the first index
          // of its first range.
          if (!moveEntry(*info, *range, index, pass, full && firstRange && index == first))
            break;
        }
      }
    }
  }

  const QString epilogue = epilogueText();
  if (full && m_error.load() == 0) {
    // Sent, the epilogue's settings wait for no reply; fetched, each one is waited for.
    showWait(epilogue, -1, m_fetch ? NS_SyncStage::Wait::kSettings : NS_SyncStage::Wait::kSending);
    m_memapi.prepareForBulkTransfer(!m_fetch, false, false);
  }
  // Jobs and entries that were skipped can leave the value apart from the total, so a run without
  // an error closes the gap here.
  if (m_error.load() == 0) {
    setStatus(nullptr);
    QMutexLocker lock(&m_mutex);
    m_progressValue = m_progressTotal;
    if (m_iProgress)
      updateTimer();
  }
  // Done means every entry it was asked to move is known to be on the other side.
  m_completed = m_error.load() == 0 && !m_stop.load() && !m_terminate.load();
}

// Brings the index table across first where it is due, then fetches or sends the entry. False ends
// the caller's range.
bool TBulkTaskThread::moveEntry(const TLibraryInfo& info, const TIndexRange& range, int index, int pass,
                                bool firstOfDescriptor)
{
  const unsigned char letter = info.libraryIdentifier();
  // Library indexes below 256 are shifted by the library's own offset for the wire; those of
  // current data travel unchanged.
  const int wireIndex = index < NS_Bulk::kCurrentDataIndex ? index - bulkLibIndexTranspose(QChar(letter)) : index;
  const int paramIndex = m_memapi.convertIndexToParamChng(info.libKind(), quint16(index));

  // When fetching, the table has to arrive before the first entry, and a failure keeps that entry
  // from being requested. When sending, it goes out in the second pass only, followed by a pause.
  if (firstOfDescriptor && (letter == 'm' || letter == 'a')) {
    if (m_fetch) {
      showWait(info.name(), index, NS_SyncStage::Wait::kIndexTable);
      if (!requestIndexTable(info))
        return false;
    } else if (pass == 1) {
      m_memapi.postSetLibIndexTable(info.libKind());
      pause(m_memapi.afterFunctionPause());
    }
  }
  // The first pass comes here in both directions, so the alternative data is requested even by a
  // sending task.
  if (m_fetch || pass == 0) {
    showWait(info.name(), index, NS_SyncStage::Wait::kEntry);
    return fetchEntry(info, wireIndex);
  }
  showWait(info.name(), index, NS_SyncStage::Wait::kSending);
  return sendEntry(info, range, index, wireIndex, paramIndex);
}

// The reply is matched by the message kind and the library's function code. A failure is reported
// through abortWith(), a cancel only returns false.
bool TBulkTaskThread::requestIndexTable(const TLibraryInfo& info)
{
  const quint8 code = quint8(info.functionCode() & 0x7F);
  const quint8 message[] = {kSysEx,
                            NS_DeviceMessage::kMaker,
                            quint8(kRequestStatus | m_memapi.midiCommunicationChannel()),
                            kModel,
                            kSubModel,
                            kLibIndexTable,
                            code,
                            kEndOfExclusive};
  auto* handler =
      new TParamChangeResponeHandler(m_memapi, kLibIndexTable, code, 0, TParamChangeResponeHandler::kIndexTable);
  // Tested after the handler was created, as in requestEntry(): from then on a cancel either finds
  // the handler or is seen here.
  if (stopped()) {
    handler->msgReceived(kCancelCode);
    handler->wait(nullptr, 0, 0);
    return false;
  }
  const long result = handler->wait(message, int(sizeof message), info.timeout());
  if (result == 0)
    return true;
  if (!m_stop.load())
    abortWith(result);
  return false;
}

// Requests one dump and waits for it, both for fetching and for reading back. The result is 0 once
// the reply is there, kCancelCode for a stop seen before sending, or else the code of the wait.
long TBulkTaskThread::requestEntry(const TLibraryInfo& info, int wireIndex)
{
  {
    TServerLock<TMemAPI> lock(m_memapi);
    info.reset();
  }
  const int length = m_memapi.buildBulkRequestMsg(reinterpret_cast<unsigned char*>(m_messageBuffer.data()),
                                                  info.libraryIdentifier(), wireIndex);
  auto* handler = new TParamChangeResponeHandler(m_memapi, info.libraryIdentifier(), wireIndex, 0,
                                                 TParamChangeResponeHandler::kBulkDump);
  // A cancel that came before the handler was pending has no handler to release: it is seen here
  // (the handler holds the server lock, which the cancel takes for its release).
  if (stopped()) {
    handler->msgReceived(kCancelCode);
    handler->wait(nullptr, 0, 0);
    return kCancelCode;
  }
  return handler->wait(reinterpret_cast<const unsigned char*>(m_messageBuffer.constData()), length, info.timeout());
}

// Only waits for the dump; its data does not pass through this method.
bool TBulkTaskThread::fetchEntry(const TLibraryInfo& info, int wireIndex)
{
  const long result = requestEntry(info, wireIndex);
  if (result == 0)
    return true;
  // A cancel ends the synchronisation quietly; everything else is a failure.
  if (result == kCancelCode || m_stop.load())
    return false;
  abortWith(result);
  return false;
}

// Takes a dump only while a check is pending for the same letter and index, and only once: a
// second copy is not claimed. The result is true for a differing copy too; confirmSent() reads the
// verdict from m_sentCheck.
bool TBulkTaskThread::checkSentCopy(unsigned char letter, int wireIndex, const QByteArray& copy)
{
  QMutexLocker lock(&m_mutex);
  if (!m_sentCheck.pending || m_sentCheck.letter != letter || m_sentCheck.wireIndex != wireIndex)
    return false;
  m_sentCheck.pending = false;
  m_sentCheck.arrived = true;
  m_sentCheck.equal = copy == m_sentCheck.image;
  return true;
}

// Requests the entry just sent and compares the device's copy with the image, byte for byte.
bool TBulkTaskThread::confirmSent(const TLibraryInfo& info, int index, int wireIndex, const QByteArray& image)
{
  showWait(info.name(), index, NS_SyncStage::Wait::kReadBack);
  {
    QMutexLocker lock(&m_mutex);
    // Set before the request goes out, since a quick reply would otherwise find no check pending.
    m_sentCheck = SentCheck{true, info.libraryIdentifier(), wireIndex, image, false, false};
  }
  const long result = requestEntry(info, wireIndex);
  bool equal = false;
  {
    QMutexLocker lock(&m_mutex);
    // A reply alone is not enough: a copy must have been claimed and found equal. The reset that
    // follows keeps a late copy from being taken.
    equal = m_sentCheck.arrived && m_sentCheck.equal;
    m_sentCheck = SentCheck();
  }
  if (result == 0 && equal)
    return true;
  if (result == kCancelCode || m_stop.load())
    return false;
  // No copy within the time-out, or a copy that is not what was sent: the entry did not arrive.
  if (result != 0)
    abortWith(result);
  else
    abortWith(E_FAIL, NS_SyncStage::Stop::kDiffers);
  return false;
}

// The order matters: the data is read first, protection comes off before anything is written, and
// the read-back comes last. An empty entry of a library with a negative function code counts as
// done without a message.
bool TBulkTaskThread::sendEntry(const TLibraryInfo& info, const TIndexRange& range, int index, int wireIndex,
                                int paramIndex)
{
  const unsigned char letter = info.libraryIdentifier();
  const bool edit = !info.setDataCase(range);
  unsigned long size = 0;
  if (!readEntryData(info, range, index, edit, size))
    return false;
  const quint8 device = quint8(m_memapi.midiCommunicationChannel());
  // Current data, at 256 and above, is sent without this step.
  if (protectedLetter(letter) && wireIndex < NS_Bulk::kCurrentDataIndex)
    sendProtectionOff(info, device, paramIndex);
  // Catches a failed read as well as a refused protection message, since neither is passed on as a
  // result.
  if (m_error.load() != 0)
    return false;
  // An entry that holds nothing is cleared at the device, where its library has a function for it.
  if (size == 0)
    return info.functionCode() < 0 || sendClear(info, index, wireIndex, device, paramIndex);
  if (!sendBlocks(letter, wireIndex, size))
    return false;
  // The device does not answer a dump: an entry, and the current data alike (the effect edit
  // buffer, the setup memory, the program change table), counts as sent once its copy at the
  // device has been read back and found equal.
  if (!confirmSent(info, index, wireIndex, QByteArray(m_dataBuffer.constData(), qsizetype(size))))
    return false;
  // Only the edit buffer needs this, not a stored entry of the same library.
  if (edit && letter == 'E')
    showEditBufferAgain();
  return true;
}

// A size of 0 is a success with nothing to read. A failure of getData() is recorded in m_error
// while the result is still true, so the caller has to test m_error before using the data.
bool TBulkTaskThread::readEntryData(const TLibraryInfo& info, const TIndexRange& range, int index, bool edit,
                                    unsigned long& size)
{
  TGetSetDataInterface* accessor = info.accessor();
  if (!accessor) {
    setError(E_FAIL);
    return false;
  }
  const auto libNo = quint16(info.normalize(index));
  size = accessor->getDataInfo(edit, libNo, quint16(range.m_start));
  if (size == 0)
    return true;
  // The limit is 32767 * 8 = 262136 bytes; a larger size is refused before any memory is taken for
  // it.
  if (size > static_cast<unsigned long>(NS_Bulk::kMaxCodecBytes) * 8) {
    setError(E_FAIL);
    return false;
  }
  // The buffer only grows and may hold the rest of a longer entry, so just the first `size` bytes
  // are valid.
  if (qsizetype(size) > m_dataBuffer.size())
    m_dataBuffer.resize(qsizetype(size));
  const long r = accessor->getData(edit, libNo, quint16(info.moduleIndex(index)), m_dataBuffer.data(), size,
                                   quint16(range.m_start), true);
  if (r < 0)
    setError(r);
  size = std::min<unsigned long>(size, static_cast<unsigned long>(m_dataBuffer.size()));
  return true;
}

void TBulkTaskThread::sendProtectionOff(const TLibraryInfo& info, quint8 device, int paramIndex)
{
  const quint8 protectOff[] = {kSysEx,
                               NS_DeviceMessage::kMaker,
                               quint8(kChangeStatus | device),
                               kModel,
                               kSubModel,
                               kLibAttribute,
                               functionCodeOf(info),
                               highHalf(paramIndex),
                               lowHalf(paramIndex),
                               0x00,
                               0x00,
                               kEndOfExclusive};
  // The request is noted before it is sent, so that the answer cannot arrive ahead of the note.
  if (m_error.load() == 0) {
    // The device answers the function with its own bytes: the answer is the editor's request
    // coming back, not a change made at the device (the record that follows brings the entry's
    // protection back).
    m_memapi.noteOwnRequest(protectOff, int(sizeof protectOff));
    send(protectOff, int(sizeof protectOff));
  }
  pause(m_memapi.afterFunctionPause());
}

// Empties the entry at the device by the library's clear function. Current data is not read back
// afterwards; a library entry is compared with an empty image.
bool TBulkTaskThread::sendClear(const TLibraryInfo& info, int index, int wireIndex, quint8 device, int paramIndex)
{
  const quint8 clearRequest[] = {kSysEx,
                                 NS_DeviceMessage::kMaker,
                                 quint8(kChangeStatus | device),
                                 kModel,
                                 kSubModel,
                                 kLibFunction,
                                 quint8((functionCodeOf(info) + kClearCodeOffset) & 0x7F),
                                 highHalf(paramIndex),
                                 lowHalf(paramIndex),
                                 kEndOfExclusive};
  if (!send(clearRequest, int(sizeof clearRequest)))
    return false;
  // The pause stands between the clear and the read-back request.
  pause(m_memapi.afterFunctionPause());
  // An emptied library entry counts as sent once the device answers for it with an empty dump.
  return wireIndex >= NS_Bulk::kCurrentDataIndex || confirmSent(info, index, wireIndex, QByteArray());
}

bool TBulkTaskThread::sendBlocks(unsigned char letter, int wireIndex, unsigned long size)
{
  // Rounds up to whole blocks: 3072 bytes give the last block 0, 3073 give 1. The size must not be
  // 0, which sendEntry() has dealt with before.
  const int lastBlock = int((size + NS_Bulk::kDataBlockSize - 1) / NS_Bulk::kDataBlockSize) - 1;
  // The blocks are steps of their own, on top of the one step that run() counts for the entry.
  incProgressTotal(lastBlock + 1);
  std::vector<unsigned char> message(size_t(NS_Bulk::kFinalLimitSend), 0);
  for (int b = 0; b <= lastBlock; ++b) {
    if (stopped())
      return false;
    // One buffer serves all blocks and is enlarged when needed, so only the first `length` bytes
    // belong to this message.
    const int length = buildDumpBlock(m_memapi, message, letter, wireIndex, b, lastBlock, m_dataBuffer, size);
    if (m_error.load() == 0)
      send(message.data(), length);
    // The result of send() is not used; a refused write shows in m_error and ends the entry here.
    if (m_error.load() != 0)
      return false;
    incProgressValue(1);
    // Also follows the last block, which puts the interval before the read-back request.
    pause(m_memapi.sysexInterval());
  }
  return true;
}

// The page is set to 1 and, after a pause, back to 0, so the device gets a page change even if
// page 0 was showing.
void TBulkTaskThread::showEditBufferAgain()
{
  m_memapi.postParamChangeMIDImsg(kBackupLCD, Param::kBackupLCD::kLCDNo, 0, 0);
  m_memapi.postParamChangeMIDImsg(kBackupLCDPage, Param::kBackupLCDPage::kLCDPage, 0, 1);
  pause(m_memapi.lcdPagePause());
  m_memapi.postParamChangeMIDImsg(kBackupLCDPage, Param::kBackupLCDPage::kLCDPage, 0, 0);
}
