// The synchronisation dialog: the direction of a complete synchronisation with the device and
// whether all libraries take part. The device server's synchronisation command runs it and reads
// the choice from its widgets.
#pragma once

#include "forms/DialogBuilder.h"
#include "forms/EditorWindowFlags.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TMemAPIBasic;

class synchronization : public QDialog {
  Q_OBJECT

public:
  synchronization(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false, WFlags flags = 0);
  ~synchronization() override;

  virtual void postInitialize(TMemAPIBasic&) {}
  // The id of the checked direction button (0 device to computer, 1 computer to device); -1 for none.
  int direction() const;

  QFrame* frame4;
  QCheckBox* allLibs_item;
  QGroupBox* direction_item;
  QRadioButton* console2pc_item;
  QRadioButton* pc2console_item;
  QPushButton* ok_item;
  QPushButton* cancel_item;

protected slots:
  virtual void languageChange();

protected:
  QGridLayout* synchronizationLayout;

private:
  void init();

  NS_DialogBuilder::TForm m_form;
  QButtonGroup* m_directions;
};
