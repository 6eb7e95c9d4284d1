// The outer component: the plug-in instance the host creates for the IMPInitialise type. It starts
// the framework, aggregates the five inner components, and through MPConnect and MPDisconnect
// takes and gives up the host's client and MIDI output, the port object and the device server.
#pragma once

#include "PlixPluginWrapper/ComponentBase.h"
#include "PlixPluginWrapper/TCOMPtr.h"
#include "platform/com/HostInterfaces.h"
#include "platform/com/PluginInterfaces.h"

#include <QPointer>

class CAppServer;
class CImageServer;
class CompIMPEventFilter;
class CompIMPNotificationSink;
class CompIMPServices;
class CompIPersistStream;
class CompISpecifyPropertyPages;
class QThread;
class TInputOutput;
class TMemAPIBasic;

class CompIMPInitialise : public TComponent<IMPInitialise, CompIMPInitialise> {
public:
  static constexpr CFUUIDBytes kInterfaceId = makeUUIDBytes(0x0958ECA1, 0x6709, 0x4267, 0x9696, 0x33D56FEC4F6A);
  static const CFUUIDBytes guid;

  CompIMPInitialise(IUnknown* outer, CFUUIDBytes factory, bool registerWithFactory);
  ~CompIMPInitialise() override;

  HRESULT MPConnect(IUnknown* client, IMPAsyncOutput* output, _MPINITIALISE_MODE mode, ULONG reserved,
                    ULONG* flags) override;
  HRESULT MPDisconnect() override;

  // The inner components, asked in this order: recall services, event filter, persistence,
  // notification sink, page list.
  HRESULT AggrQueryInterface(CFUUIDRef iid, void** object) override;

  TMemAPIBasic* memapi() const { return m_memapi; }
  IUnknown* unkClient() const { return m_client.get(); }
  TInputOutput* inputOutput() const;
  void getClassId(CFUUIDBytes* classId) const;
  void setDocumentDirty(bool dirty);
  bool documentDirty() const;
  // A native key event for the toolkit; nonzero when a widget took it.
  int key(void** nativeEvent);
  int pushMidiData(unsigned long length, const void* data, unsigned long port);

  CompIMPEventFilter* eventFilter() const { return m_eventFilter.get(); }
  CompIMPServices* recallServices() const { return m_services.get(); }

  static void InitializeFramework();
  static void TerminateFramework();

  static CAppServer* s_app_server;
  static QThread* s_guiThread;
  static CImageServer* s_image_server;

private:
  long Init_CompIMPInitialise();
  void disconnectOnGuiThread();
  // Withdraws and deletes the port object (through the server when it holds it as transport).
  void discardPortObject();

  TCOMPtr<CompIMPNotificationSink> m_notificationSink;
  TCOMPtr<CompISpecifyPropertyPages> m_pageList;
  TMemAPIBasic* m_memapi = nullptr;
  TCOMPtr<CompIMPEventFilter> m_eventFilter;
  TCOMPtr<CompIPersistStream> m_persistence;
  TCOMPtr<CompIMPServices> m_services;
  QPointer<TInputOutput> m_io;
  TCOMPtr<IUnknown> m_client;
  TCOMPtr<IMPAsyncOutput> m_output;
  ULONG m_cookie = 0;
};
