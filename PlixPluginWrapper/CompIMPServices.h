// The recall services component: the host's recall commands, error texts, the plug-in's pictures
// and its recall features.
#pragma once

#include "PlixPluginWrapper/ComponentBase.h"
#include "platform/com/PluginInterfaces.h"

#include <QString>

class CompIMPInitialise;

class CompIMPServices : public TComponent<IMPServices, CompIMPServices> {
public:
  static constexpr CFUUIDBytes kInterfaceId = makeUUIDBytes(0xFF804522, 0x7B40, 0x44D4, 0x8C42, 0xBEB656A28101);

  CompIMPServices(IUnknown* outer, CFUUIDBytes factory, bool registerWithFactory);
  ~CompIMPServices() override;

  HRESULT MPRecall(bool toDevice, IMPClientProgressHandler* progress, ULONG flags) override;
  HRESULT MPTranslateErrorCode(std::int32_t code, unsigned short** text) override;
  HRESULT MPTerminateRecall() override;
  HRESULT MPImageURL(unsigned short** first, unsigned short** second) override;
  HRESULT MPRecallFeatureSet(ULONG* count, unsigned short** features, ULONG* selected, bool* offline,
                             ULONG* reserved) override;

  // The folder that holds the plug-in bundle's resources folder.
  QString moduleLocation() const;

  CompIMPInitialise* outerComponent() const;

private:
  long Init_CompIMPServices() { return 0; }
};
