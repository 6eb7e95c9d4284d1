// The choice popups' page of the widget gallery: popups bound to their parameters (an insert
// point, a key-in source from the channel-name table, a patch list with removed entries, a
// disabled popup), one that follows a channel selector, and the grid of the key-in popup open over
// its live value.
#pragma once

#include "TGalleryPageWidget.h"

#include <QList>
#include <QWidget>

class CHardwareWidget;
class CLabelDisplay;
class CPopup;
class TMemAPIBasic;

class TPopupGallery : public TGalleryPageWidget {
  Q_OBJECT

public:
  static constexpr const char* kTitle = "Tovra4000 Popup Gallery";

  explicit TPopupGallery(TMemAPIBasic& server, QWidget* parent = nullptr);

  // Opens the key-in popup's grid, as a press of its button does.
  void openKeyInGrid();

  CPopup* insertPoint = nullptr;
  CPopup* keyIn = nullptr;
  CPopup* patch = nullptr;
  CPopup* disabled = nullptr;
  CPopup* channel = nullptr;
  CHardwareWidget* selector = nullptr;
  QList<CLabelDisplay*> valueTexts;

  // The parameters the page binds and the values it gives them.
  struct TShown {
    int element;
    int param;
    int channel;
    long value;
  };
  // kInputInsert/kInsertLocInsert and kInputGate/kGateKeyIn.
  static constexpr TShown kInsert{24, 2, 14, 2};
  static constexpr TShown kKeyIn{29, 2, 15, 12};
  static constexpr TShown kPatch{29, 2, 16, 5};
  static constexpr TShown kDisabled{29, 2, 17, 1};
  static constexpr int kSelectorChannel = 6;

private:
  CPopup* popup(QWidget* parent, const char* name, const QRect& geometry);
};
