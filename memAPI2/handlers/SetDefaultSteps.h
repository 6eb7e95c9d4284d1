// The steps of the power-on defaults, in the order mem_SetDefault runs them.
#pragma once
#include "memAPI2/MemTypes.h"

void setDefault_Preference(CElement** elements);
void setDefault_InPortName(CElement** elements);
void setDefault_OutPortName(CElement** elements);
void setDefault_RemoteUDEF(CElement** elements);
void setDefault_RemoteUDEFBank(CElement** elements, quint32 bank);
void setDefault_PluginUDEF(CElement** elements);
void setDefault_PluginUDEFBank(CElement** elements, quint32 bank);  // nothing calls it
void setDefault_UndoTitle(CElement** elements);
void setDefault_SetupUserDefine(CElement** elements, quint32 bank);
void setDefault_StereoOut(CElement** elements);
void setDefault_SetupEncoderFunc(CElement** elements);
void setDefault_SetupRemote(CElement** elements);
void setDefault_CursorPosition(CElement** elements);
void setDefault_OpeLockPassword(CElement** elements);
void setDefault_SurrBusSetup(CElement** elements);
void setDefault_MidiPrgChng(CElement** elements);
void setDefault_MidiCntrlChng(CElement** elements);
// Loads the control-change assignments of one MIDI channel (0-15); nothing calls it.
void setDefault_MidiCntrlChngChannel(CElement** elements, quint32 midiChannel);
