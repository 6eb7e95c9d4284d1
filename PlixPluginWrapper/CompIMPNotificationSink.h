// The notification component: the host's notifications for the plug-in instance.
#pragma once

#include "PlixPluginWrapper/ComponentBase.h"
#include "platform/com/PluginInterfaces.h"

class QObject;

class CompIMPInitialise;

class CompIMPNotificationSink : public TComponent<IMPNotificationSink, CompIMPNotificationSink> {
public:
  static constexpr CFUUIDBytes kInterfaceId = makeUUIDBytes(0x0958ECAB, 0x6709, 0x4267, 0x9696, 0x33D56FEC4F6A);

  CompIMPNotificationSink(IUnknown* outer, CFUUIDBytes factory, bool registerWithFactory);
  ~CompIMPNotificationSink() override;

  HRESULT MPNotify(const tagMPMSG& message) override;

  CompIMPInitialise* outerComponent() const;

  // Refreshes the port object's lists and selects its ports again; S_FALSE without a port object.
  HRESULT doPortsChanged();
  // The GUI-thread side of a notification that came on another thread; deletes the wrapper.
  static void doPortsChanged_bridge(QObject* wrapper);

private:
  long Init_CompIMPNotificationSink() { return 0; }
};
