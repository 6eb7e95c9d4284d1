// The picture widgets' page of the widget gallery: the surround mode panel following a bound mode
// pull-down, a zoom pull-down driving a picture switcher, a tab strip shown as background, meters
// from picture strips at several levels and the sliding panel closed and open.
#pragma once

#include "TGalleryPageWidget.h"

#include <QList>
#include <QWidget>

class CAnimMenu;
class CPixmapMeter;
class CPixmapSwitcher;
class CPullDownMenu;
class CSurroundPanel;
class TMemAPIBasic;

class TPictureGallery : public TGalleryPageWidget {
  Q_OBJECT

public:
  static constexpr const char* kTitle = "Tovra4000 Picture Gallery";

  explicit TPictureGallery(TMemAPIBasic& server, QWidget* parent = nullptr);

  CSurroundPanel* surround = nullptr;
  CPullDownMenu* mode = nullptr;
  CPullDownMenu* zoom = nullptr;
  CPixmapSwitcher* graph = nullptr;
  CPixmapSwitcher* tabs = nullptr;
  QList<CPixmapMeter*> meters;
  CPixmapMeter* rowMeter = nullptr;
  CAnimMenu* closedPanel = nullptr;
  CAnimMenu* openPanel = nullptr;

  // The parameters the pull-downs show (kInputGate/kGateKeyIn of two channels) and their values.
  struct TShown {
    int channel;
    long value;
  };
  static constexpr int kGateKeyInParam = 2;
  static constexpr TShown kMode{6, 2};
  static constexpr TShown kZoom{7, 1};
  static constexpr int kTab = 2;
  // Levels of the four column meters and the row meter, and the frames they show.
  static constexpr int kLevels[5] = {0x0400, 0x1C00, 0x2C00, 0x3FFF, 0x2400};
  static constexpr const char* kBounds = "300;600;C00;1200;1800;1E00;2400;2A00;3000;3600;3C00";
};
