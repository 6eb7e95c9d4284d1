// Helpers of the tests of the selected-channel window's insert, send, group and solo sections: the
// window's message boxes answered and recorded, values as the device reports them, and a choice made
// in a popup's grid as the user makes it (the popup's question answered by the boxes).
#pragma once

#include "SelectedChannelFixtures.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "Widgets/CPopup.h"
#include "Widgets/CPopupItem.h"
#include "Widgets/CPopupLabel.h"

#include <QStringList>

class SectionBoxes : public NS_Utilities::TUserDialogs {
public:
  SectionBoxes() { NS_Utilities::setUserDialogs(this); }
  ~SectionBoxes() override { NS_Utilities::setUserDialogs(nullptr); }
  QString saveFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
  QString openFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
  Button question(QWidget*, const QString&, const QString& text, bool, Button) override
  {
    questions << text;
    return answer;
  }
  Button confirmChange(QWidget*, const QString&, const QString& text) override
  {
    questions << text;
    return answer;
  }
  void critical(QWidget*, const QString& caption, const QString& text) override { warning(nullptr, caption, text); }
  void warning(QWidget*, const QString& caption, const QString& text) override
  {
    warnings << text;
    captions << caption;
  }
  Button answer = Yes;
  QStringList questions, warnings, captions;
};

class SectionTest : public SelectedChannelTest {
protected:
  // A value as the device's messages store it (nothing goes back to the device), then delivered.
  void writeAsDevice(int element, int param, int channel, long v)
  {
    s().setIndParamAndDirty(element, param, channel, v, 4063);
    deliver();
  }
  // Opens the popup's grid and presses the cell of that text, as the user does.
  bool choose(CPopup* popup, const QString& entry)
  {
    popup->dynamicPopup();
    CPopupItem* grid = popup->PopupItem();
    if (!grid)
      return false;
    for (CPopupLabel* cell : grid->cells())
      if (cell->text() == entry) {
        cell->customPressed();
        deliver();
        return true;
      }
    grid->cancelClose();
    return false;
  }

  SectionBoxes boxes;
};
