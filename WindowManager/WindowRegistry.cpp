// The window registry's steps that are no template: the window's name, its binding and notifier,
// the window command of a window's state; and the kinds of window the server asks about.
#include "WindowManager/WindowRegistry.h"

#include "WindowManager/EditorWindowManager.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/support/AssertSources.h"
#include "Widgets/CHardwareWidget.h"
#include "WindowManager/EditorWindowState.h"
#include "WindowManager/MasterDock.h"
#include "forms/HelperWindows.h"
#include "forms/Library.h"
#include "forms/StereoTool.h"

#include <QDockWidget>

// The identifier goes in as its number, so one with value 3 gives "Tovra4000;3". Windows opened
// under the same identifier therefore share a name.
QString NS_WindowRegistry::windowName(TMemAPIBasic::EEditorIdentifier identifier)
{
  return QStringLiteral("Tovra4000;%1").arg(int(identifier));
}

void NS_WindowRegistry::bindWindow(TMemAPIBasic& server, QWidget* window, int channel)
{
  server.assignServerChannel(window, channel);
}

void NS_WindowRegistry::announceSoundMode(TMemAPIBasic& server)
{
  server.forceSurroundModeChange();
}

void NS_WindowRegistry::attachWindowNotifier(TMemAPIBasic& server, QWidget* window, const QString& controlAddress,
                                             const char* slotSignature)
{
  const QString name = QString::fromLatin1(kNotifierName);
  // handleGenericMorraActions comes here on each request that carries a control address, also for
  // a window already open. Without this check a second notifier would run the slot twice for one
  // value.
  if (window->findChild<CSimpleNotifier*>(name))
    return;
  // As a child of the window the notifier is deleted with it, which also ends the connection.
  auto* notifier = new CSimpleNotifier(window, kNotifierName);
  if (!SYS_ASSERT_IN(NS_AssertSources::kBasicMemAPI, notifier, "notifier"))
    return;
  notifier->setNamedAddress(controlAddress);
  // The signature is matched as text at run time, so it must have the form SLOT() produces; a
  // mismatch still compiles and leaves the notifier without effect.
  QObject::connect(notifier, SIGNAL(valueChanged(int)), &server, slotSignature);
  // The value the binding delivers is no window command.
  server.blockMorrnCommands();
  // Bound only after the address is set and the slot connected. A value arriving during this call
  // can reach handleGenericMorraActions, which returns null while commands are blocked.
  server.assignServerChannel(notifier, 0);
  server.unblockMorrnCommands();
  // The state the window has now, which its frame reported before the notifier existed.
  server.reportEditorWindowState(window, TEditorWindowStateWatcher::stateOf(window, server.mainWidget()));
}

void twidget_hack::bridge_clearWFlags(QWidget* window)
{
  QWidget* frame = window->parentWidget();
  if (!qobject_cast<QMdiSubWindow*>(frame) && !qobject_cast<QDockWidget*>(frame))
    frame = window;
  // Changing a window flag makes the toolkit hide the widget, so a frame without the flag is left
  // alone.
  if (frame->windowFlags() & Qt::WindowStaysOnTopHint)
    frame->setWindowFlag(Qt::WindowStaysOnTopHint, false);
}

int translateMorraWindowCommand(int state)
{
  using namespace NS_WindowFrames;
  switch (state) {
  case kNoWindow:
    return kOpen;
  case kShown:
    return kRaise;
  case kActive:
    return kClose;
  // kOpenOrRaise passes through here, so an opener's request never closes an active window.
  default:
    return state;
  }
}

bool TEditorWindowManager::isStereoPanel(const QWidget* window) const
{
  return dynamic_cast<const StereoPanel*>(window) != nullptr;
}

bool TEditorWindowManager::isLibraryWindow(const QWidget* window) const
{
  return dynamic_cast<const Library*>(window) != nullptr;
}

// The search covers all descendants of the workspace, so a library inside a workspace frame is
// found too.
Library* TEditorWindowManager::libraryWindow(QWidget* workspace) const
{
  return workspace ? workspace->findChild<Library*>() : nullptr;
}

bool TEditorWindowManager::settleLibraryFile(Library* library, bool closing)
{
  return library ? library->checkForFileAbort(closing) : false;
}

void TEditorWindowManager::stopStereoPanel(QWidget* panel)
{
  if (auto* stereo = dynamic_cast<StereoTool*>(panel))
    stereo->kill();
}

int TEditorWindowManager::dockedWidth(const QWidget* panel) const
{
  // Only the direct parent counts: a null panel, or one not placed straight in a dock window,
  // gives -1.
  auto* dock = panel ? qobject_cast<CDockWindow*>(panel->parentWidget()) : nullptr;
  return dock ? dock->place() : -1;
}

CHardwareWidget* TEditorWindowManager::channelSelector(QWidget* widget) const
{
  return widget ? widget->findChild<CHardwareWidget*>() : nullptr;
}

void TEditorWindowManager::showUnconnected(CHardwareWidget* selector)
{
  // Null is accepted, so the result of channelSelector can be passed on unchecked.
  if (selector)
    selector->setConnectionState(false);
}

void NS_WindowManager::install()
{
  // Static, so the address given to the installers stays valid after the return, and a repeated
  // call hands over the same object.
  static TEditorWindowManager windows;
  NS_EditorWindows::installOpening(&windows);
  NS_EditorWindows::installFrames(&windows);
  NS_EditorWindows::installKinds(&windows);
  NS_EditorWindows::installChannelSelectors(&windows);
  NS_EditorWindows::installFrameRequests(&windows);
  NS_EditorWindows::installHostTitle(&windows);
  NS_EditorWindows::installMenus(&windows);
  NS_EditorWindows::installPrompts(&windows);
  NS_EditorWindows::installGestures(&windows);
  NS_EditorWindows::installSavedWindows(&windows);
}
