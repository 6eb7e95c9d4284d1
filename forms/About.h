// The about box: the editor's icon, the product and version line, the two technology logos with
// their trademark lines, the copyright text and OK. The about command fills in the icon and the
// version line.
#pragma once

#include "forms/DialogBuilder.h"
#include "forms/EditorWindowFlags.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class TMemAPIBasic;

class About : public QDialog {
  Q_OBJECT

public:
  About(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false, WFlags flags = 0);
  ~About() override;

  void postIntialize(TMemAPIBasic&) {}

  QPushButton* OKButton;
  QLabel* about_editor_icon;
  QLabel* VersionTextLabel;
  QLabel* CopyrightTextLabel;
  QFrame* line1;
  QLabel* Plix2_icon;
  QLabel* Plix2TxtLabel;
  QFrame* line2;
  QLabel* KeplaRecall_icon;
  QLabel* KeplaRecallTextLabel;

protected slots:
  virtual void languageChange();

private:
  void init();

  NS_DialogBuilder::TForm m_form;
};
