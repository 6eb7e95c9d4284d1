// The setup block: its record, the deliver filter that keeps some setup values out of a deliver,
// and the import of the one old record size the device still sends.
#pragma once
#include "memAPI2/collections/CTableCollections.h"

class CSetupCollection : public CTableCollection {
public:
  static constexpr quint32 kOldSetupRecordBytes = 4700;

  explicit CSetupCollection(void* mixer);
  qint16 ImportData(const quint8* source, quint32 sourceSize, quint8* destination, quint32 destinationSize, quint16 r,
                    quint8* converted) override;

protected:
  void InstallFilter() override;
};

// 0 for the setup values a deliver leaves alone, else 1; looks at element and parameter only.
quint8 setup_DeliverFilter(CElement** elements, quint32 element, quint32 param, quint32 channel, qint32 value,
                           quint32 mask);
