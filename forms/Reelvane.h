// The editor of the tape-deck add-on effect: two tape sides (tape type menu, reel picture, large
// and small dials), the VU and level meters between them, the record switch, and the tape
// animation with its speed and old/new switches. Most pictures follow the tape type of a side; the
// record switch shows the recording reels and moves the level meters to the recording sources.
#pragma once

#include "forms/AddOnFrame.h"
#include "memAPI2/effects/FxTypeNumbers.h"

#include <QString>

class Reelvane : public CAddOnForm {
  Q_OBJECT

public:
  static constexpr int kEffectType = FxType::kReelvane;

  explicit Reelvane(QWidget* parent = nullptr, const char* name = nullptr, WFlags flags = 0);

  // Binds as the frame does once, then takes the unit's VU type into the record look and the speed
  // switch into the animation. A second call with the same server does nothing.
  void postInitialize(TMemAPIBasic& server) override;
  // The speed switch's state.
  virtual bool playbackSpeed() const;

  int recordState() const { return m_record; }
  int vuAdjustMode() const { return m_vuAdjust; }
  int leftImageId() const { return m_leftImage; }
  int rightImageId() const { return m_rightImage; }
  // The folder of the tape animation's sequences where the image library lacks them.
  void setTapePathPrefix(const QString& prefix);
  QString tapePathPrefix() const;
  // Whether the server's backup-effect element holds the VU type and VU adjustment.
  static bool hasVUParameters(const TMemAPIBasic& server);

signals:
  void updateLeftView(int type);
  void updateRightView(int type);
  void recordUpdate(bool on);

public slots:
  int setCurrentImage(int id);
  void setLeftImage(int id);
  void setRightImage(int id);
  void handleRecord(bool enabled);
  void doVUChange();
  void updateVUControls();
  void setLeftFontColor(int id);
  void setRightFontColor(int id);
  void meterModeChange(int mode);
  void setPlaybackSpeed(bool status);

protected:
  bool reportsRebinding() const override { return true; }

private:
  void init();
  void setLabelColour(const char* label, const QColor& colour);
  // Leaves the record switch and the VU-adjust dial unbound where the model lacks their values.
  void unbindMissingVUParameters(TMemAPIBasic& server);

  int m_record = 0;
  int m_vuAdjust = 0;
  int m_leftImage = 1;
  int m_rightImage = 1;
};
