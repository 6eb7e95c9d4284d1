// The window manager of the device server: the workspace of the editor windows, the registry's lists
// of the windows it made, showing, closing and naming them, what the server knows of the host
// window around them, and the editor size.
#include "KernelLayer/BasicMemAPI.h"

#include "appserver/CAppServer.h"
#include "KernelLayer/HostWindowTitle.h"
#include "KernelLayer/EditorWindowFlags.h"
#include "KernelLayer/EditorWindowState.h"
#include "KernelLayer/SimpleNotifier.h"
#include "memAPI2/MemElementNumbers.h"
#include "platform/diagnostics/SystemAssert.h"
#include "KernelLayer/Utilities.h"
#include "KernelLayer/WindowPlacement.h"
#include "KernelLayer/EditorWindows.h"

#include <QApplication>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QMutexLocker>

namespace {

constexpr const char* kAssertSource = "KernelLayer/BasicMemAPI";
constexpr int kDefaultEditorWidth = 996;
constexpr int kDefaultEditorHeight = 716;

// Closes the widget; with alsoDelete it is deleted once closed. A refused close leaves it as it was.
bool closeWidget(QWidget* widget, bool alsoDelete)
{
  const bool deletes = widget->testAttribute(Qt::WA_DeleteOnClose);
  if (alsoDelete)
    widget->setAttribute(Qt::WA_DeleteOnClose, true);
  const QPointer<QWidget> guard(widget);
  const bool closed = widget->close();
  if (!closed && guard)
    widget->setAttribute(Qt::WA_DeleteOnClose, deletes);
  return closed;
}

QMdiSubWindow* workspaceFrame(QWidget* window)
{
  return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

}  // namespace

Qt::WindowFlags NS_EditorWindowFlags::subWindowFlags(WFlags)
{
  return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
}

int morraCommandFromEditorState(int command, QWidget* window, QWidget* workspace)
{
  if (command == -1)
    return -1;
  if (!window)
    return 0;
  auto* area = qobject_cast<QMdiArea*>(workspace);
  if (area && !NS_EditorWindows::windows().isStereoPanel(window)) {
    QMdiSubWindow* frame = workspaceFrame(window);
    return frame && frame->isVisible() && area->activeSubWindow() == frame ? 2 : 1;
  }
  return window->isActiveWindow() ? 2 : 1;
}

void TMemAPIBasic::assignContext(QMdiArea* workspace)
{
  QMutexLocker lock(&m_lock);
  if (m_mainWidget.data() == workspace)
    return;
  m_mainWidget = workspace;
  m_automixRunning = false;
  m_savedTitle.clear();
}

void TMemAPIBasic::justBornHelper(QWidget* window, bool extra)
{
  baptise(window, mainWidget(), extra);
  (extra ? m_editors2 : m_editors).append(window);
  connect(window, &QObject::destroyed, this, &TMemAPIBasic::removeEditor);
  new TEditorWindowStateWatcher(this, window);
}

void TMemAPIBasic::baptise(QWidget* window, QObject*, bool extra) const
{
  if (extra)
    if (CHardwareWidget* selector = Server(window))
      NS_EditorWindows::windows().showUnconnected(selector);
}

void TMemAPIBasic::removeEditor(QObject* object)
{
  // The guard of a window being destroyed already reads null.
  auto gone = [object](const QPointer<QWidget>& entry) { return entry.isNull() || entry.data() == object; };
  if (m_editors.removeIf(gone) == 0)
    m_editors2.removeIf(gone);
}

void TMemAPIBasic::installEditorEventFilter(QWidget* window)
{
  // The server's event filter of the editor windows (their bound widgets get it when bound).
  window->installEventFilter(this);
}

void TMemAPIBasic::reportEditorWindowState(QWidget* window, int state)
{
  if (!window || closingDown())
    return;
  auto* notifier = window->findChild<CSimpleNotifier*>(QString::fromLatin1(NS_EditorWindows::kNotifierName));
  if (!notifier)
    return;
  // A device without the window-control channels takes no window state: the write would only be
  // refused. The watcher still follows the window.
  const int element = notifier->elementNumber();
  if (element < 0 || notifier->mem_absCh() < 0 || quint32(notifier->mem_absCh()) >= getNumChannels(quint32(element)))
    return;
  // The state goes into the parameter; it must not come back as a command.
  QMutexLocker lock(&m_lock);
  blockMorrnCommands();
  notifier->setValue(state);
  unblockMorrnCommands();
}

void TMemAPIBasic::showEditorWindow(QWidget* window)
{
  QWidget* parent = window->parentWidget();
  if (auto* dock = qobject_cast<QDockWidget*>(parent)) {
    window->show();
    dock->show();
    dock->raise();
  } else if (auto* frame = qobject_cast<QMdiSubWindow*>(parent)) {
    window->show();
    if (!frame->isVisible())
      NS_WindowPlacement::placeFrame(*frame);
    frame->show();
    frame->showNormal();
    if (QMdiArea* area = frame->mdiArea())
      area->setActiveSubWindow(frame);
  } else {
    window->show();
    window->showNormal();
  }
  window->setFocus();
}

bool TMemAPIBasic::closeEditorWindow(QWidget* window, bool alsoDelete)
{
  if (!window)
    return false;
  if (NS_EditorWindows::windows().isStereoPanel(window)) {
    auto* dock = qobject_cast<QDockWidget*>(window->parentWidget());
    SYS_ASSERT(dock, "dw");
    return closeWidget(dock ? static_cast<QWidget*>(dock) : window, alsoDelete);
  }
  if (QMdiSubWindow* frame = workspaceFrame(window))
    return closeWidget(frame, alsoDelete);
  return closeWidget(window, alsoDelete);
}

CHardwareWidget* TMemAPIBasic::Server(QWidget* widget)
{
  return NS_EditorWindows::windows().channelSelector(widget);
}

void TMemAPIBasic::window_close(int)
{
  auto* workspace = qobject_cast<QMdiArea*>(mainWidget());
  if (!SYS_ASSERT(workspace, "ws"))
    return;
  if (!NS_Utilities::cancelPopupWidgets())
    return;
  CAppServer::PrepareForBusyAction(nullptr);
  // Hides a main window, deletes an extra window.
  workspace->closeActiveSubWindow();
}

void TMemAPIBasic::doCloseWindow()
{
  window_close(0);
}

void TMemAPIBasic::window_closeAll(int)
{
  window_closeAllAlsoDelete(false, true);
}

void TMemAPIBasic::doCloseAllWindows()
{
  window_closeAllAlsoDelete(false, true);
}

void TMemAPIBasic::window_closeWithoutLib()
{
  window_closeAllAlsoDelete(true, true);
}

void TMemAPIBasic::closeAllEditors()
{
  window_closeAll(0);
}

void TMemAPIBasic::window_closeAllAlsoDelete(bool keepLibrary, bool alsoDelete)
{
  if (!SYS_ASSERT(mainWidget(), "ws"))
    return;
  if (!NS_Utilities::cancelPopupWidgets())
    return;
  CAppServer::PrepareForBusyAction(nullptr);
  if (QWidget* stereo = NS_EditorWindows::stereoPanel(m_editors))
    NS_EditorWindows::windows().stopStereoPanel(stereo);
  // Copies of guarded entries: closing one window removes it from its list, and may delete another.
  const TEditorList extras = m_editors2;
  for (const QPointer<QWidget>& window : extras) {
    if (!window)
      continue;
    SYS_ASSERT(dynamic_cast<QWidget*>(window.data()), "dynamic_cast<QWidget*>(wl.at(i))");
    closeEditorWindow(window, alsoDelete);
  }
  const TEditorList mains = m_editors;
  for (const QPointer<QWidget>& window : mains) {
    if (!window)
      continue;
    SYS_ASSERT(dynamic_cast<QWidget*>(window.data()), "dynamic_cast<QWidget*>(wl.at(i))");
    if (keepLibrary && NS_EditorWindows::windows().isLibraryWindow(window.data()))
      continue;
    closeEditorWindow(window, alsoDelete);
  }
}

QWidget* TMemAPIBasic::mainWidget() const
{
  return m_mainWidget.data();
}

QString TMemAPIBasic::componentName() const
{
  QMutexLocker lock(&m_lock);
  QString name;
  if (QWidget* workspace = m_mainWidget.data()) {
    // The wrapper of a native host window may sit inside a frame: look for it among the ancestors.
    if (IHostWindowTitle* host = IHostWindowTitle::around(workspace))
      name = host->hostWindowTitle();
    else
      name = workspace->window()->windowTitle();
  }
  return name.isEmpty() ? QStringLiteral("Tovra4000") : name;
}

void TMemAPIBasic::change_editor_mixer_size(const QSize& size)
{
  m_editorSize = size;
}

QSize TMemAPIBasic::editor_mixer_size() const
{
  // Before the host has sized the page the default size is reported and kept.
  if (!m_editorSize.isValid())
    m_editorSize = QSize(kDefaultEditorWidth, kDefaultEditorHeight);
  return m_editorSize;
}
