// The concrete device server: the device memory part of the document.
#pragma once

#include "BasicMemAPI.h"

class TMemAPI : public TMemAPIBasic {
  Q_OBJECT

public:
  explicit TMemAPI(IMIDIPortAccessor* ports);
  ~TMemAPI() override;

  // Kinds 1 and 2 are the device memory part (2 with its header); lower kinds the whole document.
  HRESULT saveViaStream(QDataStream& stream, int kind) override;
  HRESULT loadViaStream(QDataStream& stream, int kind) override;

  void finishStagedDevicePart(bool accept) override;

  // The record container of the device memory as it stands.
  QByteArray deviceImage() const;
  void setDeviceImage(const QByteArray& image);

private:
  QByteArray m_deviceImage;
  QByteArray m_pendingImage;
};
