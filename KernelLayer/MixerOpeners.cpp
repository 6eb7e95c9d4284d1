// The openers of the console mixer window.
#include "KernelLayer/BasicMemAPI.h"

#include "forms/MainMixerLayerWindow.h"
#include "KernelLayer/WindowRegistry.h"

QWidget* TMemAPIBasic::editor_mixer_helper(int command, int* id)
{
  const QString address = QStringLiteral("00kMorraWindow/kMorraWinLayer");
  // The SLOT text is matched by name at run time, so it must follow any change to
  // editor_mixer(int).
  return handleGenericMorraActions<MainMixerLayerWindow, int>(id, kEditorMixer, command, this, nullptr, &address,
                                                              SLOT(editor_mixer(int)), false);
}

void TMemAPIBasic::editor_mixer(int command)
{
  editor_mixer_helper(command, nullptr);
}

void TMemAPIBasic::editor_mixer()
{
  editor_mixer_helper(-1, nullptr);
}

void TMemAPIBasic::editor_mixer_additionalView()
{
  // Adding 1 before negating keeps channel 0 distinct from a plain 0: channel 0 gives -1, channel
  // 4 gives -5.
  int request = -(currentChannel() + 1);
  editor_mixer_helper(-1, &request);
}

