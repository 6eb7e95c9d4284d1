// The single device parameters a full synchronisation moves before and after the libraries: each
// one requested with a reply awaited, or sent.
#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/sync/ParamChangeResponseHandler.h"
#include "KernelLayer/sync/SyncStageText.h"

#include "KernelLayer/data/BulkTransferJobData.h"
#include "KernelLayer/device/DeviceMessages.h"
#include "KernelLayer/device/MidiValues.h"
#include "platform/com/ComBase.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <vector>

namespace {

using namespace NS_DeviceMessage;

// The most parameters or channels one job may cover; a job beyond it is skipped.
constexpr int kMaxRange = 127;

// An entry with a negative element ends the list and is not counted.
int listLength(const NS_Bulk::TParamJob* list)
{
  int n = 0;
  while (list[n].element >= 0)
    ++n;
  return n;
}

}  // namespace

// The prologue is requested in both directions; the epilogue is requested when fetching and sent
// when sending. With countOnly the result is the number of jobs and nothing is transferred.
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

// A negative index or channel in a job means all of the element's parameters or channels. The
// first failure ends the list and is returned; a cancel ends it with 0, so the caller has to look
// at its own stop flags.
long TMemAPI::transferParamJobs(const NS_Bulk::TParamJob* list, bool request) const
{
  if (!list)
    return 0;
  auto& self = const_cast<TMemAPI&>(*this);
  const int count = listLength(list);
  for (const NS_Bulk::TParamJob* r = list; r->element >= 0; ++r) {
    const unsigned long element = static_cast<unsigned long>(r->element);
    const long numParams = r->index < 0 ? long(getNumParams(element)) : 1;
    const long numChannels = r->ch < 0 ? long(getNumChannels(element)) : 1;
    // A job may run over parameters or over channels but not over both: 24 parameters on one
    // channel pass, 24 on two channels are skipped.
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
    // In the message address the full data mask stands for the whole range.
    const int p = r->index < 0 ? kDataMask : (r->index & kDataMask);
    const int c = r->ch < 0 ? kDataMask : (r->ch & kDataMask);
    const int device = midiCommunicationChannel();
    // The progress names the setting, so that its words move on with every one of them.
    if (r->name)
      self.showBulkSettingWait({QCoreApplication::translate("NS_Bulk", r->name), int(r - list) + 1, count});

    if (request) {
      quint8 message[16];
      quint8* wp = writeParamAddress(message, kRequestStatus, device, address, p, c);
      *wp++ = kEndOfExclusive;
      auto* handler = new TParamChangeResponeHandler(self, r->element, p, c, TParamChangeResponeHandler::kParamChange);
      // A cancel that came before the handler was pending has no handler to release: it is seen
      // here (the handler holds the server lock, which the cancel takes for its release).
      if (bulkTaskWillTerminate()) {
        // The handler is answered here and then waited for with no message and no time, so nothing
        // goes out to the device.
        handler->msgReceived(0);
        handler->wait(nullptr, 0, 0);
        return 0;
      }
      const long result = handler->wait(message, int(wp - message), paramReplyTimeout());
      if (result != 0)
        return result;
    } else {
      // Four bytes for each value and 12 for the address and F7: 24 parameters on one channel need
      // 108 bytes.
      const size_t bufferSize = size_t(numParams * numChannels * 4 + 12);
      std::vector<quint8> buffer(bufferSize);
      quint8* wp = writeParamAddress(buffer.data(), kChangeStatus, device, address, p, c);
      const int firstParam = qMax(r->index, 0);
      const int firstChannel = qMax(r->ch, 0);
      // One of the two loops runs only once, so the values follow each other along a single
      // dimension.
      for (int param = firstParam; param < firstParam + numParams; ++param) {
        for (int channel = firstChannel; channel < firstChannel + numChannels; ++channel) {
          wp = writeMidiValue(wp, getIndParam(element, static_cast<unsigned long>(param), channel, 0));
        }
      }
      *wp++ = kEndOfExclusive;
      SYS_ASSERT(size_t(wp - buffer.data()) <= bufferSize, "( wp - buffer ) <= bufferSize");
      // The lock is taken once the message is complete and covers only the write.
      QMutexLocker lock(&m_lock);
      TMIDIProxyInOut* out = transport();
      if (!out || out->write(int(wp - buffer.data()), buffer.data()) <= 0)
        return E_FAIL;
    }
    // One step for each job moved; a skipped job adds none, although listLength() counted it.
    self.raiseBulkProgressValue(1);
  }
  return 0;
}
