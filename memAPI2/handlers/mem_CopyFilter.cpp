/*
 * Decides, one parameter at a time, whether a channel copy pastes it: 1 lets it through, 0 holds
 * it back. The copy-as-library preference is tested first and hands the whole decision to
 * mem_ChLibFilter. Otherwise the class options are tried in turn and add up, so a parameter passes
 * as soon as one enabled class claims it. With the power-on preferences, 23 on and 24-30 off, the
 * library filter decides.
 */
#include "memAPI2/handlers/mem_CopyFilter.h"

#include "memAPI2/CElement.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/handlers/HandlerElements.h"
#include "memAPI2/library/mem_ChLibFilter.h"

namespace {

// Channels of kSetupPreference that hold the copy options.
enum : quint32 {
  // These numbers must match the channels used in the preference defaults, since option() reads
  // them straight from the element.
  kCopyAsLibrary = 23,
  kCopyFader = 24,
  kCopyChannelOn = 25,
  kCopyPan = 26,
  kCopySurround = 27,
  kCopySendLevel = 28,
  kCopySendOn = 29,
  kCopyEQ = 30,
};

constexpr quint32 kAUXPanPairs = 6;

// A missing preference element, or a value other than 1, counts as off.
bool option(CElement** elements, quint32 channel)
{
  CElement* preference = elements[MemElem::kSetupPreference];
  return preference && preference->GetIndParam(channel, Param::kSetupPreference::kPreference) == 1;
}

// The array reference fixes the size at five: input, bus, AUX, matrix and stereo. A set of another
// size does not compile.
bool isOneOf(quint32 element, const quint32 (&set)[5])
{
  for (quint32 e : set) {
    if (e == element)
      return true;
  }
  return false;
}

constexpr quint32 kFaders[5] = {MemElem::kInputFader, MemElem::kBusFader, MemElem::kAUXFader, MemElem::kMatrixFader,
                                MemElem::kStereoFader};
constexpr quint32 kChannelOns[5] = {MemElem::kInputChannelOn, MemElem::kBusChannelOn, MemElem::kAUXChannelOn,
                                    MemElem::kMatrixChannelOn, MemElem::kStereoChannelOn};
// Inputs have a pan, the four output kinds a balance; one option covers both.
constexpr quint32 kPans[5] = {MemElem::kInputChannelPan, MemElem::kBusBalance, MemElem::kAUXBalance,
                              MemElem::kMatrixBalance, MemElem::kStereoBalance};
constexpr quint32 kEQs[5] = {MemElem::kInputEQ, MemElem::kBusEQ, MemElem::kAUXEQ, MemElem::kMatrixEQ,
                             MemElem::kStereoEQ};

bool isMatrixSend(quint32 element)
{
  return element == HandlerElem::kBusToMatrix || element == HandlerElem::kAUXToMatrix ||
         element == HandlerElem::kStereoToMatrix;
}

bool isMatrixSendPan(quint32 element)
{
  return element == HandlerElem::kBusToMatrixPan || element == HandlerElem::kAUXToMatrixPan ||
         element == MemElem::kStereoToMatrixPan;
}

}  // namespace

// Parameters 0, 3 and 6 are switches, 4 and 5 are not. The upper bound keeps later multiples of
// three from counting as switches.
quint8 IsAUXOn(quint32 param)
{
  return (param % 3 == 0 && param <= Param::kInputAUX::kAUX12On) ? 1 : 0;
}

// The bus numbering is applied to the AUX and stereo sends too, so all three elements must keep
// the same parameter layout.
quint8 IsMatrixOn(quint32 param)
{
  return (param % 2 == 0 && param <= Param::kBusToMatrix::kBusToMatrix8On) ? 1 : 0;
}

quint8 mem_CopyFilter(CElement** elements, quint32 element, quint32 param, quint32 channel, qint32 value, quint32 mask)
{
  if (!elements)
    return 0;
  if (option(elements, kCopyAsLibrary))
    return mem_ChLibFilter(elements, element, param, channel, value, mask);

  if (option(elements, kCopyFader) && param == 0 && isOneOf(element, kFaders))
    return 1;  // the fader position, not its fade time
  if (option(elements, kCopyChannelOn) && param == 0 && isOneOf(element, kChannelOns))
    return 1;
  if (option(elements, kCopyPan) && param == 0 && isOneOf(element, kPans))
    return 1;
  if (option(elements, kCopySurround) && element == HandlerElem::kInputSurround)
    return 1;
  if (option(elements, kCopySendLevel)) {
    if (element == MemElem::kInputAUX && !IsAUXOn(param))
      return 1;
    if (element == MemElem::kInputAUXPan) {
      // A pan-linked AUX pair follows the channel pan when pans are pasted too.
      if (!option(elements, kCopyPan))
        return 1;
      // Parameters 0-5 test their own link switch, higher ones test switch 0. A missing link
      // element counts as unlinked, so the pan is pasted.
      const quint32 pair = param < kAUXPanPairs ? param : 0;
      CElement* panLink = elements[MemElem::kScenePanLink];
      return (panLink ? panLink->GetIndParam(0, pair) : 0) == 0 ? 1 : 0;
    }
    if (isMatrixSend(element) && !IsMatrixOn(param))
      return 1;
    if (isMatrixSendPan(element))
      return 1;
  }
  if (option(elements, kCopySendOn)) {
    if (element == MemElem::kInputAUX && IsAUXOn(param))
      return 1;
    if (isMatrixSend(element) && IsMatrixOn(param))
      return 1;
  }
  if (option(elements, kCopyEQ) && isOneOf(element, kEQs))
    return 1;
  return 0;
}
