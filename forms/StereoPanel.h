// The console's master section as a narrow form: the stereo master fader with its value text, the
// stereo channel's on key (normal and grey), its select key and automation status, the layer and
// remote keys, the stereo/surround switch, the last recalled scene, the online indicator and a meter
// bridge showing the stereo bus or, in the console's surround modes, the surround buses in speaker
// order. The stereo tool derives from it and docks it in the main window.
#pragma once

#include "forms/EditorWindowFlags.h"

#include <QWidget>

class CFader;
class CHardwareWidget;
class CMeter;
class COnOffButton;
class CRadioButton;
class CSimpleNotifier;
class QButtonGroup;
class QFrame;
class QLabel;
class StateDisplayWidget;
class TMemAPIBasic;

class StereoPanel : public QWidget {
  Q_OBJECT

public:
  StereoPanel(QWidget* parent = nullptr, const char* name = nullptr, WFlags fl = 0);

  // Binds the panel to the server; only the first call does anything.
  virtual void postInitialize(TMemAPIBasic& server);

  TMemAPIBasic* server() const { return m_memapi; }

  // The form's controls the tool and the slots work on.
  QFrame* m_container = nullptr;
  COnOffButton* master_online_indicator = nullptr;
  StateDisplayWidget* StSurrMeter1 = nullptr;
  StateDisplayWidget* StSurrMeter2 = nullptr;
  StateDisplayWidget* StSurrMeter3 = nullptr;
  StateDisplayWidget* StSurrMeter4 = nullptr;
  QButtonGroup* buttonGroup2 = nullptr;
  QButtonGroup* buttonGroup = nullptr;
  CRadioButton* stereoRadioButton = nullptr;
  CRadioButton* surrRadioButton = nullptr;
  QLabel* scene_display = nullptr;
  StateDisplayWidget* w_auto = nullptr;
  COnOffButton* master_select = nullptr;
  COnOffButton* on = nullptr;
  COnOffButton* onGray = nullptr;
  CHardwareWidget* HARDWARE = nullptr;
  CFader* master_stereo_fader = nullptr;

public slots:
  virtual void handle_SetupSurrBusAssign(int busNo);
  virtual void handle_surroundModeChanged(int surround);
  virtual void handleSceneChange(int newSceneNumber);
  virtual void handleSelectChange(int select);
  virtual void setSurroundMode();
  virtual void setStereoMode();
  virtual void handleConnectionChange(int newState);
  virtual void handle_onlineOfflineMenuItem(bool v);
  virtual void handleButtonStateChanged();
  virtual void handleGroupMasterMuteChanged();

protected slots:
  virtual void languageChange();

private:
  void init();

  TMemAPIBasic* m_memapi = nullptr;
  CSimpleNotifier* m_dspOn = nullptr;
};

// Rebinds the meter to the level meter of the bus (0-7).
void meterNameAddress(TMemAPIBasic& server, CMeter* meter, int bus);
