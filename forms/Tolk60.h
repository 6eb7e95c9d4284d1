// The editor of the licensed compressor in its dual-mono form: two strips of 60 pixels, with a knee
// switch per channel and a link switch shared by both.
#pragma once

#include "forms/AddOnFrame.h"
#include "memAPI2/effects/FxTypeNumbers.h"

class Tolk60 : public CAddOnForm {
  Q_OBJECT

public:
  static constexpr int kEffectType = FxType::kDynra77;

  explicit Tolk60(QWidget* parent = nullptr, const char* name = nullptr, WFlags flags = 0);

  // The view-side copy of the link state.
  bool linkFlag() const { return m_link; }
  void updateKneeDisplay(int newState);
  void updateLinkDisplay(bool on);

public slots:
  void kneeButton2Pushed();
  void updateKneeDisplay2(int newState);

protected slots:
  void kneeButtonPushed();
  void linkButtonPushed();

protected:
  QList<QWidget*> boundMeters() const override;
  bool reportsRebinding() const override { return true; }

private:
  void init();

  bool m_link = false;
};
