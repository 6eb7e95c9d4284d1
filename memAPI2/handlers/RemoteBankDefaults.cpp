/*
 * Loads the default remote banks: titles, strip names, message formats and the latch value. Texts
 * and latch come from a packed character record, the formats from RemoteBankMessageTable. A bank
 * owns one channel in the bank element and sixteen consecutive channels, one per strip, in the
 * name and format elements. Formats are first blanked and then filled, and that order matters
 * because a message is written only up to its end mark.
 */
#include "memAPI2/CElement.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/handlers/HandlerElements.h"
#include "memAPI2/handlers/PowerOnDefaultTables.h"
#include "memAPI2/handlers/SetDefaultSteps.h"

namespace {

// The 48 places of a strip form three blocks of 16: switch 0-15, fader 16-31, encoder 32-47.
constexpr quint32 kSwitchPlace = 0;
constexpr quint32 kFaderPlace = 16;
constexpr quint32 kEncoderPlace = 32;

// A null element is ignored here, so one missing element does not stop the others from being
// filled.
void writeDirty(CElement* element, quint32 channel, quint32 param, qint32 value)
{
  if (element)
    element->SetIndParamAndDirty(channel, param, value, kDirtyAllFlags);
}

void writeText(CElement* element, quint32 channel, quint32 firstParam, const char* text, int length)
{
  for (int i = 0; i < length; ++i)
    writeDirty(element, channel, firstParam + quint32(i), qint32(text[i]));
}

// One message format from its table form, up to and including the end mark.
void writeMessage(CElement* form, quint32 channel, quint32 firstPlace, const quint16* message, quint32 strip)
{
  for (int i = 0; i < kRmtMessagePlaces; ++i) {
    quint16 place = message[i];
    // The flag lies above the special marks 256-258, so those pass unchanged. For strip 5, 0x1010
    // becomes 0x10 + 5 = 0x15.
    if (place & kStripByte)
      place = quint16((place & 0xFF) + strip);
    writeDirty(form, channel, firstPlace + quint32(i), place);
    if (place == kPlaceEnd)
      break;
  }
}

}  // namespace

void setDefault_RemoteUDEF(CElement** elements)
{
  for (quint32 bank = 0; bank < quint32(kRmtDefaultBanks); ++bank)
    setDefault_RemoteUDEFBank(elements, bank);
}

void setDefault_RemoteUDEFBank(CElement** elements, quint32 bank)
{
  if (bank >= quint32(kRmtDefaultBanks))
    return;
  const char* record = RmtDefault[bank];
  CElement* banks = elements[HandlerElem::kSetupRemoteUDFBank];
  CElement* names = elements[HandlerElem::kSetupRemoteUDFBCName];
  CElement* form = elements[HandlerElem::kSetupRemoteUDFBDForm];
  // Bank 2 starts at strip channel 32 and ends at 47.
  const quint32 firstStrip = quint32(kRmtStrips) * bank;

  writeText(banks, bank, 0, record + kRmtTitleOffset, kLongNameChars);
  for (quint32 s = 0; s < quint32(kRmtStrips); ++s) {
    // Strip 3 begins at byte 16 + 20 * 3 = 76: short name in 76-79, long name in 80-95.
    const char* strip = record + kRmtStripOffset + kRmtStripBytes * int(s);
    writeText(names, firstStrip + s, 0, strip, kShortNameChars);
    writeText(names, firstStrip + s, kShortNameChars, strip + kShortNameChars, kLongNameChars);
  }
  // Makes each format an empty message, an end mark followed by empty places. Without this, places
  // after a new end mark would keep their former contents.
  for (quint32 s = 0; s < quint32(kRmtStrips); ++s) {
    for (quint32 place = 0; place < 3 * quint32(kRmtMessagePlaces); ++place) {
      const bool start = place % kRmtMessagePlaces == 0;
      writeDirty(form, firstStrip + s, place, start ? kPlaceEnd : kPlaceEmpty);
    }
  }
  const RemoteBankMessages& messages = RemoteBankMessageTable[bank];
  for (quint32 s = 0; s < quint32(kRmtStrips); ++s) {
    if (messages.switchMessage[0] != 0)
      writeMessage(form, firstStrip + s, kSwitchPlace, messages.switchMessage, s);
    writeMessage(form, firstStrip + s, kFaderPlace, messages.faderMessage, s);
    writeMessage(form, firstStrip + s, kEncoderPlace, messages.encoderMessage, s);
  }

  // Read as unsigned bytes, since plain char may be signed and a byte from 0x80 up would spoil the
  // result. Bytes 0x12 and 0x34 give 0x1234.
  const quint8* latch = reinterpret_cast<const quint8*>(record + kRmtLatchOffset);
  const qint32 latchValue = qint32((latch[0] << 8) | latch[1]);
  // Marked dirty only when the write returned 0.
  if (banks && banks->SetIndParam(bank, Param::kSetupRemoteUDFBank::kRemoteSwOnLatch, latchValue, kDirtyAllFlags) == 0)
    banks->SetIndParamDirty(bank, Param::kSetupRemoteUDFBank::kRemoteSwOnLatch, kDirtyAllFlags);
}

// The plug-in's user-defined knobs keep their per-parameter defaults.
void setDefault_PluginUDEF(CElement**) {}
void setDefault_PluginUDEFBank(CElement**, quint32) {}
