// The editor of the branded compressor in its dual-mono form: two channel strips, one above the
// other, each with its own meter mode.
#pragma once

#include "forms/AddOnFrame.h"
#include "forms/CompressorMeterStrip.h"
#include "memAPI2/effects/FxTypeNumbers.h"

class SSComp : public CAddOnForm {
  Q_OBJECT

public:
  static constexpr int kEffectType = FxType::kDynra84;

  explicit SSComp(QWidget* parent = nullptr, const char* name = nullptr, WFlags flags = 0);

  // The strip of channel 1 or 2.
  CCompressorMeterStrip& strip(int channel) { return m_strips[channel == 2 ? 1 : 0]; }

public slots:
  void VU10Meter1Changed();
  void VU10Meter2Changed();
  void VU20Meter1Changed();
  void VU20Meter2Changed();
  void VUGRMeter1Changed();
  void VUGRMeter2Changed();
  void VUMeter1Off();
  void VUMeter2Off();

protected:
  QList<QWidget*> boundMeters() const override;

private:
  void init();

  CCompressorMeterStrip m_strips[2];
};
