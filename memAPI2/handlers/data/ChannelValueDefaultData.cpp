// Power-on values that differ per channel: {element, parameter, channel, value}.

#include "memAPI2/handlers/PowerOnDefaultTables.h"

namespace {

// kStereoOut / kStereoOutIndex
const ChannelValueDefault kStereoOut[] = {{117, 0, 0, 9}, {117, 0, 1, 10}};

// kSetupEncoderFunc / kEncoderFunc
const ChannelValueDefault kEncoderFunc[] = {{131, 0, 0, 2}, {131, 0, 1, 5}, {131, 0, 2, 40}, {131, 0, 3, 41}};

// kSetupRemote / kSetupRemoteTarget
const ChannelValueDefault kRemoteTarget[] = {{150, 0, 0, 2}, {150, 0, 1, 1}, {150, 0, 2, 1}, {150, 0, 3, 1}};

// kSetupSurrBusAssign: kSurr31BusAssign, kSurr51BusAssign, kSurr61BusAssign, channel c := bus c
const ChannelValueDefault kSurrBusAssign[] = {
    {219, 0, 0, 0}, {219, 0, 1, 1}, {219, 0, 2, 2}, {219, 0, 3, 3},
    {219, 1, 0, 0}, {219, 1, 1, 1}, {219, 1, 2, 2}, {219, 1, 3, 3}, {219, 1, 4, 4}, {219, 1, 5, 5},
    {219, 2, 0, 0}, {219, 2, 1, 1}, {219, 2, 2, 2}, {219, 2, 3, 3}, {219, 2, 4, 4}, {219, 2, 5, 5},
    {219, 2, 6, 6},
};

template <int N>
constexpr ChannelValueDefaults rowsOf(const ChannelValueDefault (&rows)[N])
{
    return {quint32(N), rows};
}

} // namespace

extern const ChannelValueDefaults StereoOutDefaults = rowsOf(kStereoOut);
extern const ChannelValueDefaults SetupEncoderFuncDefaults = rowsOf(kEncoderFunc);
extern const ChannelValueDefaults SetupRemoteDefaults = rowsOf(kRemoteTarget);
extern const ChannelValueDefaults SurrBusSetupDefaults = rowsOf(kSurrBusAssign);
