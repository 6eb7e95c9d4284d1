// Power-on values that differ per channel: {element, parameter, channel, value}.

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/handlers/PowerOnDefaultTables.h"

using namespace Elem;

namespace {

// kStereoOutIndex
const ChannelValueDefault kStereoOutRows[] = {{kStereoOut, 0, 0, 9}, {kStereoOut, 0, 1, 10}};

// kEncoderFunc
// clang-format off
const ChannelValueDefault kEncoderFuncRows[] = {
    {kSetupEncoderFunc, 0, 0, 2}, {kSetupEncoderFunc, 0, 1, 5}, {kSetupEncoderFunc, 0, 2, 40}, {kSetupEncoderFunc, 0, 3, 41},
};

// kSetupRemoteTarget
const ChannelValueDefault kRemoteTargetRows[] = {
    {kSetupRemote, 0, 0, 2}, {kSetupRemote, 0, 1, 1}, {kSetupRemote, 0, 2, 1}, {kSetupRemote, 0, 3, 1},
};

// kSurr31BusAssign, kSurr51BusAssign, kSurr61BusAssign, channel c := bus c
const ChannelValueDefault kSurrBusAssignRows[] = {
    {kSetupSurrBusAssign, 0, 0, 0}, {kSetupSurrBusAssign, 0, 1, 1}, {kSetupSurrBusAssign, 0, 2, 2}, {kSetupSurrBusAssign, 0, 3, 3},
    {kSetupSurrBusAssign, 1, 0, 0}, {kSetupSurrBusAssign, 1, 1, 1}, {kSetupSurrBusAssign, 1, 2, 2}, {kSetupSurrBusAssign, 1, 3, 3},
    {kSetupSurrBusAssign, 1, 4, 4}, {kSetupSurrBusAssign, 1, 5, 5},
    {kSetupSurrBusAssign, 2, 0, 0}, {kSetupSurrBusAssign, 2, 1, 1}, {kSetupSurrBusAssign, 2, 2, 2}, {kSetupSurrBusAssign, 2, 3, 3},
    {kSetupSurrBusAssign, 2, 4, 4}, {kSetupSurrBusAssign, 2, 5, 5},
    {kSetupSurrBusAssign, 2, 6, 6},
};
// clang-format on

template <int N>
constexpr ChannelValueDefaults rowsOf(const ChannelValueDefault (&rows)[N])
{
  // N is deduced from the array, so the count follows when a row is added or removed. Only a
  // pointer to the rows is kept, which works because the tables above live for the whole program.
  return {quint32(N), rows};
}

}  // namespace

// The extern gives this const object external linkage, which a namespace-scope const otherwise
// lacks unless declared so earlier.
extern const ChannelValueDefaults StereoOutDefaults = rowsOf(kStereoOutRows);
// Four rows, all for parameter 0, one for each of channels 0 to 3.
extern const ChannelValueDefaults SetupEncoderFuncDefaults = rowsOf(kEncoderFuncRows);
extern const ChannelValueDefaults SetupRemoteDefaults = rowsOf(kRemoteTargetRows);
// Holds 17 rows: four for parameter 0, six for parameter 1 and seven for parameter 2. Within each
// parameter the buses are all different, so no two channels start on the same bus.
extern const ChannelValueDefaults SurrBusSetupDefaults = rowsOf(kSurrBusAssignRows);
