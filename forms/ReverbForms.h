// The editors of the hall, room and plate add-on reverbs: one design on the shared reverb form,
// each with its table, its own effect type and its slots under its type word.
#pragma once

#include "forms/ReverbFormsFrame.h"
#include "memAPI2/effects/FxTypeNumbers.h"

class reverbEffect : public CReverbForm {
  Q_OBJECT

public:
  static constexpr int kEffectType = FxType::kZolanHall;
  explicit reverbEffect(QWidget* parent = nullptr, const char* name = nullptr, WFlags flags = 0);

  // The hall warns when it is bound a second time.
  void postInitialize(TMemAPIBasic& server) override;
  void setMenuStatus(int status) { applyMenuStatus(status); }

public slots:
  virtual void init() { initReverb(); }
  virtual void HallRSizeChanged(int) { roomSizeChanged(); }
  virtual void HallMeterInOutChanged(int position) { meterPositionChanged(position); }
  virtual void HallOpeningAutoZoom() { openingAutoZoom(); }
};

class reverbRoomEffect : public CReverbForm {
  Q_OBJECT

public:
  static constexpr int kEffectType = FxType::kZolanRoom;
  explicit reverbRoomEffect(QWidget* parent = nullptr, const char* name = nullptr, WFlags flags = 0);
  void init() { initReverb(); }

public slots:
  virtual void RoomRSizeChanged(int) { roomSizeChanged(); }
  virtual void RoomMeterInOutChanged(int position) { meterPositionChanged(position); }
  virtual void setMenuStatus(int status) { applyMenuStatus(status); }
  virtual void RoomOpeningAutoZoom() { openingAutoZoom(); }
};

class reverbPlateEffect : public CReverbForm {
  Q_OBJECT

public:
  static constexpr int kEffectType = FxType::kZolanPlate;
  explicit reverbPlateEffect(QWidget* parent = nullptr, const char* name = nullptr, WFlags flags = 0);
  void init() { initReverb(); }

public slots:
  virtual void PlateRSizeChanged(int) { roomSizeChanged(); }
  virtual void PlateMeterInOutChanged(int position) { meterPositionChanged(position); }
  virtual void setMenuStatus(int status) { applyMenuStatus(status); }
  virtual void PlateOpeningAutoZoom() { openingAutoZoom(); }
};
