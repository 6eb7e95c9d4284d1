// The least forms of the hall, room and plate reverb editors: binding, effect change, the opening
// zoom and the state of the animated parameter menu.
#pragma once

#include "EditorWindowFlags.h"
#include "EffectUnitWindow.h"

// What the three reverb forms share in their least form.
class CLeastReverbForm : public CEffectUnitWindow {
  Q_OBJECT

public:
  static constexpr bool kLeastForm = true;
  CLeastReverbForm(QWidget* parent, const char* name, WFlags flags);

  virtual void postInitialize(TMemAPIBasic& server) { takeEffectUnitFrom(server); }
  virtual void effectChanged() { ++m_effectChanges; }
  int menuStatus() const { return m_menuOpen ? 1 : 0; }
  int effectChanges() const { return m_effectChanges; }
  int openingZooms() const { return m_openingZooms; }

protected:
  void openMenu(int status) { m_menuOpen = status != 0; }
  void zoomOnOpening() { ++m_openingZooms; }

private:
  bool m_menuOpen = false;
  int m_effectChanges = 0;
  int m_openingZooms = 0;
};

class reverbEffect : public CLeastReverbForm {
  Q_OBJECT

public:
  using CLeastReverbForm::CLeastReverbForm;
  virtual void HallOpeningAutoZoom() { zoomOnOpening(); }
  void setMenuStatus(int status) { openMenu(status); }
};

class reverbRoomEffect : public CLeastReverbForm {
  Q_OBJECT

public:
  using CLeastReverbForm::CLeastReverbForm;
  virtual void RoomOpeningAutoZoom() { zoomOnOpening(); }
  virtual void setMenuStatus(int status) { openMenu(status); }
};

class reverbPlateEffect : public CLeastReverbForm {
  Q_OBJECT

public:
  using CLeastReverbForm::CLeastReverbForm;
  virtual void PlateOpeningAutoZoom() { zoomOnOpening(); }
  virtual void setMenuStatus(int status) { openMenu(status); }
};
