// The editor of the branded compressor in its stereo form: one strip with left and right meters.
#pragma once

#include "forms/AddOnFrame.h"
#include "forms/CompressorMeterStrip.h"
#include "memAPI2/effects/FxTypeNumbers.h"

class SSCompSingle : public CAddOnForm {
  Q_OBJECT

public:
  static constexpr int kEffectType = FxType::kDynra84S;

  explicit SSCompSingle(QWidget* parent = nullptr, const char* name = nullptr, WFlags flags = 0);

  CCompressorMeterStrip& strip() { return m_strip; }

public slots:
  void VU10MeterChanged();
  void VU20MeterChanged();
  void VUGRMeterChanged();
  void VUMeterOff();

protected:
  QList<QWidget*> boundMeters() const override;

private:
  void init();

  CCompressorMeterStrip m_strip;
};
