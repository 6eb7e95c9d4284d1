// The document commands of the device server: new, open, save and save as, the erase of the
// document, the check before the editor page goes, and the preloading of resources.
#include "KernelLayer/serverdecl/BasicMemAPI.h"

#include "KernelLayer/dialogs/EditorWindowIcon.h"
#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/serverdecl/EditorPrompts.h"
#include "KernelLayer/serverdecl/EditorWindowFrames.h"
#include "KernelLayer/serverdecl/EditorWindowKinds.h"
#include "KernelLayer/support/PanelFonts.h"
#include "KernelLayer/support/PanelLook.h"
#include "KernelLayer/support/Utilities.h"
#include "appserver/CAppServer.h"
#include "appserver/TMarshallEvent.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <utility>

namespace {

constexpr int kGenericEditorDelayMs = 50;
constexpr int kReverbEditorDelayMs = 100;

// The number of the next untitled document, for the life of the process.
std::atomic<int> s_untitledCounter{1};

void preloadResources_bridge(QObject* object)
{
  auto* server = qobject_cast<TMemAPIBasic*>(object);
  if (!server || server->closingDown())
    return;
  // The windows' panel fonts come with the bundle.
  NS_PanelFonts::registerFonts(server->pluginPath() + QStringLiteral("Resources"));
  NS_Utilities::useEditorWindowIcon();
  NS_PanelLook::useForApplication();
  // No channel strip is built here to warm the pixmap cache: the strip belongs to the console
  // windows, above the server, and loads its pictures when the first of them is built.
}

}  // namespace

QWidget* TMemAPIBasic::activeWindowOrMain() const
{
  QWidget* active = NS_EditorWindows::frames().activeWindow(m_mainWidget.data());
  return active ? active : m_mainWidget.data();
}

bool TMemAPIBasic::actionPossible() const
{
  if (!automixPlaybackRunning())
    return true;
  QWidget* parent = NS_EditorWindows::frames().activeWindow(m_mainWidget.data());
  NS_Utilities::userDialogs().warning(parent, componentName(),
                                      tr("This operation is not allowed during Automix Playback.\n\n"
                                         "Please wait until the Automix is done."));
  return false;
}

Library* TMemAPIBasic::libraryWindow() const
{
  return NS_EditorWindows::kinds().libraryWindow(m_mainWidget.data());
}

void TMemAPIBasic::resetScrollPos()
{
  NS_EditorWindows::frames().resetScrollPos(m_mainWidget.data());
}

void TMemAPIBasic::eraseCurrentDocument()
{
  CAppServer::PrepareForBusyAction();
  const bool wasOnline = online();
  setOnline(false);
  if (m_keepLibrary)
    window_closeWithoutLib();
  else
    doCloseAllWindows();
  CAppServer::PrepareForBusyAction();
  terminateMemApiTaskObject();
  {
    QMutexLocker lock(&m_lock);
    setDocumentDirty(false);
    setDocumentSaved(false);
    m_ui.value1 = QVariant();
    m_ui.value2 = QVariant();
    emptyClipboard();
    killUndo(0);
    reset2defaults();
  }
  if (wasOnline)
    setOnline(true);
}

bool TMemAPIBasic::performNewSession()
{
  Library* library = libraryWindow();
  m_keepLibrary = NS_EditorWindows::prompts().settleLibraryFile(library, false);
  discardCurrentDocument(activeWindowOrMain(), 0, false);
  if (documentDirty())
    return false;
  eraseCurrentDocument();
  QMutexLocker lock(&m_lock);
  QString name = tr("Untitled ") + QString::number(s_untitledCounter.fetch_add(1));
  updateDocumentStatus(name);
  setDocumentSaved(false);
  return true;
}

void TMemAPIBasic::newSession()
{
  if (actionPossible())
    performNewSession();
}

void TMemAPIBasic::doNewSession()
{
  if (!actionPossible() || !performNewSession())
    return;
  resetScrollPos();
  setupSampleFreq();
  QTimer::singleShot(kGenericEditorDelayMs, Qt::PreciseTimer, this, qOverload<>(&TMemAPIBasic::editor_generic));
  QTimer::singleShot(kReverbEditorDelayMs, Qt::PreciseTimer, this, &TMemAPIBasic::editor_reverb_hall);
}

void TMemAPIBasic::openSession()
{
  if (actionPossible() && load(activeWindowOrMain(), 0) == S_OK)
    resetScrollPos();
  setupSampleFreq();
}

void TMemAPIBasic::saveSession()
{
  save(activeWindowOrMain(), 0);
}

void TMemAPIBasic::saveSessionAs()
{
  saveAs(activeWindowOrMain(), 0);
}

int TMemAPIBasic::checkForPageDeactivate()
{
  if (Library* library = libraryWindow())
    NS_EditorWindows::prompts().settleLibraryFile(library, true);
  return 1;
}

void TMemAPIBasic::preloadResources() const
{
  if (closingDown())
    return;
  // The windows' icon and look are there before the first window opens: the host's own window may
  // take the icon.
  if (QThread::currentThread() == thread()) {
    NS_Utilities::useEditorWindowIcon();
    NS_PanelLook::useForApplication();
  }
  const_cast<TMemAPIBasic*>(this)->postToGuiThread(
      new TMarshallEvent(const_cast<TMemAPIBasic*>(this), &preloadResources_bridge));
}
