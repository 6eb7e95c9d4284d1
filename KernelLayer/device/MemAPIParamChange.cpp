// Parameter change messages from the device: single values and runs of values written into the
// model with every dirty set but the device's own, so that the views learn of them and nothing goes
// back to the device.
//
// From byte 4 of the message: 09 (or 7F), library base 1-5, element index + 1 (or 00 hi lo for
// index + 1 above 127), parameter (7F: all), channel (7F: all), then four bytes per value, F7.
#include "KernelLayer/serverdecl/MemAPI.h"

#include "KernelLayer/device/DeviceMessages.h"
#include "KernelLayer/device/MidiValues.h"
#include "KernelLayer/document/SystemPreferences.h"
#include "KernelLayer/serverdecl/DeviceInputRefusals.h"
#include "KernelLayer/sync/ParamChangeResponseHandler.h"
#include "memAPI2/CElement.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

#include <QMutexLocker>

namespace {

using namespace NS_DeviceInput;

using NS_DeviceMessage::kAllChannels;
using NS_DeviceMessage::kAllParams;
constexpr unsigned long kWildcardLimit = 128;
constexpr int kValueBytes = 4;
// Element index + 1 above this comes in the long form, counted from here.
constexpr int kLongIndexOffset = 127;

using Elem::kMorraWindow;
using Param::kBackupKeySelect::kKeySelectLayer;
using Param::kBackupKeySelect::kKeySelectSelCh;

// Kinds of the parameter header's second byte.
bool isLibraryBase(unsigned char b)
{
  return b >= 1 && b <= 5;
}
bool isFunctionReply(unsigned char b)
{
  return b == NS_DeviceMessage::kLibFunction || b == NS_DeviceMessage::kLibAttribute || b == 0x1E;
}

// 7-bit bytes up to one F7 as the last byte.
bool wellFormedBody(const unsigned char* p, int length)
{
  if (!p || length < 1 || p[length - 1] != NS_DeviceMessage::kEndOfExclusive)
    return false;
  for (int i = 0; i < length - 1; ++i)
    if (p[i] > NS_DeviceMessage::kDataMask)
      return false;
  return true;
}

}  // namespace

void TMemAPI::processParamChngMsg(const unsigned char* p, int length)
{
  // At least the kind byte, its second byte and the end.
  if (length < 3 || !wellFormedBody(p, length)) {
    refuseInput(kWrongLength);
    return;
  }
  QMutexLocker lock(&m_lock);
  if (isLibraryBase(p[1]))
    processParameterChange(p, length);
  else if (isFunctionReply(p[1]))
    processFunctionReply(p, length);
  else if (p[1] == NS_DeviceMessage::kUndoCompare)
    processUndoCompareReply(p, length);
  else
    refuseInput(kUnknownKind);
}

bool TMemAPI::receivedWriteAllowed(unsigned long number, unsigned long param) const
{
  if (number == Elem::kBackupKeySelect && param == kKeySelectSelCh)
    return prefs().channelSelect_console2pc();
  if (number == Elem::kBackupKeySelect && param == kKeySelectLayer)
    return prefs().layerSelect_console2pc();
  if (number == kMorraWindow)
    return prefs().windowControlFromConsole();
  return true;
}

void TMemAPI::processParameterChange(const unsigned char* p, int length)
{
  // The bytes before the F7.
  const int end = length - 1;
  int at = 2;
  if (at >= end) {
    refuseInput(kWrongLength);
    return;
  }
  int r = p[at++];
  if (r == 0) {
    if (at + 2 > end) {
      refuseInput(kWrongLength);
      return;
    }
    r = p[at] * 128 + p[at + 1] + kLongIndexOffset;
    at += 2;
  }
  if (at + 2 > end) {
    refuseInput(kWrongLength);
    return;
  }
  const unsigned char paramByte = p[at];
  const unsigned char channelByte = p[at + 1];
  at += 2;

  // An element beyond the last one of the model is no element of this device.
  const int number = translateElementIndex(p[1], r - 1);
  if (number < 0 || quint32(number) >= getNumElements()) {
    refuseInput(kUnknownElement);
    return;
  }
  const auto element = static_cast<unsigned long>(number);
  const unsigned long numParams = getNumParams(element);
  const unsigned long numChannels = getNumChannels(element);

  // The parameters and channels the values are for.
  unsigned long firstParam = paramByte, params = 1;
  unsigned long firstChannel = channelByte, channels = 1;
  if (paramByte == kAllParams && numParams < kWildcardLimit) {
    if (channelByte != kAllChannels || numChannels >= kWildcardLimit) {
      firstParam = 0;
      params = numParams;
    } else {
      params = 0;  // every parameter on every channel: nothing is written
    }
  } else if (channelByte == kAllChannels && numChannels < kWildcardLimit) {
    firstChannel = 0;
    channels = numChannels;
  }
  const unsigned long wanted = params * channels;

  // Whole values only, and no more of them than the run holds; a run may end early.
  const int valueBytes = end - at;
  const auto values = static_cast<unsigned long>(valueBytes / kValueBytes);
  if (valueBytes % kValueBytes != 0 || (wanted > 0 && (values == 0 || values > wanted))) {
    refuseInput(kValueCount);
    return;
  }

  // A synchronisation waiting for exactly this reply goes on.
  releaseParamChangeHandler(int(element), paramByte, channelByte, TParamChangeResponeHandler::kParamChange);

  CElement* el = this->element(element);
  if (!el)
    return;
  unsigned long done = 0;
  for (unsigned long i = 0; i < params && done < values; ++i) {
    const unsigned long param = firstParam + i;
    for (unsigned long j = 0; j < channels && done < values; ++j, ++done) {
      const int channel = int(firstChannel + j);
      const long value = readMidiValue(p + at);
      at += kValueBytes;
      // The device has applied its own links already.
      el->SetGroupPairEnable(0);
      if (receivedWriteAllowed(element, param))
        setIndParamAndDirty(element, param, -(channel + 1), value, dirtyAllFlags() & ~karvFlags());
      el->SetGroupPairEnable(1);
      if (element == Elem::kBackupKeySelect && param == kKeySelectSelCh && prefs().channelSelect_console2pc())
        emit channelChanged(currentChannel());
    }
  }
}
