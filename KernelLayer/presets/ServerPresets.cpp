// Small presets of the server: the console's default input and output patches, a one-entry
// selective synchronisation carried to the GUI thread, and the remote channel numbers.
#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/sync/BulkMessages.h"
#include "KernelLayer/values/ServerValues.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMutexLocker>

namespace {

// Elements of the console's patches.
using Elem::kChannelInput;
using Elem::kDigital2trOut;
using Elem::kOmniOutput;
using Elem::kSlotOutput;
// Channels 0-31 take inputs 1-32, channels 32-39 inputs 41-48.
constexpr int kPatchedChannels = ConsoleChannel::kInputCount;
constexpr int kFirstBlock = 32;
constexpr int kSecondBlockInput = 41;
constexpr int kSlotOutputs = int(Param::kSlotOutput::kCount);
constexpr int kSlotsPerCard = 8;
constexpr int kOmniOutputs = 4;
constexpr int kOmniFirstPatch = 9;
constexpr int kDigital2trOutputs = 2;
constexpr int kDigital2trFirstPatch = 29;
// Remote channels follow the inputs, buses, AUX sends, matrices and stereo outputs.
constexpr int kFirstRemoteChannel = ConsoleChannel::kFirstRemote;
constexpr int kRemoteChannels = ConsoleChannel::kRemoteCount;

}  // namespace

void TMemAPI::inPatchAutoSetup()
{
  QMutexLocker lock(&m_lock);
  for (int ch = 0; ch < kPatchedChannels; ++ch) {
    const long input = ch < kFirstBlock ? ch + 1 : kSecondBlockInput + (ch - kFirstBlock);
    setIndParamAndDirty(kChannelInput, Param::kChannelInput::kChannelIn, ch, input, dirtyAllFlags());
  }
}

void TMemAPI::outPatchAutoSetup()
{
  QMutexLocker lock(&m_lock);
  for (int p = 0; p < kSlotOutputs; ++p)
    setIndParamAndDirty(kSlotOutput, Param::kSlotOutput::kSlotOut1 + quint32(p), 0, p % kSlotsPerCard + 1,
                        dirtyAllFlags());
  for (int ch = 0; ch < kOmniOutputs; ++ch)
    setIndParamAndDirty(kOmniOutput, Param::kOmniOutput::kOmniOut, ch, ch + kOmniFirstPatch, dirtyAllFlags());
  for (int ch = 0; ch < kDigital2trOutputs; ++ch)
    setIndParamAndDirty(kDigital2trOut, Param::kDigital2trOut::kDigital2trOutIndex, ch, ch + kDigital2trFirstPatch,
                        dirtyAllFlags());
}

int TMemAPIBasic::translateRemoteCh(int remoteChannel) const
{
  if (!SYS_ASSERT(remoteChannel >= kFirstRemoteChannel,
                  "remoteCh >= kNumInput + kNumBus + kNumAUX + kNumMatrix + kNumStereo"))
    return 0;
  return (remoteChannel - kFirstRemoteChannel) % kRemoteChannels;
}

void TMemAPIBasic::automixLibSync_bridge(QObject* object, int libKind, int libNo, int send)
{
  auto* server = qobject_cast<TMemAPIBasic*>(object);
  if (!server)
    return;
  const unsigned char letter = NS_Bulk::categoryLetterOfKind(libKind);
  if (!SYS_ASSERT(letter != 0, "desc"))
    return;
  auto* selection = new LibrarySelection;
  (*selection)[QChar(letter)][libNo] = true;
  // A failure is said to the user by the synchronisation; the device's state is no mistake of ours.
  server->selectiveSync(send != 0, selection);
  TMemAPI::ForceRecursiveUpdate(static_cast<TMemAPI&>(*server), nullptr);
}
