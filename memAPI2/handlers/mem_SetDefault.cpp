/*
 * Runs a fixed sequence of default-setting steps over the shared element array, then clears the
 * scene's edit flag directly. The flag comes last, so a mark set by an earlier step would not
 * survive.
 */
#include "memAPI2/handlers/mem_SetDefault.h"

#include "memAPI2/CElement.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/handlers/HandlerElements.h"
#include "memAPI2/handlers/SetDefaultSteps.h"
#include "memAPI2/handlers/setDefault_RemoteTarget.h"

namespace {

constexpr quint32 kUserDefineBanks = 8;

}  // namespace

void mem_SetDefault(CElement** elements)
{
  // Steps such as setDefault_RemoteTarget reach the root through elements[0], so nothing runs
  // without it.
  if (!elements || !elements[0])
    return;
  setDefault_Preference(elements);
  setDefault_InPortName(elements);
  setDefault_OutPortName(elements);
  setDefault_RemoteUDEF(elements);
  setDefault_PluginUDEF(elements);
  setDefault_UndoTitle(elements);
  for (quint32 bank = 0; bank < kUserDefineBanks; ++bank)
    setDefault_SetupUserDefine(elements, bank);
  setDefault_StereoOut(elements);
  setDefault_SetupEncoderFunc(elements);
  setDefault_SetupRemote(elements);
  setDefault_CursorPosition(elements);
  setDefault_RemoteTarget(elements);
  setDefault_OpeLockPassword(elements);
  setDefault_SurrBusSetup(elements);
  setDefault_MidiPrgChng(elements);
  setDefault_MidiCntrlChng(elements);

  // The scene counts as unedited after a reset; stored raw, without a handler or dirty mark.
  CElement* scene = elements[MemElem::kBackupMemoryScene];
  // The raw store is made only when channel 0 and the flag's index exist in the element; otherwise
  // it is skipped.
  if (scene && scene->GetNumChannels() > 0 && scene->GetNumParams() > Param::kBackupMemoryScene::kMemSceneEditFlag)
    scene->SetIndParamCore(0, Param::kBackupMemoryScene::kMemSceneEditFlag, 0);
}
