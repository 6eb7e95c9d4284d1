// The pairing-mode dialog: how two console channels become a pair (the left channel's settings
// copied to the right one, the right one's to the left one, or both reset).
#pragma once

#include "forms/DialogBuilder.h"
#include "forms/EditorWindowFlags.h"

#include <QDialog>

class QGridLayout;
class QGroupBox;
class QPushButton;
class TMemAPIBasic;

class SelectedEffectUnit : public QDialog {
  Q_OBJECT

public:
  enum EAction { kNoAction = 0, kLeft2Right = 1, kRight2Left = 2, kResetBoth = 3 };

  SelectedEffectUnit(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false, WFlags flags = 0);
  ~SelectedEffectUnit() override;

  int actionKind() const { return m_action; }

  QGroupBox* groupBox1;
  QPushButton* left2right_button;
  QPushButton* right2left_button;
  QPushButton* resetBoth_button;
  QPushButton* cancel_button;

public slots:
  virtual void postInitialize(TMemAPIBasic& server) { m_server = &server; }
  // Each chooses its action and accepts the dialog.
  virtual void setLeft2Right();
  virtual void setRight2Left();
  virtual void setResetBoth();

protected slots:
  virtual void languageChange();

protected:
  QGridLayout* SelectedEffectUnitLayout;

private:
  void init();
  void choose(EAction action);

  NS_DialogBuilder::TForm m_form;
  TMemAPIBasic* m_server = nullptr;
  int m_action = kNoAction;
};
