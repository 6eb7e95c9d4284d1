// The dialog with which the user starts a complete synchronisation: the direction (device to
// computer, id 0, or computer to device, id 1) and whether all libraries take part. It holds no
// logic of its own; the server's synchronisation command runs it and reads the two choices.
#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TMemAPIBasic;

class synchronization : public QDialog {
  Q_OBJECT

public:
  synchronization(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                  Qt::WindowFlags flags = {});
  ~synchronization() override = default;

  virtual void postInitialize(TMemAPIBasic&) {}

  QButtonGroup* direction_item() const { return m_direction; }
  QCheckBox* allLibs_item() const { return m_allLibs; }
  QRadioButton* console2pc_item() const { return m_console2pc; }
  QRadioButton* pc2console_item() const { return m_pc2console; }
  QPushButton* ok_item() const { return m_ok; }
  QPushButton* cancel_item() const { return m_cancel; }

public slots:
  virtual void languageChange();

private:
  QCheckBox* m_allLibs = nullptr;
  QGroupBox* m_directionBox = nullptr;
  QButtonGroup* m_direction = nullptr;
  QRadioButton* m_console2pc = nullptr;
  QRadioButton* m_pc2console = nullptr;
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
};
