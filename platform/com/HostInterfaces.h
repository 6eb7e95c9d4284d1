// Interfaces of the host that its plug-ins call. Operations are listed in slot order after
// QueryInterface, AddRef and Release.
#pragma once

#include "platform/com/ComBase.h"
#include "platform/com/HostRecords.h"

// Sends MIDI events: 0 means the events were taken; data behind the records is read before return.
class IMPAsyncOutput : public IUnknown {
public:
  virtual HRESULT MPOutput(tagMPEVENT* events, ULONG count) = 0;

protected:
  ~IMPAsyncOutput() = default;
};

// The host's queue of MIDI events for one plug-in.
class IMPEventQueue : public IUnknown {
public:
  virtual HRESULT MPGetQueueStatus(tagMPQSTATUS* status) = 0;
  // delivered is set when an event was copied into *event; more is set when further events follow.
  virtual HRESULT MPGetFirstEvent(ULONG* delivered, tagMPEVENT* event, ULONG* more, ULONG kindMask) = 0;
  virtual HRESULT MPGetNextEvent(ULONG* delivered, tagMPEVENT* event, ULONG* more, ULONG kindMask) = 0;

protected:
  ~IMPEventQueue() = default;
};

// Port lists of the host client. The list and its names come from CoTaskMemAlloc and belong to the
// caller.
class IMPClientServices : public IUnknown {
public:
  virtual HRESULT MPGetPorts(ULONG direction, tagMPPORTDATA* ports) = 0;

protected:
  ~IMPClientServices() = default;
};

// Opening, closing and switching ports under a plug-in's identity.
class IMPClientServices2 : public IUnknown {
public:
  virtual HRESULT MPGetHostName(unsigned short** name) = 0;
  virtual HRESULT MPGetHostVersion(ULONG* version) = 0;
  virtual HRESULT MPGetPortCount(ULONG direction, ULONG* count) = 0;
  virtual HRESULT MPGetPortState(const CFUUIDBytes* port, ULONG* openCount) = 0;
  // operation: kMPPortOpen, kMPPortClose or kMPPortSwitch; a failure leaves the port as it was.
  virtual HRESULT MPPortOperation(ULONG operation, const CFUUIDBytes* port, ULONG reserved, const CFUUIDBytes* identity,
                                  IUnknown* owner, ULONG reserved2) = 0;

protected:
  ~IMPClientServices2() = default;
};

// Offered only by the stand-in host's client: the MIDI ports its user chose for a plug-in (on its
// command line, else the device simulator). A plug-in that has no ports of its own yet may take
// them as its user's first setup; a host without this interface leaves the choice to the user.
class IMPHostPortChoice : public IUnknown {
public:
  // The chosen input and output port; E_FAIL (and null identifiers) when the host chose none.
  virtual HRESULT MPGetChosenPorts(CFUUIDBytes* input, CFUUIDBytes* output) = 0;

protected:
  ~IMPHostPortChoice() = default;
};

// Asked of the host client: result 0 with bit 0 of the flags set means the host runs the GUI
// toolkit itself.
class IMPQTBasedHost : public IUnknown {
public:
  virtual HRESULT MPGetHostFlags(ULONG* flags) = 0;

protected:
  ~IMPQTBasedHost() = default;
};

// Asked of a freshly created plug-in instance; a result of 0 or above lets the instance be used.
class IMPMacOSXHelper : public IUnknown {
public:
  virtual HRESULT MPInitInstance(CFUUIDBytes factory, CFUUIDBytes type) = 0;

protected:
  ~IMPMacOSXHelper() = default;
};

// Progress of a host-started recall.
class IMPClientProgressHandler : public IUnknown {
public:
  virtual HRESULT MPProgress(IUnknown* source, int value, int maximum, unsigned short* text) = 0;
  virtual HRESULT MPAbort(IUnknown* source, std::int32_t reason) = 0;

protected:
  ~IMPClientProgressHandler() = default;
};

// The host's site of an editor page.
class IPropertyPageSite : public IUnknown {
public:
  virtual HRESULT OnStatusChange(ULONG flags) = 0;
  virtual HRESULT GetLocaleID(ULONG* locale) = 0;
  virtual HRESULT GetPageContainer(IUnknown** container) = 0;
  virtual HRESULT TranslateAccelerator(void** message) = 0;

protected:
  ~IPropertyPageSite() = default;
};
