/*
 * Keeps the short and the long name of a channel or port in step while the matching auto-copy
 * switch is on. The handlers each bind a name element to one of four switches and go through
 * nameCopy, which passes on parameters up to kChannelNameLong4. ShortLongNameCopy then rebuilds
 * the other name from the stored characters and the one being written. The handlers return 1
 * whether or not a copy was made, so they never refuse a name write.
 */
#include "memAPI2/handlers/NameCopyProcs.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/handlers/HandlerAccess.h"

using namespace Handler;

namespace {

// The name elements.
using Elem::kAUXModuleName;
using Elem::kBusModuleName;
using Elem::kInputChannelName;
using Elem::kMatrixModuleName;
using Elem::kSetupPortNameA2Tr;
using Elem::kSetupPortNameAD;
using Elem::kSetupPortNameD2TrIn;
using Elem::kSetupPortNameD2TrOut;
using Elem::kSetupPortNameOmniOut;
using Elem::kSetupPortNameSlotIn;
using Elem::kSetupPortNameSlotOut;
using Elem::kStereoInChannelName;
using Elem::kStereoOutModuleName;

// Switches of kSetupNameAutoCopy.
using Param::kSetupNameAutoCopy::kChNameInputAutoCopy;
using Param::kSetupNameAutoCopy::kChNameOutputAutoCopy;
using Param::kSetupNameAutoCopy::kNameInputAutoCopy;
using Param::kSetupNameAutoCopy::kNameOutputAutoCopy;

constexpr quint32 kShortChars = 4;
constexpr quint32 kLongChars = 16;
constexpr qint32 kBlank = 32;

quint8 nameCopy(void** elements, ElementParams* params, quint32 sw, quint32 element, quint32 mask)
{
  // The short name and the first four long-name characters; every name element lays its values out as
  // the input channel name does.
  if (*params->param <= Param::kInputChannelName::kChannelNameLong4)
    ShortLongNameCopy(elements, params, sw, element, 0, kShortChars, mask);
  return 1;
}

}  // namespace

void ShortLongNameCopy(void** elements, ElementParams* params, quint32 sw, quint32 element, quint32 shortStart,
                       quint32 longStart, quint32 mask)
{
  // Nothing is copied during a recall, so a long name that differs from the short one is not
  // replaced by it.
  if (recalling(elements) || get(elements, MemElem::kSetupNameAutoCopy, 0, sw) != 1)
    return;
  const quint32 channel = *params->channel;
  const quint32 param = *params->param;
  // Through nameCopy the starts are 0 and 4, so parameters 0 to 3 are short and 4 to 19 long. The
  // short name must lie below longStart for this test to tell them apart.
  if (param < longStart) {
    const quint32 written = param - shortStart;
    for (quint32 i = 0; i < kShortChars; ++i) {
      // The store still has the old character at the written position, so that one comes from
      // params. With ABCD stored and E written to parameter 1, parameters 4 to 7 become AECD.
      const qint32 c = i == written ? *params->value : get(elements, element, channel, shortStart + i);
      related(elements, element, channel, longStart + i, c, mask);
    }
    // Positions 4 to 15 of the long name turn blank, so a short-name edit drops longer text there.
    for (quint32 i = kShortChars; i < kLongChars; ++i)
      related(elements, element, channel, longStart + i, kBlank, mask);
  } else if (param < longStart + kShortChars) {
    // Writing parameter 6 gives written = 2: short characters 0, 1 and 3 come from parameters 4, 5
    // and 7, and character 2 is the new value.
    const quint32 written = param - longStart;
    for (quint32 i = 0; i < kShortChars; ++i) {
      const qint32 c = i == written ? *params->value : get(elements, element, channel, longStart + i);
      related(elements, element, channel, shortStart + i, c, mask);
    }
  }
}

quint8 ChNameCopyProc(void** elements, ElementParams* params, quint32 mask)
{
  return nameCopy(elements, params, kChNameInputAutoCopy, kInputChannelName, mask);
}

quint8 StereoInNameCopyProc(void** elements, ElementParams* params, quint32 mask)
{
  return nameCopy(elements, params, kChNameInputAutoCopy, kStereoInChannelName, mask);
}

quint8 BusNameCopyProc(void** elements, ElementParams* params, quint32 mask)
{
  return nameCopy(elements, params, kChNameOutputAutoCopy, kBusModuleName, mask);
}

quint8 AUXNameCopyProc(void** elements, ElementParams* params, quint32 mask)
{
  return nameCopy(elements, params, kChNameOutputAutoCopy, kAUXModuleName, mask);
}

quint8 MatrixNameCopyProc(void** elements, ElementParams* params, quint32 mask)
{
  return nameCopy(elements, params, kChNameOutputAutoCopy, kMatrixModuleName, mask);
}

quint8 StereoNameCopyProc(void** elements, ElementParams* params, quint32 mask)
{
  return nameCopy(elements, params, kChNameOutputAutoCopy, kStereoOutModuleName, mask);
}

// Port names have switches of their own, so copying can be on for channel names while it is off
// for ports.
quint8 ADNameCopyProc(void** elements, ElementParams* params, quint32 mask)
{
  return nameCopy(elements, params, kNameInputAutoCopy, kSetupPortNameAD, mask);
}

quint8 SlotInNameCopyProc(void** elements, ElementParams* params, quint32 mask)
{
  return nameCopy(elements, params, kNameInputAutoCopy, kSetupPortNameSlotIn, mask);
}

quint8 D2TrInNameCopyProc(void** elements, ElementParams* params, quint32 mask)
{
  return nameCopy(elements, params, kNameInputAutoCopy, kSetupPortNameD2TrIn, mask);
}

quint8 A2TrNameCopyProc(void** elements, ElementParams* params, quint32 mask)
{
  return nameCopy(elements, params, kNameInputAutoCopy, kSetupPortNameA2Tr, mask);
}

quint8 SlotOutNameCopyProc(void** elements, ElementParams* params, quint32 mask)
{
  return nameCopy(elements, params, kNameOutputAutoCopy, kSetupPortNameSlotOut, mask);
}

quint8 OmniOutNameCopyProc(void** elements, ElementParams* params, quint32 mask)
{
  return nameCopy(elements, params, kNameOutputAutoCopy, kSetupPortNameOmniOut, mask);
}

quint8 D2TrOutNameCopyProc(void** elements, ElementParams* params, quint32 mask)
{
  return nameCopy(elements, params, kNameOutputAutoCopy, kSetupPortNameD2TrOut, mask);
}
