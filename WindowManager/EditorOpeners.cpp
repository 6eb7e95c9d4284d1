// The openers of the editor windows: one helper per kind of window that asks the window registry for
// the window's class, identifier, unit or channel request, window-control parameter and slot; the
// server's openers reach them by identifier.
#include "WindowManager/EditorWindowManager.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"

#include "KernelLayer/support/Utilities.h"
#include "WindowManager/WindowRegistry.h"

#include "forms/HelperWindows.h"
#include "forms/TimeDisplay.h"

#include <QMdiSubWindow>

namespace {

using EId = TMemAPIBasic::EEditorIdentifier;

// The window-control parameters the openers bind.
QString controlAddress(const char* valueName)
{
  // The value name kMorraWinGEQ gives 00kMorraWindow/kMorraWinGEQ, so callers pass the bare name
  // without the prefix.
  return QStringLiteral("00kMorraWindow/") + QLatin1String(valueName);
}

// A main window of the class, without request.
template <class T>
T* openMain(TMemAPIBasic* server, EId identifier, int command, const char* control, const char* slot)
{
  // With a null control, address and slot are both passed as null, even if a slot was given. The
  // address is a local whose pointer is handed on, so it must live until the call returns.
  const QString address = control ? controlAddress(control) : QString();
  return handleGenericMorraActions<T, int>(nullptr, identifier, command, server, nullptr, control ? &address : nullptr,
                                           control ? slot : nullptr, false);
}

// The window of an effect unit (a negative unit: the selected one), always an extra window.
template <class T>
T* openUnit(TMemAPIBasic* server, EId identifier, int command, int unit)
{
  if (unit < 0)
    unit = server->selectedEffectUnit();
  // Unit requests are negative: unit 0 becomes -1 and unit 3 becomes -4. The added 1 keeps unit 0
  // apart from request 0, which editor_generic_helper() uses for the main window.
  int request = -(TServerValues::validateEffectUnitId(unit) + 1);
  return handleGenericMorraActions<T, int>(&request, identifier, command, server, nullptr, nullptr, nullptr, false);
}

// Calls effectChanged() on the window the registry returned and hands it on as a plain QWidget.
// Null passes through, so callers can wrap openUnit() directly.
template <class T>
QWidget* afterEffectChange(T* window)
{
  if (window)
    window->effectChanged();
  return window;
}

// The one library opener with a control parameter; the others pass null for address and slot. SLOT
// makes a string of the signature, so renaming the slot still compiles here and must be followed
// by hand.
QWidget* editor_SceneLibrary_helper(TMemAPIBasic* server, int command)
{
  return openMain<LibraryHelper>(server, TMemAPIBasic::kEditorSceneLibrary, command, "kMorraWinLibrary",
                                 SLOT(editor_SceneLibrary(int)));
}

// Shares the LibraryHelper class with the other library openers, so the identifier is what tells
// the registry which library is meant.
QWidget* editor_ChannelLibrary_helper(TMemAPIBasic* server, int command)
{
  return openMain<LibraryHelper>(server, TMemAPIBasic::kEditorChannelLibrary, command, nullptr, nullptr);
}

QWidget* editor_GateLibrary_helper(TMemAPIBasic* server, int command)
{
  return openMain<LibraryHelper>(server, TMemAPIBasic::kEditorGateLibrary, command, nullptr, nullptr);
}

QWidget* editor_CompLibrary_helper(TMemAPIBasic* server, int command)
{
  return openMain<LibraryHelper>(server, TMemAPIBasic::kEditorCompLibrary, command, nullptr, nullptr);
}

QWidget* editor_EqLibrary_helper(TMemAPIBasic* server, int command)
{
  return openMain<LibraryHelper>(server, TMemAPIBasic::kEditorEqLibrary, command, nullptr, nullptr);
}

QWidget* editor_InPatchLibrary_helper(TMemAPIBasic* server, int command)
{
  return openMain<LibraryHelper>(server, TMemAPIBasic::kEditorInPatchLibrary, command, nullptr, nullptr);
}

QWidget* editor_OutPatchLibrary_helper(TMemAPIBasic* server, int command)
{
  return openMain<LibraryHelper>(server, TMemAPIBasic::kEditorOutPatchLibrary, command, nullptr, nullptr);
}

QWidget* editor_EffectLibrary_helper(TMemAPIBasic* server, int command)
{
  LibraryHelper* window =
      openMain<LibraryHelper>(server, TMemAPIBasic::kEditorEffectLibrary, command, nullptr, nullptr);
  // The tab is set after each call that yields a window, not just the first, so a window already
  // open on another tab is put back to tab 0.
  if (window)
    window->changeTab(0);
  return window;
}

QWidget* editor_GEQLibrary_helper(TMemAPIBasic* server, int command)
{
  return openMain<LibraryHelper>(server, TMemAPIBasic::kEditorGEQLibrary, command, nullptr, nullptr);
}

QWidget* editor_AutomixLibrary_helper(TMemAPIBasic* server, int command)
{
  return openMain<LibraryHelper>(server, TMemAPIBasic::kEditorAutomixLibrary, command, nullptr, nullptr);
}

// The unit parameter has no name because it is not used: openEditor() passes it, but the request
// depends on the command alone.
QWidget* editor_generic_helper(TMemAPIBasic* server, int command, int)
{
  // Every path that names a unit reaches the effect editor's main window.
  int mainWindow = 0;
  const QString address = controlAddress("kMorraWinEffect");
  // Command -1 sends a pointer to request 0, the main window; other commands send no request at
  // all.
  return handleGenericMorraActions<genericEditor, int>(command == -1 ? &mainWindow : nullptr,
                                                       TMemAPIBasic::kEditorGeneric, command, server, nullptr, &address,
                                                       SLOT(editor_generic(int)), false);
}

// Opens by unit like the other effect editors, but sets the tape path first and only then shows
// the window and calls effectChanged(), so the prefix is in place before either. An empty plugin
// path leaves the window's prefix as it is.
QWidget* editor_reel_vane_helper(TMemAPIBasic* server, int command, int unit)
{
  Reelvane* window = openUnit<Reelvane>(server, TMemAPIBasic::kEditorReelvane, command, unit);
  if (!window)
    return nullptr;
  const QString path = server->pluginPath();
  if (!path.isEmpty())
    window->setTapePathPrefix(path);
  window->show();
  window->effectChanged();
  return window;
}

QWidget* editor_veq_helper(TMemAPIBasic* server, int command, int unit)
{
  return afterEffectChange(openUnit<VeqHelper>(server, TMemAPIBasic::kEditorVeq, command, unit));
}

QWidget* editor_tolk60_helper(TMemAPIBasic* server, int command, int unit)
{
  return afterEffectChange(openUnit<Tolk60>(server, TMemAPIBasic::kEditorTolk60, command, unit));
}

QWidget* editor_tolk60s_helper(TMemAPIBasic* server, int command, int unit)
{
  return afterEffectChange(openUnit<Tolk60s>(server, TMemAPIBasic::kEditorTolk60s, command, unit));
}

QWidget* editor_sscomp_helper(TMemAPIBasic* server, int command, int unit)
{
  return afterEffectChange(openUnit<SSComp>(server, TMemAPIBasic::kEditorSSComp, command, unit));
}

// The single variant pairs the class SSCompSingle with kEditorSSComps; the final s is all that
// separates this identifier from the one above.
QWidget* editor_sscomps_helper(TMemAPIBasic* server, int command, int unit)
{
  return afterEffectChange(openUnit<SSCompSingle>(server, TMemAPIBasic::kEditorSSComps, command, unit));
}

// effectChanged() runs before the opening zoom, so the window has been told about its effect by
// then. The room and plate openers keep the same order, each with its own class's zoom method.
QWidget* editor_reverb_hall_helper(TMemAPIBasic* server, int command, int unit)
{
  ReverbHallHelper* window = openUnit<ReverbHallHelper>(server, TMemAPIBasic::kEditorReverbHall, command, unit);
  if (window) {
    window->effectChanged();
    window->HallOpeningAutoZoom();
  }
  return window;
}

QWidget* editor_reverb_room_helper(TMemAPIBasic* server, int command, int unit)
{
  ReverbRoomHelper* window = openUnit<ReverbRoomHelper>(server, TMemAPIBasic::kEditorReverbRoom, command, unit);
  if (window) {
    window->effectChanged();
    window->RoomOpeningAutoZoom();
  }
  return window;
}

QWidget* editor_reverb_plate_helper(TMemAPIBasic* server, int command, int unit)
{
  ReverbPlateHelper* window = openUnit<ReverbPlateHelper>(server, TMemAPIBasic::kEditorReverbPlate, command, unit);
  if (window) {
    window->effectChanged();
    window->PlateOpeningAutoZoom();
  }
  return window;
}

QWidget* editor_stereo_helper(TMemAPIBasic* server, int command)
{
  return openMain<StereoTool>(server, TMemAPIBasic::kEditorStereo, command, "kMorraWinMasterSection",
                              SLOT(editor_stereo(int)));
}

// Serves openings without a request and sends the caller's command, unlike the other two openers
// for this identifier, which fix it at -1.
QWidget* editor_selectedChannel_helper(TMemAPIBasic* server, int command)
{
  return openMain<SelectedChannel>(server, TMemAPIBasic::kEditorSelectedChannel, command, "kMorraWinSelCh",
                                   SLOT(editor_selectedChannel(int)));
}

// The channel is a by-value copy whose address serves as the request, so it lives until the call
// returns. A channel of 5 asks for channel 5 in the window bound to kMorraWinSelCh.
QWidget* editor_selectedChannel_helper2(TMemAPIBasic* server, int channel)
{
  const QString address = controlAddress("kMorraWinSelCh");
  return handleGenericMorraActions<SelectedChannel, int>(&channel, TMemAPIBasic::kEditorSelectedChannel, -1, server,
                                                         nullptr, &address, SLOT(editor_selectedChannel(int)), false);
}

// An extra window is not tied to the control parameter, so address and slot stay null. The request
// is the caller's own pointer, passed on unchanged.
QWidget* editor_selectedChannel_additionalView(TMemAPIBasic* server, int* request)
{
  return handleGenericMorraActions<SelectedChannel, int>(request, TMemAPIBasic::kEditorSelectedChannel, -1, server,
                                                         nullptr, nullptr, nullptr, false);
}

QWidget* editor_surround_helper(TMemAPIBasic* server, int command)
{
  return openMain<SurroundEditor>(server, TMemAPIBasic::kEditorSurround, command, "kMorraWinSurround",
                                  SLOT(editor_surround(int)));
}

QWidget* editor_timecode_helper(TMemAPIBasic* server, int command)
{
  TimeDisplay* window = openMain<TimeDisplay>(server, TMemAPIBasic::kEditorTimecode, command, "kMorraWinTime",
                                              SLOT(editor_timecode(int)));
  if (!window)
    return nullptr;
  // The counter stays above the other editor windows.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
    if (!(frame->windowFlags() & Qt::WindowStaysOnTopHint)) {
      // Changing window flags can hide a widget in Qt, so its visibility is read first and
      // restored afterwards; a frame that was hidden stays hidden. The test above skips all this
      // once the flag is set.
      const bool shown = frame->isVisible();
      frame->setWindowFlag(Qt::WindowStaysOnTopHint, true);
      if (shown)
        frame->show();
    }
  return window;
}

QWidget* editor_geq_helper(TMemAPIBasic* server, int command)
{
  return openMain<GEQCurve>(server, TMemAPIBasic::kEditorGEQ, command, "kMorraWinGEQ", SLOT(editor_geq(int)));
}

QWidget* editor_meterWindow_helper(TMemAPIBasic* server, int command)
{
  return openMain<MeterWindowHelper>(server, TMemAPIBasic::kEditorMeterWindow, command, "kMorraWinMeter",
                                     SLOT(editor_meterWindow(int)));
}

// The id pointer goes through as the caller gave it, null included, together with the command;
// openMain() does not fit here because it sends no request.
QWidget* editor_mixer_helper(TMemAPIBasic* server, int command, int* id)
{
  const QString address = QStringLiteral("00kMorraWindow/kMorraWinLayer");
  return handleGenericMorraActions<MainMixerLayerWindow, int>(id, TMemAPIBasic::kEditorMixer, command, server, nullptr,
                                                              &address, SLOT(editor_mixer(int)), false);
}

}  // namespace

// Sends each identifier to its opener. Only the mixer and the selected channel use request, and
// only the effect unit editors use unit. The result can be null, also for a known identifier when
// its opener gets no window, so callers must test it.
QWidget* TEditorWindowManager::openEditor(TMemAPIBasic& server, int identifier, int command, int* request, int unit)
{
  TMemAPIBasic* s = &server;
  switch (identifier) {
  case TMemAPIBasic::kEditorSceneLibrary:
    return editor_SceneLibrary_helper(s, command);
  case TMemAPIBasic::kEditorChannelLibrary:
    return editor_ChannelLibrary_helper(s, command);
  case TMemAPIBasic::kEditorGateLibrary:
    return editor_GateLibrary_helper(s, command);
  case TMemAPIBasic::kEditorCompLibrary:
    return editor_CompLibrary_helper(s, command);
  case TMemAPIBasic::kEditorEqLibrary:
    return editor_EqLibrary_helper(s, command);
  case TMemAPIBasic::kEditorInPatchLibrary:
    return editor_InPatchLibrary_helper(s, command);
  case TMemAPIBasic::kEditorOutPatchLibrary:
    return editor_OutPatchLibrary_helper(s, command);
  case TMemAPIBasic::kEditorEffectLibrary:
    return editor_EffectLibrary_helper(s, command);
  case TMemAPIBasic::kEditorGEQLibrary:
    return editor_GEQLibrary_helper(s, command);
  case TMemAPIBasic::kEditorAutomixLibrary:
    return editor_AutomixLibrary_helper(s, command);
  case TMemAPIBasic::kEditorGeneric:
    return editor_generic_helper(s, command, unit);
  case TMemAPIBasic::kEditorReelvane:
    return editor_reel_vane_helper(s, command, unit);
  case TMemAPIBasic::kEditorVeq:
    return editor_veq_helper(s, command, unit);
  case TMemAPIBasic::kEditorTolk60:
    return editor_tolk60_helper(s, command, unit);
  case TMemAPIBasic::kEditorTolk60s:
    return editor_tolk60s_helper(s, command, unit);
  case TMemAPIBasic::kEditorSSComp:
    return editor_sscomp_helper(s, command, unit);
  case TMemAPIBasic::kEditorSSComps:
    return editor_sscomps_helper(s, command, unit);
  case TMemAPIBasic::kEditorReverbHall:
    return editor_reverb_hall_helper(s, command, unit);
  case TMemAPIBasic::kEditorReverbRoom:
    return editor_reverb_room_helper(s, command, unit);
  case TMemAPIBasic::kEditorReverbPlate:
    return editor_reverb_plate_helper(s, command, unit);
  case TMemAPIBasic::kEditorStereo:
    return editor_stereo_helper(s, command);
  case TMemAPIBasic::kEditorMixer:
    return editor_mixer_helper(s, command, request);
  case TMemAPIBasic::kEditorSelectedChannel:
    // A request names the channel to select, or (negative) asks for an extra window.
    if (!request)
      return editor_selectedChannel_helper(s, command);
    // Channel 0 is a real channel, so the test includes it: request 0 selects channel 0, while -1
    // goes to the extra window. Both paths drop the caller's command.
    if (*request >= 0)
      return editor_selectedChannel_helper2(s, *request);
    return editor_selectedChannel_additionalView(s, request);
  case TMemAPIBasic::kEditorSurround:
    return editor_surround_helper(s, command);
  case TMemAPIBasic::kEditorTimecode:
    return editor_timecode_helper(s, command);
  case TMemAPIBasic::kEditorGEQ:
    return editor_geq_helper(s, command);
  case TMemAPIBasic::kEditorMeterWindow:
    return editor_meterWindow_helper(s, command);
  // A new identifier needs a case above as well as a helper; without one the caller gets null.
  default:
    return nullptr;
  }
}
