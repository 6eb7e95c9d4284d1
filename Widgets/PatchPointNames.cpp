/*
 * Turns patch numbers into short display names and reads which source is patched to a given
 * destination. The two check functions split a destination number into element, parameter and
 * channel, read the number stored there from the server values, and hand it to the name function
 * for that kind of destination. The slot, omni and two-track outputs share one table of names up
 * to 156; inputs and effect inputs number their sources differently, so one number can mean
 * different sources in different functions. No state is kept between calls.
 */
#include "Widgets/PatchPointNames.h"

#include "KernelLayer/values/ServerValues.h"
#include "Widgets/data/EffectPortTables.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include <cstdio>
#include <cstring>

namespace {

// Plain names go through "%s", so a percent sign in one would be printed and not read as a format.
void put(char* text, const char* name)
{
  std::snprintf(text, kPatchNameSize, "%s", name);
}

template <typename First, typename... Args>
void put(char* text, const char* format, First first, Args... args)
{
  std::snprintf(text, kPatchNameSize, format, first, args...);
}

// L for the odd value, R for the even one.
char side(int value)
{
  // Works because the left/right ranges start at odd numbers: 21 is L and 22 is R.
  return value % 2 ? 'L' : 'R';
}

// The names shared by the slot, omni and two-track digital outputs (1 to 156); false otherwise.
bool outputSourceName(char* text, int value)
{
  // Integer division gives both sides of a pair one number: 23 and 24 both yield 2, hence
  // MATRIX2-L and MATRIX2-R.
  if (value >= 1 && value <= 8)
    put(text, "BUS%d", value);
  else if (value >= 9 && value <= 20)
    put(text, "AUX%d", value - 8);
  else if (value >= 21 && value <= 28)
    put(text, "MATRIX%d-%c", (value - 21) / 2 + 1, side(value));
  else if (value >= 29 && value <= 30)
    put(text, "STEREO-%c", side(value));
  else if (value >= 31 && value <= 126)
    put(text, "Ins_Out CH%d", value - 30);
  else if (value >= 127 && value <= 134)
    put(text, "Ins_Out BUS%d", value - 126);
  else if (value >= 135 && value <= 146)
    put(text, "Ins_Out AUX%d", value - 134);
  else if (value >= 147 && value <= 154)
    put(text, "Ins_Out MATRIX%d-%c", (value - 147) / 2 + 1, side(value));
  else if (value >= 155 && value <= 156)
    put(text, "Ins_Out STEREO-%c", side(value));
  else
    return false;
  return true;
}

// The effect input of a row of the effect port tables: the value patched there, named.
int readEffectInput(int row, const TServerValues& server, char* text)
{
  // The callers' last ranges have no upper end, so this check keeps a large destination number
  // from indexing past the tables. The text stays as the callers left it, already emptied.
  if (row < 0 || row >= kNumEffectPortRows)
    return 0;
  // Both tables are read at the same row: one gives the port, added to the first input parameter,
  // the other the effect, used as the channel.
  const int value = int(server.getIndParam(
      Elem::kEffectInput, Param::kEffectInput::kEffectIn1 + table_effectPortNo[row], table_effectId[row]));
  charEffectInPatch(text, value);
  return value;
}

}  // namespace

void charSlotOmniOutPatch(char* text, int value)
{
  text[0] = '\0';
  if (value == 0) {
    put(text, "NONE");
    return;
  }
  if (outputSourceName(text, value))
    return;
  static const char* const kSurround[] = {"L", "R", "LS", "RS", "C", "SW", "LS2", "RS2"};
  // The bounds match the eight entries of the array: 157 gives SURR L, 164 SURR RS2.
  if (value >= 157 && value <= 164)
    put(text, "SURR %s", kSurround[value - 157]);
}

void char2TrDigOutPatch(char* text, int value)
{
  text[0] = '\0';
  if (value == 0)
    put(text, "NONE");
  else if (!outputSourceName(text, value))
    put(text, "CR-%c", side(value));
}

// Slot inputs come in groups of sixteen: 41 is 16 past the start, so 16 / 16 + 1 and 16 % 16 + 1
// give SLOT2-IN1. For 121 to 148 the effect tables are indexed from 0 and must hold at least 28
// rows.
void charInputPatch(char* text, int value)
{
  text[0] = '\0';
  if (value == 0)
    put(text, "NONE");
  else if (value >= 1 && value <= 24)
    put(text, "AD%d", value);
  else if (value >= 25 && value <= 120)
    put(text, "SLOT%d-IN%d", (value - 25) / 16 + 1, (value - 25) % 16 + 1);
  else if (value >= 121 && value <= 148)
    put(text, "FX%d-OUT%d", table_effectId[value - 121] + 1, table_effectPortNo[value - 121] + 1);
  else if (value >= 149 && value <= 154)
    put(text, "2TRD%d-%c", (value - 149) / 2 + 1, side(value));
  else if (value >= 155 && value <= 158)
    put(text, "2TRA%d-%c", (value - 155) / 2 + 1, side(value));
  else if (value >= 159 && value <= 166)
    put(text, "BUS%d", value - 158);
  else if (value > 166)
    put(text, "AUX%d", value - 166);
}

// Effect outputs are counted two to an effect here, without the port tables: 141 is 2 past the
// start and gives FX2-1.
void charEffectInPatch(char* text, int value)
{
  text[0] = '\0';
  if (value == 0)
    put(text, "NONE");
  else if (value >= 1 && value <= 12)
    put(text, "AUX%d", value);
  else if (value >= 13 && value <= 108)
    put(text, "Ins_Out CH%d", value - 12);
  else if (value >= 109 && value <= 116)
    put(text, "Ins_Out BUS%d", value - 108);
  else if (value >= 117 && value <= 128)
    put(text, "Ins_Out AUX%d", value - 116);
  else if (value >= 129 && value <= 136)
    put(text, "Ins_Out MATRIX%d-%c", (value - 129) / 2 + 1, side(value));
  else if (value >= 137 && value <= 138)
    put(text, "Ins_Out STEREO-%c", side(value));
  else if (value > 138)
    put(text, "FX%d-%d", (value - 139) / 2 + 1, (value - 139) % 2 + 1);
}

void charSelectedChannel(char* text, int channel)
{
  text[0] = '\0';
  // A channel is named by its module (which console channels each module holds is the channel
  // table's).
  const ConsoleChannel::ModuleChannel found = ConsoleChannel::selectedModuleChannel(channel);
  // The channel found counts from 0 within its module, the names from 1.
  switch (found.module) {
  case ChannelModule::kInput:
    put(text, "CH%d", found.channel + 1);
    break;
  case ChannelModule::kBus:
    put(text, "BUS%d", found.channel + 1);
    break;
  case ChannelModule::kAux:
    put(text, "AUX%d", found.channel + 1);
    break;
  case ChannelModule::kStereo:
    put(text, "STEREO-%c", found.channel == 0 ? 'L' : 'R');
    break;
  default:
    put(text, "Illigal");
    SYS_ASSERT(false, "0");
    break;
  }
}

// A result of 0 has two meanings that only the text tells apart: "NONE" for a destination with
// nothing patched, empty for no such destination.
int checkInsOutPatch(int value, TMemAPIBasic& whole, char* text)
{
  const TServerValues& server = *serverValues(&whole);
  text[0] = '\0';
  int read = 0;
  // The remainder picks the parameter and the quotient the channel: 20 reads kSlotOut1 + 3 of
  // channel 1.
  if (value >= 1 && value <= 96) {
    read =
        int(server.getIndParam(Elem::kSlotOutput, Param::kSlotOutput::kSlotOut1 + (value - 1) % 16, (value - 1) / 16));
    charSlotOmniOutPatch(text, read);
  } else if (value >= 97 && value <= 104) {
    read = int(server.getIndParam(Elem::kOmniOutput, Param::kOmniOutput::kOmniOut, value - 97));
    charSlotOmniOutPatch(text, read);
  } else if (value >= 105 && value <= 110) {
    read = int(server.getIndParam(Elem::kDigital2trOut, Param::kDigital2trOut::kDigital2trOutIndex, value - 105));
    char2TrDigOutPatch(text, read);
  } else if (value >= 111) {
    read = readEffectInput(value - 111, server, text);
  }
  return read;
}

int checkFxOutPatch(int value, TMemAPIBasic& whole, char* text)
{
  const TServerValues& server = *serverValues(&whole);
  text[0] = '\0';
  struct Range {
    int first, last, element, param;
  };
  static const Range kRanges[] = {{1, 96, Elem::kChannelInput, Param::kChannelInput::kChannelIn},
                                  {97, 192, Elem::kChannelInsertInput, Param::kChannelInsertInput::kChannelInsert},
                                  {193, 200, Elem::kBusInsertInput, Param::kBusInsertInput::kBusInsertIn},
                                  {201, 212, Elem::kAUXInsertInput, Param::kAUXInsertInput::kAUXInsertIn},
                                  {213, 220, Elem::kMatrixInsertInput, Param::kMatrixInsertInput::kMatrixInsertIn},
                                  {221, 222, Elem::kStereoInsertInput, Param::kStereoInsertInput::kStereoInsertIn}};
  // The ranges do not overlap, and the distance from the first value is the channel: 203 reads
  // channel 2 of the AUX insert input.
  for (const Range& r : kRanges) {
    if (value >= r.first && value <= r.last) {
      const int read = int(server.getIndParam(r.element, r.param, value - r.first));
      charInputPatch(text, read);
      return read;
    }
  }
  if (value >= 223)
    return readEffectInput(value - 223, server, text);
  return 0;
}
