// Library functions the device performs itself (recall an entry into a unit, store a unit into an
// entry, title, clear, protect, display colour), the device's undo and compare, the values a
// compare changed, and the end of a compare the device can no longer report.
#include "KernelLayer/serverdecl/MemAPI.h"

#include "KernelLayer/EffectDisp/fx_engineConst.h"
#include "KernelLayer/device/DeviceMessages.h"
#include "KernelLayer/device/LibFunctionMapper.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/library/CLibraryBase.h"
#include "memAPI2/library/LibraryKinds.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMutexLocker>

namespace {

using namespace NS_DeviceMessage;
using namespace NS_LibFunction;

// Set while a request of an operation already carried out here is being sent on this thread.
thread_local bool tDoneHere = false;

// Where the bytes that the reader hands on of the device's reply begin (after F0 43 1n 1E): a
// request sent is noted from there on.
constexpr int kReplyBodyStart = 4;

// The bulk request of the effect library's edit buffer: category 'E', bulk index 256.
constexpr unsigned char kEffectLetter = 'E';
constexpr int kEditBulkIndex = 256;
constexpr int kBulkRequestBufferSize = 32;

// The longest request: header, function, code, index, 16 title characters, end.
constexpr int kRequestBufferSize = 5 + 2 + 2 + int(CLibraryBase::kTitleLength) + 1;

// The library of the kind when it holds the entry the request names, else null.
CLibraryBase* withEntry(CLibraryBase* library, unsigned short index)
{
  return library && index < library->GetNumLibrary() ? library : nullptr;
}

}  // namespace

int TMemAPI::postFunctionRequest(int kind, unsigned short bank, unsigned short channel, unsigned short index,
                                 unsigned short identifier) const
{
  return postFunction(kind, bank, channel, index, identifier, tDoneHere);
}

int TMemAPI::postFunctionRequestDoneHere(int kind, unsigned short bank, unsigned short channel, unsigned short index,
                                         unsigned short identifier) const
{
  // Through the request itself, which a server in between may take over.
  tDoneHere = true;
  const int r = postFunctionRequest(kind, bank, channel, index, identifier);
  tDoneHere = false;
  return r;
}

int TMemAPI::postFunction(int kind, unsigned short bank, unsigned short channel, unsigned short index,
                          unsigned short identifier, bool doneHere) const
{
  switch (identifier) {
  case kRecall:
  case kStore:
  case kTitle:
  case kClear:
  case kProtect:
  case kColour:
    break;
  default:
    return 0;  // no message of this device (the scene patch link among them)
  }
  // Only a library kind has codes: the table's "none" entries are not a kind.
  if (kind < 0 || kind >= kNoLibraryFunction)
    return 0;
  const int code = libFunctionCode(kind, identifier);
  if (code < 0)
    return 0;
  const quint16 wireIndex = convertIndexToParamChng(kind, index);
  const quint16 wireChannel = convertChToParamChng(kind, bank, channel);
  // Not online, the device may never carry out the library's function.
  if (!isOnlineState())
    noteEditNotOnline();

  quint8 buffer[kRequestBufferSize];
  quint8* wp = writeHeader(buffer, kChangeStatus, midiCommunicationChannel());
  *wp++ = quint8((identifier >> 8) & 0x7F);
  *wp++ = quint8(code & 0x7F);
  wp = write14(wp, wireIndex);

  QMutexLocker lock(&m_lock);
  switch (identifier) {
  case kRecall:
  case kStore:
    wp = write14(wp, wireChannel);
    break;
  case kTitle: {
    CLibraryBase* library = withEntry(libraryAt(kind), index);
    quint8 title[CLibraryBase::kTitleBufferSize] = {};
    if (!library || library->GetTitle(index, title) != 0)
      return 0;
    // The device takes 7-bit characters only: the top bit would end the message.
    for (quint32 i = 0; i < CLibraryBase::kTitleLength; ++i)
      *wp++ = quint8(title[i] & 0x7F);
    break;
  }
  case kClear:
    break;
  case kProtect: {
    CLibraryBase* library = withEntry(libraryAt(kind), index);
    if (!library)
      return 0;
    *wp++ = 0x00;
    *wp++ = library->GetProtect(index) ? 0x01 : 0x00;
    break;
  }
  case kColour: {
    CLibraryBase* library = withEntry(libraryAt(kind), index);
    if (!library)
      return 0;
    wp = write14(wp, library->GetTovraLcdBack(index));
    break;
  }
  default:
    return 0;
  }
  *wp++ = kEndOfExclusive;
  SYS_ASSERT((wp - buffer) <= kRequestBufferSize, "( wp - buffer ) <= kBUFFER_SIZE");
  if (TMIDIProxyInOut* port = transport()) {
    if (doneHere)
      m_ownRequests.note(buffer + kReplyBodyStart, int(wp - buffer) - kReplyBodyStart);
    port->write(int(wp - buffer), buffer);
  }
  return 0;
}

namespace {

int postUndoOrCompare(const TMemAPI& server, quint8 code, TOwnLibraryRequests* doneHere = nullptr)
{
  quint8 buffer[12];
  quint8* wp = writeHeader(buffer, kChangeStatus, server.midiCommunicationChannel());
  *wp++ = kUndoCompare;
  *wp++ = code;
  for (int i = 0; i < 4; ++i)
    *wp++ = 0x00;
  *wp++ = kEndOfExclusive;
  server.lock();
  if (TMIDIProxyInOut* port = server.transport()) {
    if (doneHere)
      doneHere->note(buffer + kReplyBodyStart, int(wp - buffer) - kReplyBodyStart);
    port->write(int(wp - buffer), buffer);
  }
  server.unlock();
  return 0;
}

}  // namespace

int TMemAPI::postUndoRequest() const
{
  return postUndo(tDoneHere);
}

int TMemAPI::postUndoRequestDoneHere() const
{
  tDoneHere = true;
  const int r = postUndoRequest();
  tDoneHere = false;
  return r;
}

int TMemAPI::postUndo(bool doneHere) const
{
  return postUndoOrCompare(*this, kUndoCode, doneHere ? &m_ownRequests : nullptr);
}

int TMemAPI::postCompareRequest() const
{
  return postUndoOrCompare(*this, kCompareCode);
}

int TMemAPI::postCompareResultRequest() const
{
  {
    QMutexLocker lock(&m_lock);
    if (CLibraryBase* effects = libraryAt(kLibEffect))
      effects->ComparePreProc(0, 0);
  }
  postParamRequestMIDImsg(Elem::kBackupSurroundFast, Param::kBackupSurroundFast::kSurroundFast, 0);
  postParamRequestMIDImsg(Elem::kOperationLock, Param::kOperationLock::kOpeLockPassword1, 0);
  postParamRequestMIDImsg(Elem::kEffect, Param::kEffect::kEffectBypass, 0);
  // And the edit buffer of the effect library as a whole.
  return postBulkRequest(kEffectLetter, kEditBulkIndex);
}

void TMemAPI::noteOwnRequest(const unsigned char* message, int length) const
{
  if (message && length > kReplyBodyStart)
    m_ownRequests.note(message + kReplyBodyStart, length - kReplyBodyStart);
}

int TMemAPI::postBulkRequest(unsigned char letter, int wireIndex) const
{
  unsigned char buffer[kBulkRequestBufferSize];
  const int length = buildBulkRequestMsg(buffer, letter, wireIndex);
  if (!SYS_ASSERT(length > 0 && length <= kBulkRequestBufferSize, "length <= kFinalLimit"))
    return 0;
  QMutexLocker lock(&m_lock);
  if (TMIDIProxyInOut* port = transport()) {
    // Noted before it is written: the dump may be read while the write is under way.
    const TDumpKey key(letter, wireIndex);
    m_askedDumps.note(key.bytes, TDumpKey::kLength);
    port->write(length, buffer);
  }
  return 0;
}

bool TMemAPI::isNowComparing() const
{
  return getIndParam(Elem::kBackupSurroundFast, Param::kBackupSurroundFast::kSurroundFast, 0) == 1;
}

void TMemAPI::resetCompareStatus()
{
  // Online, the device reports its own compare state.
  if (isOnlineState())
    return;
  QMutexLocker lock(&m_lock);
  const bool edited =
      getIndParam(Elem::kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibEditFlag, 0) != 0;
  const long recalled = getIndParam(Elem::kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibNow, 0);
  bool valid = false;
  if (CLibraryBase* effects = libraryAt(kLibEffect))
    valid = recalled >= 0 && quint32(recalled) < effects->GetNumLibrary() && effects->HasValidData(quint16(recalled));
  const bool comparing = getIndParam(Elem::kBackupSurroundFast, Param::kBackupSurroundFast::kSurroundFast, 0) != 0;
  if (valid && edited)
    return;
  if (comparing)
    setIndParam(Elem::kBackupSurroundFast, Param::kBackupSurroundFast::kSurroundFast, 0, 0L, dirtyAllWOkarvFlags(),
                kPostNone);
}

void TMemAPI::broadcastOnlineStateTransition()
{
  TServerValues::broadcastOnlineStateTransition();
  resetCompareStatus();
}
