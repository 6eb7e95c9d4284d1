// The strips-and-curves page of the widget gallery: two aux-send strips of one channel (sends 1-4
// and 5-8) in their four send states, the bus-assign buttons of a channel in stereo and in 5.1, the
// compressor, expander and compander curves of three channels and the EQ curve of a channel, each
// bound to parameters whose values the page sets to show the state.
#pragma once

#include "TGalleryPageWidget.h"

#include <QList>
#include <QWidget>

class CCompCurve;
class CCompositeAux;
class CCompositeRouter;
class CEqCurve;
class TMemAPIBasic;

class TStripGallery : public TGalleryPageWidget {
  Q_OBJECT

public:
  static constexpr const char* kTitle = "Tovra4000 Strip Gallery";

  explicit TStripGallery(TMemAPIBasic& server, QWidget* parent = nullptr);

  CCompositeAux* auxLow = nullptr;  // sends 1-4
  CCompositeAux* auxHigh = nullptr;  // sends 5-8
  // The stereo strip: its buttons are bound, the strip is not, so it draws the plain pictures as in
  // stereo; the 5.1 strip follows the scene, which the page sets to 5.1.
  CCompositeRouter* routerStereo = nullptr;
  CCompositeRouter* router51 = nullptr;
  QList<CCompCurve*> curves;  // compressor, expander, compander
  CEqCurve* eq = nullptr;

  static constexpr int kAuxChannel = 14;
  static constexpr int kRouterChannel = 15;
  static constexpr int kCurveChannels[3] = {16, 17, 18};
  static constexpr int kEqChannel = 19;
  // Send n's (on, pre, level) as the page sets them, for n = 1..8.
  struct TSend {
    int on, pre, level;
  };
  static constexpr TSend kSends[8] = {{1, 0, 820},  {1, 1, 600}, {0, 0, 420}, {0, 1, 900},
                                      {1, 0, 1023}, {1, 0, 300}, {1, 1, 700}, {0, 0, 0}};
  // The buses the channel is assigned to (bit k: bus k + 1), and 5.1's assignment of buses 1-6.
  static constexpr int kBuses = 0x2D;
  static constexpr int kAssign51[6] = {0, 1, 4, 5, 2, 3};

private:
  CCompositeAux* auxStrip(QWidget* parent, const char* name, int firstSend, const QPoint& at);
  void set(int element, int param, int channel, long value);
};
