// The openers of the console mixer window and the search for a mixer's channel group.
#include "BasicMemAPI.h"

#include "MainMixerLayerWindow.h"
#include "WindowRegistry.h"

namespace {

const char* const kMixerGroupName = "ChGroup Unique Name";

}  // namespace

QWidget* TMemAPIBasic::editor_mixer_helper(int command, int* id)
{
  const QString address = QStringLiteral("00kMorraWindow/kMorraWinLayer");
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
  int request = -(currentChannel() + 1);
  editor_mixer_helper(-1, &request);
}

ChannelGroup* TMemAPIBasic::findChannelGroup(QObject* o)
{
  if (!o)
    return nullptr;
  if (auto* group = o->findChild<ChannelGroup*>(QString::fromLatin1(kMixerGroupName)))
    return group;
  for (QObject* p = o; p; p = p->parent())
    if (auto* group = qobject_cast<ChannelGroup*>(p))
      return group;
  return nullptr;
}
