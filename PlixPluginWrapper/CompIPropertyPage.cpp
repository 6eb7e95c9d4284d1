#include "PlixPluginWrapper/CompIPropertyPage.h"
#include "PlixPluginWrapper/ModalQuitKey.h"
#include "PlixPluginWrapper/RequestedEditors.h"
#include "platform/threads/PostedEvents.h"

#include <QPointer>
#include <QTimer>

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/ModelName.h"
#include "KernelLayer/support/Utilities.h"
#include "PlixPluginWrapper/CForeignWindowWrapper.h"
#include "PlixPluginWrapper/CompIMPInitialise.h"
#include "PlixPluginWrapper/MarshallBlocks.h"
#include "PlixPluginWrapper/PageMarshallBlocks.h"
#include "appserver/CAppServer.h"
#include "appserver/CMarshallDispatcher.h"
#include "appserver/TMarshallEvent.h"
#include "forms/SystemSetup.h"
#include "platform/diagnostics/SystemAssert.h"

#include "platform/carbon/CarbonEvents.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

constexpr int kDefaultWidth = 996;
constexpr int kDefaultHeight = 716;
constexpr QRgb kWorkspaceBackground = 0x141619;
// The editor identifiers of windows to open when the page is activated (RequestedEditors.h).
constexpr const char* kOpenEditorVariable = "TOVRA_OPEN_EDITOR";
constexpr const char* kOpenDialogVariable = "TOVRA_OPEN_DIALOG";

// The dialogs a screenshot may ask for, by the command that runs them; nothing for any other text.
const char* const kDialogCommands[] = {"askUser2systemSetup", "askUser2consoleSetup", "askUser2sync", "doAbout",
                                       "doPairingDialog",     "doNewSession"};
constexpr int kScreenshotPairChannel = 4;

TMemAPIBasic* validServer(CompIMPInitialise* owner)
{
  return owner && serverValid(owner->memapi()) ? owner->memapi() : nullptr;
}

// The host's own entry at the end of the File menu of a native host window: Quit (Ctrl+Q) sends
// the window's close request, the one its close box sends, and the host decides on it (the
// stand-in host quits). The request goes to the host's main event queue.
void addHostQuit(QMenuBar* menuBar, WindowRef hostWindow)
{
  QMenu* file = nullptr;
  for (QAction* entry : menuBar->actions())
    if (entry->menu() && entry->text() == QStringLiteral("&File"))
      file = entry->menu();
  if (!file)
    return;
  file->addSeparator();
  QAction* quit = file->addAction(QStringLiteral("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), file, [hostWindow] {
    EventRef event = nullptr;
    if (CreateEvent(kEventClassWindow, kEventWindowClose, &event) != noErr)
      return;
    SetEventUserData(event, reinterpret_cast<void*>(hostWindow));
    PostEventToQueue(GetMainEventQueue(), event, kEventPriorityStandard);
    ReleaseEvent(event);
  });
  // Also while a modal window of the editor holds the keyboard.
  new TModalQuitKey(quit);
}

}  // namespace

void createDefaultWindow_bridge(QObject* server)
{
  if (auto* memapi = qobject_cast<TMemAPIBasic*>(server))
    memapi->editor_defaultWindow();
}

// A dialog that waits for the device to come online asks again this often, at most this many times
// (about ten seconds).
constexpr int kOpenRetryMs = 200;
constexpr int kOpenRetries = 50;

void openRequestedDialog_bridge(QObject* server)
{
  auto* memapi = qobject_cast<TMemAPIBasic*>(server);
  const QByteArray command = qgetenv(kOpenDialogVariable);
  if (!memapi)
    return;
  // A new session is made once the device is online (at most about ten seconds), as a user would.
  static int tries = 0;
  if (command == "doNewSession" && !memapi->isOnlineState() && tries < kOpenRetries) {
    ++tries;
    QPointer<TMemAPIBasic> guard(memapi);
    QTimer::singleShot(kOpenRetryMs, memapi, [guard] {
      if (guard)
        openRequestedDialog_bridge(guard);
    });
    return;
  }
  for (const char* known : kDialogCommands) {
    if (command != known)
      continue;
    if (command == "doPairingDialog") {
      memapi->doPairingDialog(kScreenshotPairChannel, memapi->mainWidget());
      continue;
    }
    // The values the device sent at start-up are not kept: the question about them is answered No.
    if (command == "doNewSession")
      memapi->InitDocument();
    QMetaObject::invokeMethod(memapi, known, Qt::DirectConnection);
  }
}

CompIPropertyPage::CompIPropertyPage(IUnknown* outer, CFUUIDBytes factory, bool registerWithFactory)
    : TComponent(outer, factory, registerWithFactory)
{
  COMPRINTF("CompIPropertyPage::CompIPropertyPage");
  Init_CompIPropertyPage();
}

CompIPropertyPage::~CompIPropertyPage()
{
  COMPRINTF("CompIPropertyPage::~CompIPropertyPage");
  safe_release1(m_site);
  InterlockedDecrement(&g_cComponents);
}

long CompIPropertyPage::Init_CompIPropertyPage()
{
  m_workspace = nullptr;
  m_mainWindow = nullptr;
  m_site = nullptr;
  InterlockedIncrement(&g_cComponents);
  return 0;
}

CompIMPInitialise* CompIPropertyPage::owner() const
{
  return m_owner.get();
}

HRESULT CompIPropertyPage::SetPageSite(IPropertyPageSite* site)
{
  if (site && !m_site) {
    m_site = site;
    m_site->AddRef();
    return S_OK;
  }
  if (!site && m_site) {
    safe_release1(m_site);
    return S_OK;
  }
  return E_UNEXPECTED;
}

HRESULT CompIPropertyPage::Activate(void** parent, const tagRECT* rect, bool modal)
{
  if (!rect)
    return m_workspace ? S_OK : E_UNEXPECTED;
  if (!NS_Utilities::mainThreadRunning()) {
    auto* block = new IPropertyPage_Activate_params(this, parent, *rect, modal);
    return block->post(&IPropertyPage_Activate_params::marshall);
  }
  buildUI(parent, *rect);
  return m_workspace ? S_OK : E_UNEXPECTED;
}

void CompIPropertyPage::buildUI(void** parent, const tagRECT& rect)
{
  CompIMPInitialise* o = owner();
  if (!o || m_workspace)
    return;
  TMemAPIBasic* server = o->memapi();
  SYS_ASSERT(serverValid(server), "server.valid()");

  const WId hostWindow = WId(reinterpret_cast<quintptr>(parent));
  if (!m_mainWindow) {
    // A host built on the toolkit hands over its own main window.
    auto* toolkitWindow = hostWindow ? qobject_cast<QMainWindow*>(QWidget::find(hostWindow)) : nullptr;
    if (toolkitWindow)
      m_mainWindow = toolkitWindow;
    else
      m_mainWindow = new CForeignWindowWrapper(WindowRef(hostWindow), rect.right - rect.left, rect.bottom - rect.top);
  }

  auto* workspace = new QMdiArea(m_mainWindow);
  workspace->setObjectName(QLatin1String(kModelName));
  workspace->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  workspace->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The workspace behind the editor windows in the dark of their panels.
  workspace->setBackground(QColor(kWorkspaceBackground));
  m_workspace = workspace;
  m_mainWindow->setCentralWidget(workspace);

  if (serverValid(server)) {
    server->assignContext(workspace);
    server->insertMenuBarElements(workspace, m_mainWindow->menuBar());
    if (auto* wrapper = qobject_cast<CForeignWindowWrapper*>(m_mainWindow.data()); wrapper && wrapper->nativeWindow())
      addHostQuit(m_mainWindow->menuBar(), wrapper->nativeWindow());
    // Under the stand-in host a first run takes the host's ports, as a first System Setup would.
    SystemSetup::takeHostChoice(*server);
    if (!server->triggerSavedUILoading())
      if (CMarshallDispatcher* dispatcher = CAppServer::MS())
        NS_PostedEvents::post(dispatcher, new TMarshallEvent(server, &createDefaultWindow_bridge));
    // Editor windows asked for by their identifiers (the screenshots of the windows), opened last:
    // after the saved windows too, which the posted reopening above brings back.
    if (qEnvironmentVariableIsSet(kOpenEditorVariable))
      if (CMarshallDispatcher* dispatcher = CAppServer::MS())
        NS_PostedEvents::post(dispatcher, new TMarshallEvent(server, &openRequestedEditor_bridge));
    // A dialog asked for by its command (the screenshots of the dialogs), after everything else.
    if (qEnvironmentVariableIsSet(kOpenDialogVariable))
      if (CMarshallDispatcher* dispatcher = CAppServer::MS())
        NS_PostedEvents::post(dispatcher, new TMarshallEvent(server, &openRequestedDialog_bridge));
  }

  workspace->show();
  m_mainWindow->show();
}

HRESULT CompIPropertyPage::Deactivate()
{
  if (NS_Utilities::mainThreadRunning())
    if (TMemAPIBasic* server = validServer(owner()))
      server->updateUIState();
  // Off the GUI thread the open windows are recorded there, by removeUI's detaching step.
  removeUI();
  return S_OK;
}

HRESULT CompIPropertyPage::GetPageInfo(tagPROPPAGEINFO* info)
{
  if (!info)
    return E_INVALIDARG;
  info->cb = 28;
  info->size.cx = kDefaultWidth;
  info->size.cy = kDefaultHeight;
  CompIMPInitialise* o = owner();
  if (SYS_ASSERT(o, "anOwner") && SYS_ASSERT(serverValid(o->memapi()), "anOwner->memapi().valid()")) {
    const QSize size = o->memapi()->editor_mixer_size();
    info->size.cx = size.width();
    info->size.cy = size.height();
  }
  info->pszTitle = CreateOLEString(QLatin1String(kModelName));
  info->pszDocString = CreateOLEString(QString());
  info->pszHelpFile = CreateOLEString(QString());
  info->dwHelpContext = 0;
  return S_OK;
}

HRESULT CompIPropertyPage::SetObjects(ULONG count, IUnknown** objects)
{
  if (count > 1)
    return S_OK;
  if (count == 1 && objects)
    m_owner = dynamic_cast<CompIMPInitialise*>(objects[0]);
  else
    m_owner = nullptr;
  return S_OK;
}

HRESULT CompIPropertyPage::Show(unsigned int command)
{
  if (!NS_Utilities::mainThreadRunning()) {
    auto* block = new IPropertyPage_Show_params(this, command);
    return block->post(&IPropertyPage_Show_params::marshall);
  }
  if (!m_mainWindow)
    return E_UNEXPECTED;
  if (command != 0 && command != 1 && command != 5)
    return E_INVALIDARG;
  m_mainWindow->setVisible(command != 0);
  return S_OK;
}

HRESULT CompIPropertyPage::Move(const tagRECT* rect)
{
  if (!rect)
    return E_FAIL;
  if (!NS_Utilities::mainThreadRunning()) {
    auto* block = new IPropertyPage_Move_params(this, *rect);
    return block->post(&IPropertyPage_Move_params::marshall);
  }
  const QSize size(rect->right - rect->left, rect->bottom - rect->top);
  if (TMemAPIBasic* server = validServer(owner()))
    server->change_editor_mixer_size(size);
  if (auto* wrapper = qobject_cast<CForeignWindowWrapper*>(m_mainWindow.data()))
    wrapper->resize(size);
  else if (m_mainWindow)
    m_mainWindow->resize(size);
  return S_OK;
}

HRESULT CompIPropertyPage::IsPageDirty()
{
  return S_OK;
}

HRESULT CompIPropertyPage::Apply()
{
  return S_OK;
}

HRESULT CompIPropertyPage::Help(const unsigned short*)
{
  return E_NOTIMPL;
}

HRESULT CompIPropertyPage::TranslateAccelerator(void** message)
{
  CompIMPInitialise* o = owner();
  if (!o)
    return S_FALSE;
  return o->key(message) ? S_OK : S_FALSE;
}

void CompIPropertyPage::detachUI()
{
  if (TMemAPIBasic* server = validServer(owner())) {
    server->updateUIState();
    server->checkForPageDeactivate();
  }
  if (auto* wrapper = qobject_cast<CForeignWindowWrapper*>(m_mainWindow.data())) {
    wrapper->hide();
    wrapper->mySetParent(0, -1, -1);
  }
}

void CompIPropertyPage::removeUI()
{
  if (!NS_Utilities::mainThreadRunning()) {
    // The host may destroy its window once this returns: the GUI thread takes the user interface
    // out of it first, while this thread waits; the rest follows there later.
    auto* detach = new IPropertyPage_detachUI_params(this);
    detach->post(&IPropertyPage_detachUI_params::marshall);
    auto* block = new IPropertyPage_removeUI_params(this, owner());
    block->post(&IPropertyPage_removeUI_params::marshall);
    return;
  }
  if (TMemAPIBasic* server = validServer(owner())) {
    server->checkForPageDeactivate();
    server->updateUIState();
    server->closeAllEditors();
  }
  QPointer<QMainWindow> window = m_mainWindow;
  if (!window)
    return;
  // A wrapper deletes itself when closed; it goes at once (with the workspace), not at some later
  // tick, so that the page is inactive from here on.
  // (The toolkit clears the attribute as it schedules the deletion.)
  const bool deleteOnClose = window->testAttribute(Qt::WA_DeleteOnClose);
  const bool closed = window->close();
  if (closed && deleteOnClose && window)
    delete window.data();
}
