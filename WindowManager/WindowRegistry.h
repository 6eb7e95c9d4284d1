// The window registry of the device server: finds, opens, raises and closes the editor window of
// one window class. Requests come from the openers (command -1: open, or raise an open window) and
// from the device's window-control parameters (any other command: the window's state decides).
//
// A window request's id: null or a value >= 0 asks for the main window of the class (for the
// selected-channel window the value is the channel to select); a negative value v asks for an extra
// window for effect unit or console channel -v-1.
#pragma once

#include "KernelLayer/BasicMemAPI.h"
#include "appserver/CAppServer.h"
#include "KernelLayer/EditorWindowFlags.h"
#include "KernelLayer/EditorWindowState.h"
#include "KernelLayer/EditorWindows.h"
#include "KernelLayer/ServerLock.h"
#include "platform/diagnostics/SystemAssert.h"
#include "KernelLayer/Utilities.h"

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

constexpr const char* kAssertSource = "KernelLayer/BasicMemAPI";
constexpr const char* kNotifierName = NS_EditorWindows::kNotifierName;

// The window's object name: the model name, a semicolon and the identifier.
QString windowName(TMemAPIBasic::EEditorIdentifier identifier);
// Binds every bound object of the window to the server on the unit or channel.
void bindWindow(TMemAPIBasic& server, QWidget* window, int channel);
// The server announces its stereo or surround mode again, so that a new window's widgets match.
void announceSoundMode(TMemAPIBasic& server);
// The window notifier: its child "Morra Notifier Object", or a new one bound to the control
// parameter on channel 0 and driving the slot.
void attachWindowNotifier(TMemAPIBasic& server, QWidget* window, const QString& controlAddress, const char* slotSignature);

}  // namespace NS_WindowRegistry

// Accessor that only reaches the toolkit's window flags of an editor window.
namespace twidget_hack {
// Clears WStyle_StaysOnTop on the window (on its workspace frame or dock window).
void bridge_clearWFlags(QWidget* window);
}

// 0 (no window) becomes 1 (open), 1 (shown) becomes 2 (raise), 2 (active) becomes 0 (close).
int translateMorraWindowCommand(int state);

template <class T>
T* findEditor(const TMemAPIBasic::TEditorList& list)
{
  for (const QPointer<QWidget>& entry : list)
    if (T* window = dynamic_cast<T*>(entry.data()))
      return window;
  return nullptr;
}

// The parent, else the workspace; (QWidget*)-1 for a top-level window. A window form inside a
// workspace gets a workspace frame of its own (deleted on close for an extra window).
template <class T>
T* createEditor(int*, TMemAPIBasic* server, QWidget* parent, bool extra)
{
  using namespace NS_EditorWindowFlags;
  QWidget* p = parent ? parent : server->mainWidget();
  if (p == reinterpret_cast<QWidget*>(-1))
    p = nullptr;
  const WFlags flags = extra ? kExtraWindow : kMainWindow;
  T* window = nullptr;
  auto* workspace = qobject_cast<QMdiArea*>(p);
  if constexpr (std::is_base_of_v<StereoPanel, T>) {
    // The stereo tool lives in a dock window of the main window, outside the workspace.
    window = new T(p, nullptr, flags);
  } else if (workspace) {
    window = new T(nullptr, nullptr, flags);
    QMdiSubWindow* frame = workspace->addSubWindow(window, subWindowFlags(flags));
    frame->setAttribute(Qt::WA_DeleteOnClose, extra);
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
  if (p == reinterpret_cast<QWidget*>(-1))
    p = nullptr;
  return new T(p, nullptr, true, NS_EditorWindowFlags::kDialog);
}

template <class T, class Arg>
T* handleGenericMorraActions(int* id, TMemAPIBasic::EEditorIdentifier identifier, int command, TMemAPIBasic* server,
                             QWidget* parent, const QString* controlAddress, const char* slotSignature, bool noShow)
{
  using namespace NS_WindowRegistry;
  if (!server)
    return nullptr;
  SYS_ASSERT(NS_Utilities::mainThreadRunning(), "mainThreadRunning()");
  TServerLock<TMemAPIBasic> hold(*server);
  QWidget* workspace = server->mainWidget();
  if (server->morranCommandsBlocked() || !NS_Utilities::mainThreadRunning() || !workspace)
    return nullptr;

  const bool explicitUnit = id && *id < 0;
  T* window = explicitUnit ? nullptr : findEditor<T>(server->editors());
  command = translateMorraWindowCommand(morraCommandFromEditorState(command, window, workspace));
  if (window && dynamic_cast<StereoPanel*>(window) && command == 2)
    command = 0;

  bool existing = window != nullptr;
  if (command == 0) {
    if (window && NS_Utilities::cancelPopupWidgets())
      server->closeEditorWindow(window, false);
    return nullptr;
  }
  if (command == 1 || command == -1) {
    if (!window && explicitUnit) {
      const int unit = -*id - 1;
      for (const TMemAPIBasic::TEditorList* list : {&server->editors(), &server->editors2()}) {
        for (const QPointer<QWidget>& entry : *list) {
          T* candidate = dynamic_cast<T*>(entry.data());
          const QVariant value = candidate ? candidate->property("effectUnitId") : QVariant();
          if (value.isValid() && value.toInt() == unit) {
            window = candidate;
            break;
          }
        }
        if (window)
          break;
      }
      existing = window != nullptr;
    }
    if (!window) {
      CAppServer::PrepareForBusyAction(nullptr);
      const bool other = findEditor<T>(server->editors()) != nullptr;
      const bool extra = (other && id) || explicitUnit;
      window = createEditor<T>(static_cast<Arg*>(nullptr), server, parent, extra);
      if (!SYS_ASSERT(window, "justBorn"))
        return nullptr;
    }
  }

  if (window && !existing) {
    twidget_hack::bridge_clearWFlags(window);
    const bool other = findEditor<T>(server->editors()) != nullptr;
    int value = id ? *id : 0;
    if (value < 0)
      value = -value - 1;
    auto* mixer = dynamic_cast<MainMixerLayerWindow*>(window);
    auto* effectEditor = dynamic_cast<genericEditor*>(window);
    if (!mixer)
      bindWindow(*server, window, value);
    else if (other || explicitUnit)
      mixer->setSlaveWindow(true);
    if (effectEditor && explicitUnit)
      effectEditor->setSlaveWindow(true);
    {
      TServerLock<TMemAPIBasic> again(*server);
      if (explicitUnit)
        server->setAlternetiveEffectUnitSelection(value);
      window->postInitialize(*server);
      if (explicitUnit)
        server->setAlternetiveEffectUnitSelection(-1);
      NS_Utilities::changeFontPointSize(8, 10, window);
      NS_Utilities::changeFontPointSize(14, 20, window);
    }
    if (effectEditor && explicitUnit)
      effectEditor->handle_unitChange(value);
    server->justBornHelper(window, explicitUnit || other);
    server->installEditorEventFilter(window);
    window->setObjectName(windowName(identifier));
    const QByteArray caption = server->componentName().toUtf8();
    window = dynamic_cast<T*>(NS_Utilities::checkForSystemLimit(window, caption.constData()));
    announceSoundMode(*server);
  }
  if (!window)
    return nullptr;

  if (id && *id >= 0)
    if (dynamic_cast<SelectedChannel*>(window))
      server->setCurrentChannel(*id);
  if (auto* mixer = dynamic_cast<MainMixerLayerWindow*>(window); mixer && mixer->isSlaveWindow())
    mixer->setLayer(int(server->getIndParam(264, 23, 0)));
  if (!noShow && !dynamic_cast<QDialog*>(window))
    server->showEditorWindow(window);
  if (controlAddress) {
    SYS_ASSERT(slotSignature, "slotSignature");
    if (slotSignature)
      attachWindowNotifier(*server, window, *controlAddress, slotSignature);
  }
  return window;
}
