/*
 * Maps a zero-based dynamics type to a one-based preset entry, with one shared range check for
 * both libraries.
 */
#include "KernelLayer/values/DynamicsPresets.h"

#include "platform/diagnostics/SystemAssert.h"

namespace {

constexpr long kGateTypes = 2;
constexpr long kCompTypes = 4;

// Types 0 .. count-1 stand for the presets 1 .. count.
int presetOfType(long type, long count)
{
  // The check's result also steers the code, so a bad type never reaches the addition.
  if (!SYS_ASSERT(type >= 0 && type < count, "0"))
    return 1;
  return int(type) + 1;
}

}  // namespace

int getGatePresetLibFromType(long type)
{
  return presetOfType(type, kGateTypes);
}

int getCompPresetLibFromType(long type)
{
  return presetOfType(type, kCompTypes);
}
