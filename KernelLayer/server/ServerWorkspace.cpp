// The server's workspace and its lists of the editor windows the registry made, the window state it
// writes through a window's notifier, and the editor size. What is done to a window (shown, placed,
// closed) the window manager carries out: the members here hand it over through IEditorWindowOpening,
// IEditorWindowFrames and IEditorChannelSelectors, and the host window's title through
// IEditorHostTitle.
#include "KernelLayer/serverdecl/BasicMemAPI.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/serverdecl/EditorChannelSelectors.h"
#include "KernelLayer/serverdecl/EditorHostTitle.h"
#include "KernelLayer/serverdecl/EditorWindowFrames.h"
#include "KernelLayer/serverdecl/EditorWindowOpening.h"
#include "KernelLayer/support/Utilities.h"
#include "appserver/TMarshallEvent.h"

#include <QAction>
#include <QMutexLocker>
#include <QWidget>

namespace {

constexpr int kDefaultEditorWidth = 996;
constexpr int kDefaultEditorHeight = 716;

void toggleAutomixOnOffState_bridge(QObject* target)
{
  if (auto* server = qobject_cast<TMemAPIBasic*>(target))
    server->toggleAutomixOnOffState();
}

}  // namespace

void TMemAPIBasic::assignContext(QWidget* workspace)
{
  QMutexLocker lock(&m_lock);
  if (m_mainWidget.data() == workspace)
    return;
  m_mainWidget = workspace;
  m_automixRunning = false;
  m_savedTitle.clear();
  // The title around the new workspace has none of the server's notes yet.
  m_offlineNote.clear();
  m_cableNoteShown = false;
  m_syncDoneNote.clear();
  lock.unlock();
  watchOfflineReason();
}

void TMemAPIBasic::justBornHelper(QWidget* window, bool extra)
{
  NS_EditorWindows::opening().windowBorn(*this, window, extra);
}

void TMemAPIBasic::baptise(QWidget* window, QObject*, bool extra) const
{
  if (extra)
    NS_EditorWindows::channelSelectors().showUnconnected(Server(window));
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

bool TMemAPIBasic::closeEditorWindow(QWidget* window, bool alsoDelete)
{
  return NS_EditorWindows::frames().closeEditorWindow(window, alsoDelete);
}

CHardwareWidget* TMemAPIBasic::Server(QWidget* widget)
{
  return NS_EditorWindows::channelSelectors().channelSelector(widget);
}

void TMemAPIBasic::window_close(int)
{
  NS_EditorWindows::frames().closeActiveWindow(*this);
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
  NS_EditorWindows::frames().closeAllWindows(*this, keepLibrary, alsoDelete);
}

QWidget* TMemAPIBasic::mainWidget() const
{
  return m_mainWidget.data();
}

QString TMemAPIBasic::componentName() const
{
  QMutexLocker lock(&m_lock);
  // The host's own title: the notes the editor adds to it name no component.
  IEditorHostTitle& title = NS_EditorWindows::hostTitle();
  const QString name = title.withoutNotes(title.hostWindowTitle(m_mainWidget.data()));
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

void TMemAPIBasic::toggleAutomixOnOffState()
{
  if (!NS_Utilities::mainThreadRunning()) {
    postToGuiThread(new TMarshallEvent(this, &toggleAutomixOnOffState_bridge));
    return;
  }
  const bool running = automixPlaybackRunning();
  QMutexLocker lock(&m_lock);
  if (running == m_automixRunning)
    return;
  NS_EditorWindows::hostTitle().showAutomixNote(m_mainWidget.data(), running, m_savedTitle);
  m_automixRunning = running;
}

bool TMemAPIBasic::onlineOfflineStatus() const
{
  if (QAction* item = m_menus.offline.data())
    return item->isChecked();
  return TServerUndo::onlineOfflineStatus();
}
