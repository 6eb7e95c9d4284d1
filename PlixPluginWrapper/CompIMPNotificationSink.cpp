/*
 * Reacts to the host's message that the MIDI ports changed by refreshing the port object's list
 * and selecting its ports again. MPNotify may be called on any thread: on the GUI thread it does
 * the work at once, elsewhere it posts the work there through a wrapper object. The bridge unpacks
 * that wrapper and ends its life and the extra reference.
 */
#include "PlixPluginWrapper/CompIMPNotificationSink.h"

#include "KernelLayer/support/Utilities.h"
#include "PlixPluginWrapper/CompIMPInitialise.h"
#include "PlixPluginWrapper/InputOutput.h"
#include "PlixPluginWrapper/TObjWrapper.h"
#include "appserver/CAppServer.h"
#include "appserver/CMarshallDispatcher.h"
#include "appserver/TMarshallEvent.h"
#include "platform/com/InterfaceIds.h"
#include "platform/threads/PostedEvents.h"

#include <QCoreApplication>

CompIMPNotificationSink::CompIMPNotificationSink(IUnknown* outer, CFUUIDBytes factory, bool registerWithFactory)
    : TComponent(outer, factory, registerWithFactory)
{
  COMPRINTF("CompIMPNotificationSink::CompIMPNotificationSink");
  Init_CompIMPNotificationSink();
}

CompIMPNotificationSink::~CompIMPNotificationSink()
{
  COMPRINTF("CompIMPNotificationSink::~CompIMPNotificationSink");
}

CompIMPInitialise* CompIMPNotificationSink::outerComponent() const
{
  return dynamic_cast<CompIMPInitialise*>(outerUnknown());
}

HRESULT CompIMPNotificationSink::MPNotify(const tagMPMSG& message)
{
  if (!IsEqualIID(message.identifier, MPMSG_PortsChanged))
    return S_FALSE;
  if (NS_Utilities::mainThreadRunning())
    return doPortsChanged();
  CMarshallDispatcher* dispatcher = CAppServer::MS();
  if (!dispatcher)
    return S_FALSE;
  auto* wrapper = new TObjWrapper<CompIMPNotificationSink>(this);
  // The wrapper is deleted by the bridge, so it is given to the GUI thread here, while the thread
  // that made it can still move it.
  if (NS_Utilities::s_guiThread)
    wrapper->moveToThread(NS_Utilities::s_guiThread);
  // The posted call holds a reference, so that the instance outlives it; the bridge gives it back.
  AddRef();
  NS_PostedEvents::post(dispatcher, new TMarshallEvent(wrapper, &CompIMPNotificationSink::doPortsChanged_bridge));
  return S_FALSE;
}

HRESULT CompIMPNotificationSink::doPortsChanged()
{
  CompIMPInitialise* outer = outerComponent();
  TInputOutput* io = outer ? outer->inputOutput() : nullptr;
  // There is no port object before a connection or after a disconnect, so the message is then
  // passed over.
  if (!io)
    return S_FALSE;
  // The list is refreshed before the identities are read, and the ports are then selected by
  // identity.
  io->updatePortInformation();
  const QUuid input = io->portIdentity(TMIDIProxyInOut::ioInp);
  const QUuid output = io->portIdentity(TMIDIProxyInOut::ioOut);
  io->selectPorts(input, output);
  return S_OK;
}

void CompIMPNotificationSink::doPortsChanged_bridge(QObject* object)
{
  auto* wrapper = dynamic_cast<TObjWrapper<CompIMPNotificationSink>*>(object);
  if (wrapper && wrapper->obj()) {
    CompIMPNotificationSink* sink = wrapper->obj();
    sink->doPortsChanged();
    // Gives back the reference taken in MPNotify. It may be the last one, so the sink must not be
    // touched afterwards.
    sink->Release();
  }
  delete wrapper;
}
