// The server's openers of the editor windows: each asks the window manager for the window of its
// identifier; opening by identifier, by effect unit and the default windows of a new page.
#include "KernelLayer/serverdecl/BasicMemAPI.h"

#include "KernelLayer/serverdecl/EditorWindowOpening.h"
#include "KernelLayer/support/Utilities.h"
#include "appserver/TMarshallEvent.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/effects/FxTypeNumbers.h"

#include <QMutexLocker>

namespace {

// The single way from the helpers below to the window manager. A null request means that no
// channel is asked for, and unit -1 that no effect unit is named. Callers pass the address of a
// local variable as request, so it is good only until this call returns.
QWidget* openEditor(TMemAPIBasic& server, TMemAPIBasic::EEditorIdentifier identifier, int command,
                    int* request = nullptr, int unit = -1)
{
  return NS_EditorWindows::opening().openEditor(server, identifier, command, request, unit);
}

}  // namespace

QWidget* TMemAPIBasic::editor_SceneLibrary_helper(int command)
{
  return openEditor(*this, kEditorSceneLibrary, command);
}

QWidget* TMemAPIBasic::editor_ChannelLibrary_helper(int command)
{
  return openEditor(*this, kEditorChannelLibrary, command);
}

QWidget* TMemAPIBasic::editor_GateLibrary_helper(int command)
{
  return openEditor(*this, kEditorGateLibrary, command);
}

QWidget* TMemAPIBasic::editor_CompLibrary_helper(int command)
{
  return openEditor(*this, kEditorCompLibrary, command);
}

QWidget* TMemAPIBasic::editor_EqLibrary_helper(int command)
{
  return openEditor(*this, kEditorEqLibrary, command);
}

QWidget* TMemAPIBasic::editor_InPatchLibrary_helper(int command)
{
  return openEditor(*this, kEditorInPatchLibrary, command);
}

QWidget* TMemAPIBasic::editor_OutPatchLibrary_helper(int command)
{
  return openEditor(*this, kEditorOutPatchLibrary, command);
}

QWidget* TMemAPIBasic::editor_EffectLibrary_helper(int command)
{
  return openEditor(*this, kEditorEffectLibrary, command);
}

QWidget* TMemAPIBasic::editor_GEQLibrary_helper(int command)
{
  return openEditor(*this, kEditorGEQLibrary, command);
}

QWidget* TMemAPIBasic::editor_AutomixLibrary_helper(int command)
{
  return openEditor(*this, kEditorAutomixLibrary, command);
}

// The effect editors take a unit beside the command. A unit of -1 is handed on as it is; only
// activateEffectUnitEditor turns it into the selected unit first.
QWidget* TMemAPIBasic::editor_generic_helper(int command, int unit)
{
  return openEditor(*this, kEditorGeneric, command, nullptr, unit);
}

QWidget* TMemAPIBasic::editor_reel_vane_helper(int command, int unit)
{
  return openEditor(*this, kEditorReelvane, command, nullptr, unit);
}

QWidget* TMemAPIBasic::editor_veq_helper(int command, int unit)
{
  return openEditor(*this, kEditorVeq, command, nullptr, unit);
}

QWidget* TMemAPIBasic::editor_tolk60_helper(int command, int unit)
{
  return openEditor(*this, kEditorTolk60, command, nullptr, unit);
}

QWidget* TMemAPIBasic::editor_tolk60s_helper(int command, int unit)
{
  return openEditor(*this, kEditorTolk60s, command, nullptr, unit);
}

QWidget* TMemAPIBasic::editor_sscomp_helper(int command, int unit)
{
  return openEditor(*this, kEditorSSComp, command, nullptr, unit);
}

QWidget* TMemAPIBasic::editor_sscomps_helper(int command, int unit)
{
  return openEditor(*this, kEditorSSComps, command, nullptr, unit);
}

QWidget* TMemAPIBasic::editor_reverb_hall_helper(int command, int unit)
{
  return openEditor(*this, kEditorReverbHall, command, nullptr, unit);
}

QWidget* TMemAPIBasic::editor_reverb_room_helper(int command, int unit)
{
  return openEditor(*this, kEditorReverbRoom, command, nullptr, unit);
}

QWidget* TMemAPIBasic::editor_reverb_plate_helper(int command, int unit)
{
  return openEditor(*this, kEditorReverbPlate, command, nullptr, unit);
}

QWidget* TMemAPIBasic::editor_stereo_helper(int command)
{
  return openEditor(*this, kEditorStereo, command);
}

QWidget* TMemAPIBasic::editor_selectedChannel_helper(int command)
{
  return openEditor(*this, kEditorSelectedChannel, command);
}

QWidget* TMemAPIBasic::editor_surround_helper(int command)
{
  return openEditor(*this, kEditorSurround, command);
}

QWidget* TMemAPIBasic::editor_geq_helper(int command)
{
  return openEditor(*this, kEditorGEQ, command);
}

QWidget* TMemAPIBasic::editor_meterWindow_helper(int command)
{
  return openEditor(*this, kEditorMeterWindow, command);
}

// Opens the window for a given channel rather than by a command: the channel travels in request
// and the command stays -1. It goes through unchanged, so channel 4 is sent as 4, whereas
// editor_selectedChannel_additionalView sends a negative number.
QWidget* TMemAPIBasic::editor_selectedChannel_helper2(int channel)
{
  return openEditor(*this, kEditorSelectedChannel, -1, &channel);
}

void TMemAPIBasic::editor_selectedChannel_additionalView()
{
  // A further view is asked for by a negative request that still carries the channel. The added
  // one keeps channel 0 apart from a plain request for it: channel 0 becomes -1 and channel 5
  // becomes -6.
  int request = -(currentChannel() + 1);
  openEditor(*this, kEditorSelectedChannel, -1, &request);
}

// Unlike the other openers this one also keeps a time, so the timecode window has to be opened
// through here. Each call that yields a window sets the time anew; without a window the earlier
// time stands.
QWidget* TMemAPIBasic::editor_timecode_helper(int command)
{
  QWidget* window = openEditor(*this, kEditorTimecode, command);
  if (window) {
    // The counter's pace starts with the window.
    QMutexLocker lock(&m_lock);
    // Written under the lock because timecodeEditorTime reads it under the same one, possibly from
    // another thread.
    m_timecodeTime = QTime::currentTime();
  }
  return window;
}

QWidget* TMemAPIBasic::editor_mixer_helper(int command, int* id)
{
  return openEditor(*this, kEditorMixer, command, id);
}

// Yields no window whatever the command, so callers must be ready for null and the editor_patch
// slots open nothing.
QWidget* TMemAPIBasic::editor_patch_helper(int)
{
  return nullptr;
}

QWidget* TMemAPIBasic::editor_history_helper(int)
{
  return nullptr;
}

// Opens by identifier at a given frame, through openPlacedEditor instead of the openEditor path
// that the helpers share.
QWidget* TMemAPIBasic::open_any_editor(EEditorIdentifier identifier, const QRect* frame, int unit)
{
  return NS_EditorWindows::opening().openPlacedEditor(*this, identifier, frame, unit);
}

// Opens the editor that fits the effect type loaded in a unit. A negative unit stands for the
// selected one. With addOnOnly set, a type that has no case of its own below opens nothing instead
// of the generic editor.
void TMemAPIBasic::activateEffectUnitEditor(bool addOnOnly, int unit)
{
  // Windows are opened on the GUI thread only. Another thread posts the call with the flag as 1 or
  // 0 and the unit as it came, so a unit of -1 is resolved when the event is delivered, not when
  // it was posted.
  if (!NS_Utilities::mainThreadRunning()) {
    if (!closingDown())
      postToGuiThread(
          new TMarshallEvent(this, &TMemAPIBasic::activateEffectUnitEditor_bridge, addOnOnly ? 1 : 0, unit, 0));
    return;
  }
  // Asked again on this thread, since the server may have begun to close between the posting and
  // the delivery.
  if (closingDown())
    return;
  // Held until the window has been opened, so the selected unit and its type are read as one state
  // and the editor chosen from them is opened before another holder of the lock can change them.
  QMutexLocker lock(&m_lock);
  if (unit < 0)
    unit = selectedEffectUnit();
  // Comes after the selected unit is put in, so that the selection is checked as well as a unit
  // given by the caller, and the type is read and the window opened for the same number.
  unit = validateEffectUnitId(unit);
  // Only the low byte takes part in the choice: a stored value of 0x0105 is compared as 0x05.
  switch (getIndParam(Elem::kEffect, Param::kEffect::kEffectType, unit) & 0xFF) {
  case FxType::kZolanHall:
    editor_reverb_hall_helper(-1, unit);
    break;
  case FxType::kZolanRoom:
    editor_reverb_room_helper(-1, unit);
    break;
  case FxType::kZolanPlate:
    editor_reverb_plate_helper(-1, unit);
    break;
  default:
    // This is where the flag counts: a caller that asked for add-on editors only gets no window
    // here, and nothing tells it so.
    if (!addOnOnly)
      editor_generic_helper(-1, unit);
    break;
  }
}

// Turns the posted numbers back into the arguments of the call. The last number is not used; the
// event carries 0 there.
void TMemAPIBasic::activateEffectUnitEditor_bridge(QObject* target, int addOnOnly, int unit, int)
{
  if (auto* server = qobject_cast<TMemAPIBasic*>(target))
    server->activateEffectUnitEditor(addOnOnly != 0, unit);
}

// Passes false for the flag, so a unit whose type has no editor of its own still opens the generic
// one.
void TMemAPIBasic::editor_open_any_unit(TMemAPIBasic& server, int unit)
{
  server.activateEffectUnitEditor(false, unit);
}

// Opens the generic effect editor first and then, for three reverb types, the editor of that type
// as well. The result is the generic window even when a second one was opened after it.
QWidget* TMemAPIBasic::editor_defaultWindow()
{
  QWidget* effectEditor = editor_generic_helper(-1, -1);
  // The type is read from unit 0, while the windows are opened with unit -1, that is with no unit
  // named.
  switch (getIndParam(Elem::kEffect, Param::kEffect::kEffectType, 0)) {
  case FxType::kZolanHall:
    editor_reverb_hall_helper(-1, -1);
    break;
  case FxType::kZolanRoom:
    editor_reverb_room_helper(-1, -1);
    break;
  case FxType::kZolanPlate:
    editor_reverb_plate_helper(-1, -1);
    break;
  default:
    break;
  }
  return effectEditor;
}

// Returns a copy made under the lock, so the caller can work with it after the lock is released.
QTime TMemAPIBasic::timecodeEditorTime() const
{
  QMutexLocker lock(&m_lock);
  return m_timecodeTime;
}

// The slots: the form with an int takes the command of a window-control parameter; the form
// without argument opens (or raises) the window.
void TMemAPIBasic::editor_SceneLibrary(int command)
{
  // The slots return nothing, so the window is dropped here; code that needs it calls the helper.
  editor_SceneLibrary_helper(command);
}
void TMemAPIBasic::editor_SceneLibrary()
{
  editor_SceneLibrary_helper(-1);
}
void TMemAPIBasic::editor_ChannelLibrary()
{
  editor_ChannelLibrary_helper(-1);
}
void TMemAPIBasic::editor_GateLibrary()
{
  editor_GateLibrary_helper(-1);
}
void TMemAPIBasic::editor_CompLibrary()
{
  editor_CompLibrary_helper(-1);
}
void TMemAPIBasic::editor_EqLibrary()
{
  editor_EqLibrary_helper(-1);
}
void TMemAPIBasic::editor_InPatchLibrary()
{
  editor_InPatchLibrary_helper(-1);
}
void TMemAPIBasic::editor_OutPatchLibrary()
{
  editor_OutPatchLibrary_helper(-1);
}
void TMemAPIBasic::editor_EffectLibrary()
{
  editor_EffectLibrary_helper(-1);
}
void TMemAPIBasic::editor_GEQLibrary()
{
  editor_GEQLibrary_helper(-1);
}
void TMemAPIBasic::editor_AutomixLibrary()
{
  editor_AutomixLibrary_helper(-1);
}
// The number is a command and not an effect unit: the unit stays -1. To open the editor of a
// certain unit, use activateEffectUnitEditor.
void TMemAPIBasic::editor_generic(int command)
{
  editor_generic_helper(command, -1);
}
void TMemAPIBasic::editor_generic()
{
  editor_generic_helper(-1, -1);
}
void TMemAPIBasic::editor_reel_vane()
{
  editor_reel_vane_helper(-1, -1);
}
void TMemAPIBasic::editor_veq()
{
  editor_veq_helper(-1, -1);
}
void TMemAPIBasic::editor_tolk60()
{
  editor_tolk60_helper(-1, -1);
}
void TMemAPIBasic::editor_tolk60s()
{
  editor_tolk60s_helper(-1, -1);
}
void TMemAPIBasic::editor_sscomp()
{
  editor_sscomp_helper(-1, -1);
}
void TMemAPIBasic::editor_sscomps()
{
  editor_sscomps_helper(-1, -1);
}
void TMemAPIBasic::editor_reverb_hall()
{
  editor_reverb_hall_helper(-1, -1);
}
void TMemAPIBasic::editor_reverb_room()
{
  editor_reverb_room_helper(-1, -1);
}
void TMemAPIBasic::editor_reverb_plate()
{
  editor_reverb_plate_helper(-1, -1);
}
void TMemAPIBasic::editor_stereo(int command)
{
  editor_stereo_helper(command);
}
void TMemAPIBasic::editor_stereo()
{
  editor_stereo_helper(-1);
}
void TMemAPIBasic::editor_selectedChannel(int command)
{
  editor_selectedChannel_helper(command);
}
void TMemAPIBasic::editor_selectedChannel()
{
  editor_selectedChannel_helper(-1);
}
void TMemAPIBasic::editor_surround(int command)
{
  editor_surround_helper(command);
}
void TMemAPIBasic::editor_surround()
{
  editor_surround_helper(-1);
}
void TMemAPIBasic::editor_timecode(int command)
{
  // Goes through the helper and not straight to openEditor, as the helper also sets the time the
  // counter starts from.
  editor_timecode_helper(command);
}
void TMemAPIBasic::editor_timecode()
{
  editor_timecode_helper(-1);
}
void TMemAPIBasic::editor_geq(int command)
{
  editor_geq_helper(command);
}
void TMemAPIBasic::editor_geq()
{
  editor_geq_helper(-1);
}
void TMemAPIBasic::editor_meterWindow(int command)
{
  editor_meterWindow_helper(command);
}
void TMemAPIBasic::editor_meterWindow()
{
  editor_meterWindow_helper(-1);
}
void TMemAPIBasic::editor_patch(int command)
{
  editor_patch_helper(command);
}
void TMemAPIBasic::editor_patch()
{
  editor_patch_helper(-1);
}
void TMemAPIBasic::editor_history()
{
  editor_history_helper(-1);
}
// The slot names count from 1 and the units from 0, so this one opens unit 0 and editor_open_unit8
// opens unit 7. The type is looked up at each call, so the same slot can open a different editor
// once the unit's effect has changed.
void TMemAPIBasic::editor_open_unit1()
{
  editor_open_any_unit(*this, 0);
}
void TMemAPIBasic::editor_open_unit2()
{
  editor_open_any_unit(*this, 1);
}
void TMemAPIBasic::editor_open_unit3()
{
  editor_open_any_unit(*this, 2);
}
void TMemAPIBasic::editor_open_unit4()
{
  editor_open_any_unit(*this, 3);
}
void TMemAPIBasic::editor_open_unit5()
{
  editor_open_any_unit(*this, 4);
}
void TMemAPIBasic::editor_open_unit6()
{
  editor_open_any_unit(*this, 5);
}
void TMemAPIBasic::editor_open_unit7()
{
  editor_open_any_unit(*this, 6);
}
void TMemAPIBasic::editor_open_unit8()
{
  editor_open_any_unit(*this, 7);
}

void TMemAPIBasic::editor_mixer(int command)
{
  // Null leaves the channel request out; only editor_mixer_additionalView passes one.
  editor_mixer_helper(command, nullptr);
}

void TMemAPIBasic::editor_mixer()
{
  editor_mixer_helper(-1, nullptr);
}

void TMemAPIBasic::editor_mixer_additionalView()
{
  // Same coding as in editor_selectedChannel_additionalView: channel 11 is sent as -12. The
  // variable lives until the helper returns, which is as long as its address may be used.
  int request = -(currentChannel() + 1);
  editor_mixer_helper(-1, &request);
}
