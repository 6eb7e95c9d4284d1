// The MIDI event filter component: takes the System Exclusive messages of the selected input port
// out of the host's queue and hands them to the port object.
#pragma once

#include "PlixPluginWrapper/ComponentBase.h"
#include "PlixPluginWrapper/EventFilterRefusals.h"
#include "platform/com/PluginInterfaces.h"
#include "platform/diagnostics/InputRefusals.h"
#include "platform/threads/TRecursiveMutex.h"

class CompIMPInitialise;
class TInputOutput;
class TMemAPIBasic;

class CompIMPEventFilter : public TComponent<IMPEventFilter, CompIMPEventFilter> {
public:
  static constexpr CFUUIDBytes kInterfaceId = makeUUIDBytes(0x0958ECA3, 0x6709, 0x4267, 0x9696, 0x33D56FEC4F6A);
  // The longest incoming message handed on (without its F0); a longer one is dropped.
  static constexpr quint32 kMaxIncomingBytes = 1u << 20;

  CompIMPEventFilter(IUnknown* outer, CFUUIDBytes factory, bool registerWithFactory);
  ~CompIMPEventFilter() override;

  HRESULT MPOnEvents(IMPEventQueue* queue, const tagMPQSTATUS& status) override;
  HRESULT MPGetSupportedTimeFormats(_MPTIME_FORMAT* first, _MPTIME_FORMAT* second, ULONG* mask) override;
  HRESULT MPSetTimeFormat(_MPTIME_FORMAT format) override;

  // The port object that receives the incoming messages; null clears it.
  void setIO(TInputOutput* io);
  TInputOutput* io() const;
  void setQTBasedHost();
  bool qtBasedHost() const { return m_qtBasedHost; }

  CompIMPInitialise* outerComponent() const;
  // The System Exclusive events of the input port it did not hand on, by kind.
  const TInputRefusals& refusals() const { return m_refusals; }

private:
  long Init_CompIMPEventFilter();
  void forwardEvent(const tagMPEVENT& event);

  TInputOutput* m_io = nullptr;
  bool m_qtBasedHost = false;
  TMemAPIBasic* m_server = nullptr;
  TRecursiveMutex* m_pmutex = nullptr;
  TInputRefusals m_refusals{"MIDI event filter", NS_EventFilter::s_refusalSentences, NS_EventFilter::kRefusalKinds};
};
