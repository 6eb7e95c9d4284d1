// The bar meter of one meter channel of the device: a level meter with a held peak segment, or a
// gain-reduction meter that grows from the top. The meter relay of the device server hands it the
// channel's 14-bit level and peak; a threshold table turns the level into a number of lit segments,
// and the bar is the picture of the fully lit meter clipped to them, over the background under the
// meter.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"
#include "Widgets/base/TRangeControl.h"
#include "memAPI2/ConsoleChannelNumbers.h"

#include <QAtomicInt>
#include <QPixmap>
#include <QWidget>

#include <atomic>

class CMeter : public TPaintedWidget<QWidget>, public TRangeControl, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE
  Q_PROPERTY(QPixmap meterImage READ meterImage WRITE setMeterImage)
  Q_PROPERTY(QPixmap reductionImage READ reductionImage WRITE setReductionImage)
  Q_PROPERTY(bool reductionMode READ reductionMode WRITE setReductionMode)
  Q_PROPERTY(bool points32Mode READ points32Mode WRITE setPoints32Mode)

public:
  // Level meters bind on the console's channels below this one.
  enum { kMeterChannelLimit = ConsoleChannel::kFirstRemote };

  explicit CMeter(QWidget* parent = nullptr, const char* name = nullptr);
  ~CMeter() override;

  QPixmap meterImage() const { return m_meterImage; }
  QPixmap reductionImage() const { return m_reductionImage; }
  bool reductionMode() const { return m_reductionMode; }
  bool points32Mode() const { return m_points32Mode; }
  bool vertical() const { return m_vertical; }
  // The number of thresholds among the first maxValue() of the current table that are not above
  // the level.
  int meterLevelIndex(unsigned short level) const;
  const unsigned short* thresholdTable() const { return m_table; }
  quint16 level() const { return m_level.load(); }
  quint16 peakLevel() const { return m_peakLevel.load(); }
  int peakIndex() const { return m_peakIndex; }
  int segmentSize() const { return m_segmentSize; }
  // "CMeter/<object name>/<bar position>/reduction|level".
  QString classifyState() const;

  void connectMemAPI() override;
  void disconnectMemAPI() override;
  int meterChannelLimit() const override { return kMeterChannelLimit; }
  QPixmap lookupPixmapInCache() const override;
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  void setMeterImage(const QPixmap& picture);
  void setReductionImage(const QPixmap& picture) { m_reductionImage = picture; }
  void setReductionMode(bool on);
  void setPoints32Mode(bool on);
  void resetMeter();
  void onlineChange(bool online);

protected:
  void valueChange() override;

private:
  // Asks for the meter's levels, or lets go of them, when the device has that meter.
  void requestMeter(class TServerValues& meters, bool on);
  void setupTable();
  void resetLevels();
  // The relay's 4-byte update as it reaches the GUI thread.
  void applyLevels();
  // The length the bar runs along.
  int availableLength() const { return m_vertical ? height() : width(); }
  bool drawPeak() const { return !m_reductionMode; }

  std::atomic<quint16> m_level{0};
  std::atomic<quint16> m_peakLevel{0};
  quint16 m_lastPeakLevel = 0;
  int m_peakIndex = 0;
  QAtomicInt m_updatePosted{0};
  bool m_needsRepaint = false;
  int m_segmentSize = 0;
  bool m_vertical = true;
  bool m_reductionShown = false;
  bool m_reductionMode = false;
  bool m_points32Mode = false;
  QPixmap m_meterImage;
  QPixmap m_reductionImage;
  const unsigned short* m_table = nullptr;
  QMetaObject::Connection m_onlineConnection;
};
