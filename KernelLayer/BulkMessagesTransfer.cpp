// The single device parameters a full synchronisation moves before and after the libraries: each
// one requested with a reply awaited, or sent.
#include "MemAPI.h"
#include "ParamChangeResponseHandler.h"

#include "SystemAssert.h"
#include "com/ComBase.h"
#include "data/BulkTransferJobData.h"

#include <QMutexLocker>

#include <vector>

namespace {

constexpr const char* kAssertSource = "memAPI2/wrap_memapi";
constexpr quint8 kMaker = 0x43;
constexpr quint8 kChangeStatus = 0x10;
constexpr quint8 kRequestStatus = 0x30;
constexpr quint8 kModel = 0x1E;
constexpr quint8 kSubModel = 0x09;
constexpr int kDataMask = 0x7F;
constexpr int kShortElementLimit = 127;
constexpr int kMaxRange = 127;

// Counts the entries before the terminator, the first one whose element is negative; the list must
// have one and must not be null.
int listLength(const NS_Bulk::TParamJob* list)
{
  int n = 0;
  while (list[n].element >= 0)
    ++n;
  return n;
}

// Header, library base, element-index field, parameter and channel bytes; the write position.
quint8* writeAddress(quint8* wp, quint8 status, int device, const NS_LookupUtility::element_s& address, int p, int c)
{
  *wp++ = 0xF0;
  *wp++ = kMaker;
  *wp++ = quint8(status | (device & 0x0F));
  *wp++ = kModel;
  *wp++ = kSubModel;
  *wp++ = quint8(address.libraryBase & 0x7F);
  // Elements count from 1 on the wire because a leading 0 byte marks the long form. Index 126 goes
  // out as the single byte 7F; index 127 becomes 128, so k is 1 and the bytes are 00 00 01.
  const int number = int(address.elementIndex) + 1;
  if (number <= kShortElementLimit) {
    *wp++ = quint8(number);
  } else {
    const int k = number - kShortElementLimit;
    *wp++ = 0x00;
    *wp++ = quint8((k >> 7) & 0x7F);
    *wp++ = quint8(k & 0x7F);
  }
  *wp++ = quint8(p & kDataMask);
  *wp++ = quint8(c & kDataMask);
  return wp;
}

}  // namespace

// The prologue requests its list in both directions; the closing list is sent when send is set and
// requested otherwise. With countOnly nothing is moved and the number of list entries is returned,
// though a transport is still required.
long TMemAPI::prepareForBulkTransfer(bool send, bool prologue, bool countOnly) const
{
  if (!transport())
    return E_FAIL;
  const NS_Bulk::TParamJob* list = prologue ? NS_Bulk::s_getJobList : NS_Bulk::s_getSetJobList;
  if (countOnly)
    return listLength(list);
  if (prologue && send && isNowComparing())
    postCompareRequest();

  return transferParamJobs(list, prologue || !send);
}

// Works through the list in order and stops at the first failure, returning its code. A null list
// or a job told to end gives 0, so a cancel is not an error here.
long TMemAPI::transferParamJobs(const NS_Bulk::TParamJob* list, bool request) const
{
  if (!list)
    return 0;
  auto& self = const_cast<TMemAPI&>(*this);
  for (const NS_Bulk::TParamJob* r = list; r->element >= 0; ++r) {
    const unsigned long element = static_cast<unsigned long>(r->element);
    // A negative index or channel stands for the whole range. Only one of the two may span more
    // than one value; other entries are skipped and raise no progress.
    const long numParams = r->index < 0 ? long(getNumParams(element)) : 1;
    const long numChannels = r->ch < 0 ? long(getNumChannels(element)) : 1;
    if (numParams <= 0 || numChannels <= 0 || (numParams != 1 && numChannels != 1) || numParams > kMaxRange ||
        numChannels > kMaxRange)
      continue;
    if (bulkTaskWillTerminate())
      return 0;
    NS_LookupUtility::element_s address{};
    if (!SYS_ASSERT(getLibBaseInfo(element, static_cast<unsigned long>(qMax(r->ch, 0)), address), "bSuccess"))
      continue;
    SYS_ASSERT(r->index <= kDataMask, "r.index <= NS_MIDI::DATA_MASK");
    SYS_ASSERT(r->ch <= kDataMask, "r.ch <= NS_MIDI::DATA_MASK");
    const int p = r->index < 0 ? 0x7F : (r->index & kDataMask);
    const int c = r->ch < 0 ? 0x7F : (r->ch & kDataMask);
    const int device = midiCommunicationChannel();

    if (request) {
      // The longest address takes 11 bytes, with a three-byte element field, and the closing F7
      // makes 12.
      quint8 message[16];
      quint8* wp = writeAddress(message, kRequestStatus, device, address, p, c);
      *wp++ = 0xF7;
      auto* handler = new TParamChangeResponeHandler(self, r->element, p, c, TParamChangeResponeHandler::kParamChange);
      const long result = handler->wait(message, int(wp - message), paramReplyTimeout());
      if (result != 0)
        return result;
    } else {
      // Four bytes for each value plus at most 12 for address and end byte: four parameters of one
      // channel need up to 28.
      const size_t bufferSize = size_t(numParams * numChannels * 4 + 12);
      std::vector<quint8> buffer(bufferSize);
      quint8* wp = writeAddress(buffer.data(), kChangeStatus, device, address, p, c);
      const int firstParam = qMax(r->index, 0);
      const int firstChannel = qMax(r->ch, 0);
      for (int param = firstParam; param < firstParam + numParams; ++param) {
        for (int channel = firstChannel; channel < firstChannel + numChannels; ++channel) {
          // Values travel as 28 bits in four 7-bit bytes, highest first: 300 becomes 00 00 02 2C,
          // and -1 becomes 7F 7F 7F 7F.
          const quint32 bits = quint32(getIndParam(element, static_cast<unsigned long>(param), channel, 0)) & 0x0FFFFFFFu;
          *wp++ = quint8((bits >> 21) & 0x7F);
          *wp++ = quint8((bits >> 14) & 0x7F);
          *wp++ = quint8((bits >> 7) & 0x7F);
          *wp++ = quint8(bits & 0x7F);
        }
      }
      *wp++ = 0xF7;
      SYS_ASSERT(size_t(wp - buffer.data()) <= bufferSize, "( wp - buffer ) <= bufferSize");
      // The message is built before the lock is taken, so the lock covers just the write. The
      // transport is fetched again under it, since it may have gone since the transfer began.
      QMutexLocker lock(&m_lock);
      TMIDIProxyInOut* out = transport();
      if (!out || out->write(int(wp - buffer.data()), buffer.data()) <= 0)
        return E_FAIL;
    }
    self.raiseBulkProgressValue(1);
  }
  return 0;
}
