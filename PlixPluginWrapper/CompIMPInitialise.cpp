/*
 * Ties the host, the device server and the port object together for one plug-in instance.
 * Construction starts the framework and creates the inner components, which receive this object as
 * their outer unknown. MPConnect makes a new port object each time but creates the server only
 * once; MPDisconnect gives up the port, subscription and host references and leaves the server for
 * the next connection. The server itself ends with the instance. The disconnect work runs on the
 * GUI thread, directly or through a posted block.
 */
#include "PlixPluginWrapper/CompIMPInitialise.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "PlixPluginWrapper/CompIMPEventFilter.h"
#include "PlixPluginWrapper/CompIMPNotificationSink.h"
#include "PlixPluginWrapper/CompIMPServices.h"
#include "PlixPluginWrapper/CompIPersistStream.h"
#include "PlixPluginWrapper/CompISpecifyPropertyPages.h"
#include "PlixPluginWrapper/ComponentIds.h"
#include "PlixPluginWrapper/ConnectionHelpers.h"
#include "PlixPluginWrapper/InputOutput.h"
#include "PlixPluginWrapper/MarshallBlocks.h"
#include "WindowManager/EditorWindowManager.h"
#include "appserver/CAppServer.h"
#include "platform/com/InterfaceIds.h"
#include "platform/diagnostics/SystemAssert.h"

const CFUUIDBytes CompIMPInitialise::guid = kCompIMPInitialiseGuid;

CompIMPInitialise::CompIMPInitialise(IUnknown* outer, CFUUIDBytes factory, bool registerWithFactory)
    : TComponent(outer, factory, registerWithFactory)
{
  COMPRINTF("CompIMPInitialise::CompIMPInitialise");
  Init_CompIMPInitialise();
}

long CompIMPInitialise::Init_CompIMPInitialise()
{
  // Comes before the inner components are made; the destructor holds the matching
  // TerminateFramework.
  InitializeFramework();
  m_memapi = nullptr;
  m_cookie = 0;
  // The inner components get this pointer as their outer unknown, through which they find this
  // object again.
  IUnknown* self = static_cast<IMPInitialise*>(this);
  // Each field holds the inner component's own first reference.
  m_notificationSink = TCOMPtr<CompIMPNotificationSink>(new CompIMPNotificationSink(self, IID_IUnknown, false), false);
  m_pageList = TCOMPtr<CompISpecifyPropertyPages>(new CompISpecifyPropertyPages(self, IID_IUnknown, false), false);
  m_eventFilter = TCOMPtr<CompIMPEventFilter>(new CompIMPEventFilter(self, IID_IUnknown, false), false);
  m_persistence = TCOMPtr<CompIPersistStream>(new CompIPersistStream(self, IID_IUnknown, false), false);
  m_services = TCOMPtr<CompIMPServices>(new CompIMPServices(self, IID_IUnknown, false), false);
  InterlockedIncrement(&g_cComponents);
  return 0;
}

CompIMPInitialise::~CompIMPInitialise()
{
  COMPRINTF("CompIMPInitialise::~CompIMPInitialise");
  // Must run while the server and the event filter still exist, since giving up the port object
  // uses both.
  MPDisconnect();
  safe_delete1(m_memapi);
  TerminateFramework();
  InterlockedDecrement(&g_cComponents);
  // The fields go in reverse order; each inner component, released while this one's count is 0,
  // counts itself down and deletes itself.
  m_output = nullptr;
  m_client = nullptr;
  m_services = nullptr;
  m_persistence = nullptr;
  m_eventFilter = nullptr;
  m_pageList = nullptr;
  m_notificationSink = nullptr;
}

HRESULT CompIMPInitialise::AggrQueryInterface(CFUUIDRef iid, void** object)
{
  const CFUUIDBytes id = CFUUIDGetUUIDBytes(iid);
  // The first component that answers S_OK ends the search; if none does, the caller gets the
  // result of the last one asked.
  HRESULT hr = ProxyQueryInterface(static_cast<IMPServices*>(m_services.get()), id, object);
  if (hr != S_OK)
    hr = ProxyQueryInterface(static_cast<IMPEventFilter*>(m_eventFilter.get()), id, object);
  if (hr != S_OK)
    hr = ProxyQueryInterface(static_cast<IPersistStream*>(m_persistence.get()), id, object);
  if (hr != S_OK)
    hr = ProxyQueryInterface(static_cast<IMPNotificationSink*>(m_notificationSink.get()), id, object);
  if (hr != S_OK)
    hr = ProxyQueryInterface(static_cast<ISpecifyPropertyPages*>(m_pageList.get()), id, object);
  return hr;
}

TInputOutput* CompIMPInitialise::inputOutput() const
{
  return m_io.data();
}

void CompIMPInitialise::getClassId(CFUUIDBytes* classId) const
{
  if (classId)
    *classId = guid;
}

void CompIMPInitialise::setDocumentDirty(bool dirty)
{
  // Without a server the request is dropped, and documentDirty answers false.
  if (m_memapi)
    m_memapi->setDocumentDirty(dirty);
}

bool CompIMPInitialise::documentDirty() const
{
  return m_memapi && m_memapi->documentDirty();
}

int CompIMPInitialise::pushMidiData(unsigned long length, const void* data, unsigned long port)
{
  // Data for another port is ignored. The bytes go on unchanged, with no F0 added as the event
  // filter does, and the result is 0 in either case.
  if (TInputOutput* io = inputOutput(); io && io->inputPortId() == port)
    io->read(int(length), data);
  return 0;
}

void CompIMPInitialise::discardPortObject()
{
  TInputOutput* io = m_io.data();
  m_io = nullptr;
  // The filter lets go first: setIO waits for a batch in progress, so no event reaches the port
  // object while it is being given up.
  if (m_eventFilter)
    m_eventFilter->setIO(nullptr);
  if (!io)
    return;
  // As the server's transport the port object is given up through the server; releasing it here as
  // well would release it twice. A port that never became the transport is released directly.
  if (m_memapi && m_memapi->transport() == io) {
    m_memapi->assignTransport(nullptr);
    m_memapi->setPortAccessor(nullptr);
  } else {
    static_cast<IMIDIPortAccessor*>(io)->Release();
  }
}

HRESULT CompIMPInitialise::MPConnect(IUnknown* client, IMPAsyncOutput* output, _MPINITIALISE_MODE, ULONG, ULONG* flags)
{
  HRESULT hr = E_FAIL;
  // Refused before anything changes, so an existing connection survives a call with null
  // arguments.
  if (!client || !flags)
    return E_INVALIDARG;
  *flags &= kMPConnectKeepFlag;
  // Connecting twice without a disconnect is tolerated: the old connection is given up first, and
  // its server is kept.
  if (m_client) {
    COMPRINTF("WARNING: MPConnect - MPDisconnect sequence error");
    static_cast<IMPInitialise*>(this)->MPDisconnect();
  }
  m_client = client;
  m_output = output;

  auto* io = new TInputOutput(this, output);
  m_io = io;
  if (!m_io)
    return hr;

  // Stays false for a server created in this call, so the ports are selected below only when an
  // earlier connection's server is reused.
  bool keptServer = false;
  if (!m_memapi) {
    // The server opens its windows and asks its questions through the window manager.
    NS_WindowManager::install();
    m_memapi = MemAPIBasicInstance(io);
    SYS_ASSERT(serverValid(m_memapi), "memapi().valid()");
    if (serverValid(m_memapi))
      m_memapi->setPluginPath(m_services->moduleLocation() + QLatin1Char('/'));
  } else {
    // A server kept from an earlier connection talks through the new port object from now on.
    m_memapi->setPortAccessor(io);
    keptServer = serverValid(m_memapi);
  }
  if (serverValid(m_memapi)) {
    // From here on the server holds the port object, which decides how discardPortObject gets rid
    // of it.
    m_memapi->assignTransport(io);
    io->connect(*m_memapi);
  }
  // Set only after the port object is connected to the server, so that incoming events don't reach
  // it half set up.
  m_eventFilter->setIO(io);
  // A server kept from an earlier connection goes on with the ports its preferences name.
  if (keptServer)
    io->selectPorts(m_memapi->prefs().getGUID(false), m_memapi->prefs().getGUID(true));

  // The host interface is optional: a client without it still connects. Only the lowest flag bit
  // counts, so flags 3 mark the host and flags 2 do not.
  if (serverValid(m_memapi)) {
    IMPQTBasedHost* host = nullptr;
    if (SUCCEEDED(client->QueryInterface(IID_IMPQTBasedHost, reinterpret_cast<void**>(&host))) && host) {
      ULONG hostFlags = 0;
      if (host->MPGetHostFlags(&hostFlags) == 0 && (hostFlags & 1))
        m_eventFilter->setQTBasedHost();
      safe_release1(host);
    }
    m_memapi->preloadResources();
    hr = S_OK;
  }

  // Tried even when the server is not valid. A result other than 1 fails the whole connection, and
  // the cookie is kept to end the subscription later.
  if (ConnectionAdvise(client, IID_IMPNotificationSink, static_cast<IMPInitialise*>(this), true, &m_cookie) != 1)
    hr = E_FAIL;

  // Only the port object is withdrawn on failure. The client, output and any cookie stay until the
  // next MPDisconnect or MPConnect gives them up.
  if (hr != S_OK)
    discardPortObject();
  return hr;
}

void CompIMPInitialise::disconnectOnGuiThread()
{
  discardPortObject();
  // The subscription ends while the client is still held. Clearing the cookie makes a second
  // disconnect skip this step.
  if (m_client && m_cookie != 0) {
    ConnectionUnadvise(m_client, IID_IMPNotificationSink, static_cast<IMPInitialise*>(this), true, m_cookie);
    m_cookie = 0;
  }
  m_client = nullptr;
  m_output = nullptr;
}

HRESULT CompIMPInitialise::MPDisconnect()
{
  COMPRINTF("CompIMPInitialise::MPDisconnect(void)");
  // The S_OK of the posted path says only that the disconnect was handed over, not how it went.
  if (mainThreadRunning()) {
    disconnectOnGuiThread();
    return S_OK;
  }
  // A component already being destroyed is carried without a reference: its destructor waits.
  auto* block = new IMPInitialise_MPDisconnect_params(this, !beingDestroyed());
  block->post(&IMPInitialise_MPDisconnect_params::marshall);
  return S_OK;
}
