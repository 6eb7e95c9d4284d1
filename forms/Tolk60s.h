// The editor of the licensed compressor in its stereo form: one strip with a gain-reduction meter
// above the left and right level meters.
#pragma once

#include "forms/AddOnFrame.h"
#include "memAPI2/effects/FxTypeNumbers.h"

class Tolk60s : public CAddOnForm {
  Q_OBJECT

public:
  static constexpr int kEffectType = FxType::kDynra77S;

  explicit Tolk60s(QWidget* parent = nullptr, const char* name = nullptr, WFlags flags = 0);

public slots:
  void kneeButtonPushed();
  void updateKneeDisplay(int newState);

protected:
  QList<QWidget*> boundMeters() const override;
  bool reportsRebinding() const override { return true; }

private:
  void init();
};
