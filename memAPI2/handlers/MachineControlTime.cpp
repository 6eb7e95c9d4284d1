/*
 * Converts machine-control times between separate fields, a packed value and a count of units, and
 * keeps the in time before the out time. A write to one field is merged with the three stored ones
 * into a packed time, which lcl_compset_inouttime turns into units, limits and stores. Frame
 * lengths come from the row of the selected time reference, so the same fields give different
 * units when the rate changes.
 */
#include "memAPI2/handlers/MachineControlTime.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/handlers/HandlerAccess.h"
#include "memAPI2/handlers/SetupRuleTables.h"

using namespace Handler;

namespace {

using Elem::kSetupMachineControl;
using Elem::kSetupTimeReference;

using Param::kSetupMachineControl::kMachineInTimeHour;
using Param::kSetupMachineControl::kMachineOutTimeHour;
using Param::kSetupTimeReference::kTimeRefFrames;

constexpr quint32 kTimeFields = 4;
constexpr qint32 kUnitsPerSecond = 600;
constexpr qint32 kUnitsPerDay = 24 * 3600 * kUnitsPerSecond;  // 51840000

quint32 firstField(quint8 which)
{
  return which ? kMachineInTimeHour : kMachineOutTimeHour;
}

const TimeCodeFrameRow& frameRate(void** elements)
{
  const qint32 rate = get(elements, kSetupTimeReference, 0, kTimeRefFrames);
  // A rate outside the table falls back to row 0, so callers get a valid row.
  return TimeCodeFrameTable[rate >= 0 && rate < kTimeCodeFrameRates ? rate : 0];
}

qint32 fieldsToUnits(void** elements, qint32 hours, qint32 minutes, qint32 seconds, qint32 frames)
{
  // 01:00:10 with frame 0 gives 3610 * 600 = 2166000 units.
  return ((hours * 60 + minutes) * 60 + seconds) * kUnitsPerSecond + frames * get_fsize(elements);
}

quint8 timeFieldProc(void** elements, ElementParams* params, quint8 which)
{
  const quint32 first = firstField(which);
  if (*params->param < first || *params->param >= first + kTimeFields)
    return 0;
  qint32 packed = 0;
  for (quint32 f = 0; f < kTimeFields; ++f) {
    // The model still holds the old value of the field being written, so the new one is taken from
    // params.
    const qint32 field =
        first + f == *params->param ? *params->value : get(elements, kSetupMachineControl, 0, first + f);
    packed = (packed << 8) | (field & 0xFF);
  }
  lcl_compset_inouttime(elements, which, packed);
  return 0;  // the fields are stored by lcl_time_set
}

}  // namespace

qint32 get_fsize(void** elements)
{
  return frameRate(elements).frameSize;
}

qint32 lcl_change_back_time_into_long(void** elements, qint32 packedTime)
{
  // The unsigned copy keeps the hours shift from extending a sign bit.
  const quint32 p = quint32(packedTime);
  return fieldsToUnits(elements, qint32(p >> 24), qint32((p >> 16) & 0xFF), qint32((p >> 8) & 0xFF), qint32(p & 0xFF));
}

qint32 lcl_time_get(void** elements, quint8 which)
{
  const quint32 first = firstField(which);
  return fieldsToUnits(
      elements, get(elements, kSetupMachineControl, 0, first), get(elements, kSetupMachineControl, 0, first + 1),
      get(elements, kSetupMachineControl, 0, first + 2), get(elements, kSetupMachineControl, 0, first + 3));
}

void lcl_time_resolut(void** elements, qint32 units, qint32* hours, qint32* minutes, qint32* seconds, qint32* frames)
{
  // Divisions drop the remainder: at 30 frames per second, 2166620 units give s = 3611 and 20 left
  // over, so 01:00:11 and frame 20 * 30 / 600 = 1.
  const qint32 s = units / kUnitsPerSecond;
  *frames = ((units % kUnitsPerSecond) * frameRate(elements).framesPerSecond) / kUnitsPerSecond;
  *seconds = s % 60;
  *minutes = (s / 60) % 60;
  *hours = (s / 60) / 60;
}

void lcl_time_set(void** elements, quint8 which, qint32 units)
{
  qint32 fields[kTimeFields];
  lcl_time_resolut(elements, units, &fields[0], &fields[1], &fields[2], &fields[3]);
  const quint32 first = firstField(which);
  // Linked writes run no handler, so storing the fields does not start timeFieldProc again.
  for (quint32 f = 0; f < kTimeFields; ++f)
    related(elements, kSetupMachineControl, 0, first + f, fields[f], kDirtyAllFlags);
}

void lcl_compset_inouttime(void** elements, qint32 which, qint32 packedTime)
{
  const qint32 frame = get_fsize(elements);
  if (which == 0) {
    const qint32 in = lcl_time_get(elements, 1);
    qint32 out = lcl_change_back_time_into_long(elements, packedTime);
    // The out time is at least one frame, which leaves room for an in time of 0.
    if (out < 1)
      out = frame;
    // The other time moves first, so a pair that was in order stays in order between the two
    // stores.
    if (out <= in)
      lcl_time_set(elements, 1, out - frame);
    lcl_time_set(elements, 0, out);
  } else {
    qint32 in = lcl_change_back_time_into_long(elements, packedTime);
    const qint32 out = lcl_time_get(elements, 0);
    // Leaves a frame for the out time before midnight: with a frame of 20 units, 51839980 becomes
    // 51839960 and the out time can be 51839980.
    if (in >= kUnitsPerDay - frame)
      in = kUnitsPerDay - 2 * frame;
    if (out <= in)
      lcl_time_set(elements, 0, in + frame);
    lcl_time_set(elements, 1, in);
  }
}

quint8 MachineInTimeProc(void** elements, ElementParams* params, quint32)
{
  return timeFieldProc(elements, params, 1);
}

quint8 MachineOutTimeProc(void** elements, ElementParams* params, quint32)
{
  return timeFieldProc(elements, params, 0);
}
