// The window registry of the device server: finds, opens, raises and closes the editor window of
// one window class. Requests come from the openers (command -1: open, or raise an open window) and
// from the device's window-control parameters (any other command: the window's state decides).
//
// A window request's id: null or a value >= 0 asks for the main window of the class (for the
// selected-channel window the value is the channel to select); a negative value v asks for an extra
// window for effect unit or console channel -v-1.
#pragma once

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/serverdecl/EditorWindowFrames.h"
#include "KernelLayer/serverdecl/EditorWindowOpening.h"
#include "KernelLayer/serverdecl/ServerLock.h"
#include "KernelLayer/support/AssertSources.h"
#include "KernelLayer/support/Utilities.h"
#include "WindowManager/EditorWindowState.h"
#include "WindowManager/MasterDock.h"
#include "WindowManager/WindowFrames.h"
#include "appserver/CAppServer.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include "forms/ConsoleForms.h"
#include "forms/MainMixerLayerWindow.h"
#include "forms/SelectedChannel.h"
#include "forms/StereoTool.h"
#include "forms/SurroundEditor.h"
#include "forms/genericEditor.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <type_traits>

namespace NS_WindowRegistry {

constexpr const char* kNotifierName = NS_EditorWindows::kNotifierName;
// The console keys' element: this parameter holds the layer the mixer shows.
using Param::kBackupKeySelect::kKeySelectLayer;

// The window's object name: the model name, a semicolon and the identifier.
QString windowName(TMemAPIBasic::EEditorIdentifier identifier);
// Binds every bound object of the window to the server on the unit or channel.
void bindWindow(TMemAPIBasic& server, QWidget* window, int channel);
// The server announces its stereo or surround mode again, so that a new window's widgets match.
void announceSoundMode(TMemAPIBasic& server);
// The window notifier: its child "Morra Notifier Object", or a new one bound to the control
// parameter on channel 0 and driving the slot.
void attachWindowNotifier(TMemAPIBasic& server, QWidget* window, const QString& controlAddress,
                          const char* slotSignature);

}  // namespace NS_WindowRegistry

// Accessor that only reaches the toolkit's window flags of an editor window.
namespace twidget_hack {
// Clears WStyle_StaysOnTop on the window (on its workspace frame or dock window).
void bridge_clearWFlags(QWidget* window);
}  // namespace twidget_hack

// The command of a window's state (NS_WindowFrames): no window opens one, a shown window is raised,
// the active window is closed; kOpenOrRaise stays as it is.
int translateMorraWindowCommand(int state);

template <class T>
T* findEditor(const TMemAPIBasic::TEditorList& list)
{
  for (const QPointer<QWidget>& entry : list)
    if (T* window = dynamic_cast<T*>(entry.data()))
      return window;
  return nullptr;
}

namespace NS_WindowRegistry {

// What the registry does apart for a class of window, known from the class itself.
template <class T>
constexpr bool kStereoPanel = std::is_base_of_v<StereoPanel, T>;
template <class T>
constexpr bool kMixer = std::is_base_of_v<MainMixerLayerWindow, T>;
template <class T>
constexpr bool kEffectEditor = std::is_base_of_v<genericEditor, T>;
template <class T>
constexpr bool kSelectedChannel = std::is_base_of_v<SelectedChannel, T>;
template <class T>
constexpr bool kDialog = std::is_base_of_v<QDialog, T>;

// The window request of an opener or of a window-control value, for the window's state:
// kOpenOrRaise, or one of NS_WindowFrames::EWindowCommand. The stereo panel is closed where another
// window would be raised.
template <class T>
int windowCommand(int command, T* window, QWidget* workspace)
{
  const int request = translateMorraWindowCommand(morraCommandFromEditorState(command, window, workspace));
  if constexpr (kStereoPanel<T>)
    if (window && request == NS_WindowFrames::kRaise)
      return NS_WindowFrames::kClose;
  return request;
}

// The window of the class that shows the effect unit or channel, in either list; null when none.
template <class T>
T* findUnitWindow(TMemAPIBasic& server, int unit)
{
  for (const TMemAPIBasic::TEditorList* list : {&server.editors(), &server.editors2()}) {
    for (const QPointer<QWidget>& entry : *list) {
      T* candidate = dynamic_cast<T*>(entry.data());
      const QVariant value = candidate ? candidate->property("effectUnitId") : QVariant();
      if (value.isValid() && value.toInt() == unit)
        return candidate;
    }
  }
  return nullptr;
}

}  // namespace NS_WindowRegistry

// The parent, else the workspace. A window form inside a workspace gets a workspace frame of its
// own (deleted on close for an extra window).
template <class T>
T* createEditor(int*, TMemAPIBasic* server, QWidget* parent, bool extra)
{
  using namespace NS_EditorWindowFlags;
  QWidget* p = parent ? parent : server->mainWidget();
  const WFlags flags = extra ? kExtraWindow : kMainWindow;
  T* window = nullptr;
  auto* workspace = qobject_cast<QMdiArea*>(p);
  if constexpr (NS_WindowRegistry::kStereoPanel<T>) {
    // The stereo tool lives in a dock window of the main window, outside the workspace: it is
    // docked once bound (welcomeWindow).
    window = new T(p, nullptr, flags);
  } else if (workspace) {
    window = new T(nullptr, nullptr, flags);
    QMdiSubWindow* frame = workspace->addSubWindow(window, subWindowFlags(flags));
    frame->setAttribute(Qt::WA_DeleteOnClose, extra);
    NS_WindowFrames::dressWorkspaceFrame(*frame);
  } else {
    window = new T(p, nullptr, flags);
    window->setAttribute(Qt::WA_DeleteOnClose, extra);
  }
  // An extra window stays on its own channel.
  if (extra)
    if (CHardwareWidget* selector = TMemAPIBasic::Server(window))
      selector->setLocked(true);
  return window;
}

template <class T>
T* createEditor(QDialog*, TMemAPIBasic* server, QWidget* parent, bool)
{
  QWidget* p = parent ? parent : server->mainWidget();
  return new T(p, nullptr, true, NS_EditorWindowFlags::kDialog);
}

namespace NS_WindowRegistry {

// A window the registry has just made: bound to the server on its unit or channel (value),
// initialised, entered in the server's lists with its event filter and name. The window, or null
// when it was given up for the system's limit.
template <class T>
T* welcomeWindow(T* window, TMemAPIBasic& server, TMemAPIBasic::EEditorIdentifier identifier, int value,
                 bool explicitUnit)
{
  twidget_hack::bridge_clearWFlags(window);
  const bool other = findEditor<T>(server.editors()) != nullptr;
  if constexpr (kMixer<T>) {
    if (other || explicitUnit)
      window->setSlaveWindow(true);
  } else {
    bindWindow(server, window, value);
  }
  if constexpr (kEffectEditor<T>)
    if (explicitUnit)
      window->setSlaveWindow(true);
  {
    TServerLock<TMemAPIBasic> again(server);
    if (explicitUnit)
      server.setAlternetiveEffectUnitSelection(value);
    window->postInitialize(server);
    // The stereo tool's panel goes into its dock window of the main window.
    if constexpr (kStereoPanel<T>)
      NS_MasterDock::dockPanel(server, *window);
    if (explicitUnit)
      server.setAlternetiveEffectUnitSelection(-1);
    NS_Utilities::changeFontPointSize(8, 10, window);
    NS_Utilities::changeFontPointSize(14, 20, window);
  }
  if constexpr (kEffectEditor<T>)
    if (explicitUnit)
      window->handle_unitChange(value);
  NS_EditorWindows::opening().windowBorn(server, window, explicitUnit || other);
  server.installEditorEventFilter(window);
  window->setObjectName(windowName(identifier));
  const QByteArray caption = server.componentName().toUtf8();
  window = dynamic_cast<T*>(NS_Utilities::checkForSystemLimit(window, caption.constData()));
  announceSoundMode(server);
  return window;
}

}  // namespace NS_WindowRegistry

// Opens, raises or closes the window of class T as the command asks (see the top of this file); Arg
// is int for a window, QDialog for a dialog. The window, or null.
template <class T, class Arg>
T* handleGenericMorraActions(int* id, TMemAPIBasic::EEditorIdentifier identifier, int command, TMemAPIBasic* server,
                             QWidget* parent, const QString* controlAddress, const char* slotSignature, bool noShow)
{
  using namespace NS_WindowRegistry;
  using namespace NS_WindowFrames;
  if (!server)
    return nullptr;
  SYS_ASSERT_IN(NS_AssertSources::kBasicMemAPI, NS_Utilities::mainThreadRunning(), "mainThreadRunning()");
  TServerLock<TMemAPIBasic> hold(*server);
  QWidget* workspace = server->mainWidget();
  if (server->morranCommandsBlocked() || !NS_Utilities::mainThreadRunning() || !workspace)
    return nullptr;

  const bool explicitUnit = id && *id < 0;
  T* window = explicitUnit ? nullptr : findEditor<T>(server->editors());
  command = windowCommand<T>(command, window, workspace);

  bool existing = window != nullptr;
  if (command == kClose) {
    if (window && NS_Utilities::cancelPopupWidgets())
      NS_EditorWindows::frames().closeEditorWindow(window, false);
    return nullptr;
  }
  if (command == kOpen || command == NS_EditorWindows::kOpenOrRaise) {
    if (!window && explicitUnit) {
      window = findUnitWindow<T>(*server, -*id - 1);
      existing = window != nullptr;
    }
    if (!window) {
      CAppServer::PrepareForBusyAction(nullptr);
      const bool other = findEditor<T>(server->editors()) != nullptr;
      const bool extra = (other && id) || explicitUnit;
      window = createEditor<T>(static_cast<Arg*>(nullptr), server, parent, extra);
      if (!SYS_ASSERT_IN(NS_AssertSources::kBasicMemAPI, window, "justBorn"))
        return nullptr;
    }
  }

  if (window && !existing) {
    int value = id ? *id : 0;
    if (value < 0)
      value = -value - 1;
    window = welcomeWindow<T>(window, *server, identifier, value, explicitUnit);
  }
  if (!window)
    return nullptr;

  if constexpr (kSelectedChannel<T>)
    if (id && *id >= 0)
      server->setCurrentChannel(*id);
  if constexpr (kMixer<T>)
    if (window->isSlaveWindow())
      window->setLayer(int(server->getIndParam(Elem::kBackupKeySelect, kKeySelectLayer, 0)));
  if constexpr (!kDialog<T>)
    if (!noShow)
      NS_EditorWindows::frames().showEditorWindow(window);
  if (controlAddress) {
    SYS_ASSERT_IN(NS_AssertSources::kBasicMemAPI, slotSignature, "slotSignature");
    if (slotSignature)
      attachWindowNotifier(*server, window, *controlAddress, slotSignature);
  }
  return window;
}
