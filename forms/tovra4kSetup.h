// The device setup dialog "Tovra Setup": the device's input source (analog or digital) and input
// mode (mono or stereo), shown as they were when the dialog was bound and written on OK.
#pragma once

#include "forms/DialogBuilder.h"
#include "forms/EditorWindowFlags.h"

#include <QDialog>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TMemAPIBasic;

class tovra4kSetup : public QDialog {
  Q_OBJECT

public:
  tovra4kSetup(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false, WFlags flags = 0);
  ~tovra4kSetup() override;

  // Binds the dialog once and shows the device's current input mode and source.
  virtual void postInitialize(TMemAPIBasic& server);

  QFrame* frame4;
  QGroupBox* in_source;
  QRadioButton* in_source_analog;
  QRadioButton* in_source_digital;
  QGroupBox* in_mode;
  QRadioButton* in_mode_mono;
  QRadioButton* in_mode_stereo;
  QPushButton* ok_item;
  QPushButton* cancel_item;

public slots:
  virtual void handle_cancel();
  // Writes the input mode, then the input source; refused in compare mode.
  virtual void handle_ok();

protected slots:
  virtual void languageChange();

private:
  void init();

  NS_DialogBuilder::TForm m_form;
  QButtonGroup* m_sourceIds;
  QButtonGroup* m_modeIds;
  TMemAPIBasic* m_server = nullptr;
};
