// Interfaces that a plug-in implements for the host. Operations are listed in slot order after
// QueryInterface, AddRef and Release.
#pragma once

#include "platform/com/ComBase.h"
#include "platform/com/HostRecords.h"

// Declares the abstract interfaces through which a host reaches a plug-in, as pure virtual calls
// on top of IUnknown. Declaration order is the binary contract: caller and implementer meet at a
// slot by its position, so an operation moved, inserted or removed shifts those after it for code
// built against another order. One object may implement several of them; the bases are not
// virtual, so it then holds an IUnknown for each, and a cast to IUnknown* has to go through one
// chosen interface.
class IMPAsyncOutput;
class IMPEventQueue;
class IMPClientProgressHandler;
class IPropertyPageSite;
class IStream;

class IMPInitialise : public IUnknown {
public:
  virtual HRESULT MPConnect(IUnknown* client, IMPAsyncOutput* output, _MPINITIALISE_MODE mode, ULONG reserved,
                            ULONG* flags) = 0;
  virtual HRESULT MPDisconnect() = 0;

protected:
  // Protected, so code that holds just an interface pointer cannot delete the object through it;
  // its lifetime goes through AddRef and Release.
  ~IMPInitialise() = default;
};

class IPropertyPage : public IUnknown {
public:
  virtual HRESULT SetPageSite(IPropertyPageSite* site) = 0;
  virtual HRESULT Activate(void** parent, const tagRECT* rect, bool modal) = 0;
  virtual HRESULT Deactivate() = 0;
  virtual HRESULT GetPageInfo(tagPROPPAGEINFO* info) = 0;
  virtual HRESULT SetObjects(ULONG count, IUnknown** objects) = 0;
  virtual HRESULT Show(unsigned int command) = 0;
  virtual HRESULT Move(const tagRECT* rect) = 0;
  virtual HRESULT IsPageDirty() = 0;
  virtual HRESULT Apply() = 0;
  virtual HRESULT Help(const unsigned short* helpDirectory) = 0;
  virtual HRESULT TranslateAccelerator(void** message) = 0;

protected:
  ~IPropertyPage() = default;
};

class IPersist : public IUnknown {
public:
  virtual HRESULT GetClassID(CFUUIDBytes* classId) = 0;

protected:
  ~IPersist() = default;
};

// A derived interface continues the slots of its base: after QueryInterface, AddRef and Release
// comes GetClassID as the fourth, then IsDirty as the fifth. An operation added to IPersist would
// therefore move these as well.
class IPersistStream : public IPersist {
public:
  virtual HRESULT IsDirty() = 0;
  virtual HRESULT Load(IStream* stream) = 0;
  virtual HRESULT Save(IStream* stream, bool clearDirty) = 0;
  virtual HRESULT GetSizeMax(ULARGE_INTEGER* size) = 0;

protected:
  ~IPersistStream() = default;
};

class IMPServices : public IUnknown {
public:
  virtual HRESULT MPRecall(bool toDevice, IMPClientProgressHandler* progress, ULONG flags) = 0;
  virtual HRESULT MPTranslateErrorCode(std::int32_t code, unsigned short** text) = 0;
  virtual HRESULT MPTerminateRecall() = 0;
  virtual HRESULT MPImageURL(unsigned short** first, unsigned short** second) = 0;
  virtual HRESULT MPRecallFeatureSet(ULONG* count, unsigned short** features, ULONG* selected, bool* offline,
                                     ULONG* reserved) = 0;

protected:
  ~IMPServices() = default;
};

class IMPEventFilter : public IUnknown {
public:
  virtual HRESULT MPOnEvents(IMPEventQueue* queue, const tagMPQSTATUS& status) = 0;
  virtual HRESULT MPGetSupportedTimeFormats(_MPTIME_FORMAT* first, _MPTIME_FORMAT* second, ULONG* mask) = 0;
  virtual HRESULT MPSetTimeFormat(_MPTIME_FORMAT format) = 0;

protected:
  ~IMPEventFilter() = default;
};

class IMPNotificationSink : public IUnknown {
public:
  virtual HRESULT MPNotify(const tagMPMSG& message) = 0;

protected:
  ~IMPNotificationSink() = default;
};

class ISpecifyPropertyPages : public IUnknown {
public:
  virtual HRESULT GetPages(tagCAUUID* pages) = 0;

protected:
  ~ISpecifyPropertyPages() = default;
};
