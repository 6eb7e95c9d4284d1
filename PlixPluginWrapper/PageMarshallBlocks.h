// The editor page's own carried call: taking the user interface out of the host's window before
// the host may destroy that window. Synchronous: the host's thread waits until the GUI thread ran it.
#pragma once

#include "PlixPluginWrapper/SimpleMarshaller.h"

class CompIPropertyPage;

class IPropertyPage_detachUI_params : public TSimpleMarshaller {
public:
  explicit IPropertyPage_detachUI_params(CompIPropertyPage* page);
  CompIPropertyPage* target() const;
  static void marshall(QObject* object);
};
