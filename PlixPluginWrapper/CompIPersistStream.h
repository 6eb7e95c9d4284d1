// The session persistence component: answers the host's IPersistStream for the plug-in instance.
// The session blob is a 32-bit big-endian byte count followed by the device server's session
// document.
#pragma once

#include "PlixPluginWrapper/ComponentBase.h"
#include "platform/com/PluginInterfaces.h"

class CompIMPInitialise;

class CompIPersistStream : public TComponent<IPersistStream, CompIPersistStream> {
public:
  static constexpr CFUUIDBytes kInterfaceId = makeUUIDBytes(0x00000109, 0x0000, 0x0000, 0xC000, 0x000000000046);
  // What GetSizeMax reports, and the largest document Save and Load accept.
  static constexpr quint32 kMaxSessionSize = 0x01000000;

  CompIPersistStream(IUnknown* outer, CFUUIDBytes factory, bool registerWithFactory);
  ~CompIPersistStream() override;

  HRESULT GetClassID(CFUUIDBytes* classId) override;
  HRESULT IsDirty() override;
  HRESULT Load(IStream* stream) override;
  HRESULT Save(IStream* stream, bool clearDirty) override;
  HRESULT GetSizeMax(ULARGE_INTEGER* size) override;

  CompIMPInitialise* outerComponent() const;

private:
  long Init_CompIPersistStream();
};
