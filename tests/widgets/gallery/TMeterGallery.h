// The meters' page of the widget gallery: level meters of 12 and 32 segments, gain-reduction
// meters, horizontal meters, threshold lamps and the time-code counter, each bound to a meter
// channel of its own and moving with the levels the device (the simulator) reports.
#pragma once

#include "TGalleryPageWidget.h"

#include <QList>
#include <QWidget>

class CMeter;
class CThresholdMeter;
class CTimeDisplay;
class TMemAPIBasic;

class TMeterGallery : public TGalleryPageWidget {
  Q_OBJECT

public:
  static constexpr const char* kTitle = "Tovra4000 Meter Gallery";

  explicit TMeterGallery(TMemAPIBasic& server, QWidget* parent = nullptr);

  // Input channels 1 to 8 (12 segments), buses 1 to 4 (32 segments), the compressor gain reduction
  // of inputs 1 to 4, effect unit outputs 1 to 4 (horizontal), the gate lamps of inputs 1 to 4.
  QList<CMeter*> inputMeters;
  QList<CMeter*> busMeters;
  QList<CMeter*> reductionMeters;
  QList<CMeter*> effectMeters;
  QList<CThresholdMeter*> gateLamps;
  CTimeDisplay* timeDisplay = nullptr;

  // The fixed threshold of the lamps.
  static constexpr int kGateThreshold = 2563;

private:
  // A meter over the dark picture of its segments, bound on the channel.
  CMeter* meter(QWidget* parent, const QString& name, const QString& pictures, const QString& address, const QPoint& at,
                int channel, bool reduction = false, bool points32 = false);
};
