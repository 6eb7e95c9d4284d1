// The system setup dialog: the MIDI input and output ports to the device, the editor's device
// number and the store and recall confirmations. It starts from the editor preferences and the
// MIDI port object every time, and writes them only on OK.
#pragma once

#include "forms/DialogBuilder.h"
#include "forms/EditorWindowFlags.h"

#include <QDialog>
#include <QUuid>

class IMIDIPortAccessor;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QGroupBox;
class TMemAPIBasic;

class SystemSetup : public QDialog {
  Q_OBJECT

public:
  SystemSetup(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false, WFlags flags = 0);
  ~SystemSetup() override;

  virtual void postInitialize(TMemAPIBasic& server);

  // The ports chosen on OK, as the dialog stores them: input id and name (selectors 9 and 13), then
  // output id and name (10 and 14), then the port object switches to them.
  static void applyPorts(TMemAPIBasic& server, const QUuid& input, const QString& inputName, const QUuid& output,
                         const QString& outputName);
  // A host that chooses ports for its plug-ins (the stand-in host) has them taken as the user's
  // first setup would store them, while neither a session nor an earlier setup set up a port (one
  // that chose "Not Assigned" for both did) and no port is in use. True when ports were taken.
  static bool takeHostChoice(TMemAPIBasic& server);

  QLabel* textLabel2;
  QComboBox* combobox_inp_item;
  QLabel* textLabel2_2;
  QComboBox* combobox_iout_tem;
  QGroupBox* console_device_id;
  QRadioButton* radio_1;
  QRadioButton* radio_2;
  QRadioButton* radio_3;
  QRadioButton* radio_4;
  QRadioButton* radio_5;
  QRadioButton* radio_6;
  QRadioButton* radio_7;
  QRadioButton* radio_8;
  QGroupBox* Confirmation;
  QCheckBox* confirmation_store;
  QCheckBox* confirmation_recall;
  QPushButton* buttonHelp;
  QPushButton* buttonOk;
  QPushButton* buttonCancel;

public slots:
  // Fills the dialog, runs it and applies the result.
  virtual void execute(IMIDIPortAccessor* ports);

protected slots:
  virtual void languageChange();

protected:
  QGridLayout* SystemSetupLayout;
  QHBoxLayout* Layout1;
  QButtonGroup* m_deviceIds;

private:
  void init();

  NS_DialogBuilder::TForm m_form;
  TMemAPIBasic* m_server = nullptr;
};
