// A lamp driven by a meter channel and a threshold: it shows one of three pictures (inactive; the
// level at or above the threshold; the level below it). The threshold is an entry of a meter table
// of the device server chosen by the value of a threshold parameter (or one fixed level), and the
// lamp is active only while its state parameter is on and the device is online. A display: no undo,
// no defaults.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"
#include "memAPI2/ConsoleChannelNumbers.h"

#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <atomic>

class CSimpleNotifier;

class CThresholdMeter : public TPaintedWidget<QWidget>, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE
  Q_PROPERTY(QString imageList READ imageList WRITE setImageList)
  Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)
  Q_PROPERTY(QString stateNamedAddress READ stateNamedAddress WRITE setStateNamedAddress)
  Q_PROPERTY(QString thresholdNamedAddress READ thresholdNamedAddress WRITE setThresholdNamedAddress)
  Q_PROPERTY(int meterThresholdTableId READ meterThresholdTableId WRITE setMeterThresholdTableId)
  Q_PROPERTY(int thresholdLevel READ thresholdLevel WRITE setThresholdLevel)

public:
  // The pictures: inactive, at or above the threshold, below it.
  enum { kInactive = 0, kAtOrAbove = 1, kBelow = 2 };
  // Threshold meters bind on the console's channels below this one.
  enum { kMeterChannelLimit = ConsoleChannel::kInputCount };

  explicit CThresholdMeter(QWidget* parent = nullptr, const char* name = nullptr);
  ~CThresholdMeter() override;

  QString imageList() const { return m_names.join(QLatin1Char(';')); }
  QString pathPrefix() const { return m_pathPrefix; }
  QString stateNamedAddress() const { return m_stateNamedAddress; }
  QString thresholdNamedAddress() const { return m_thresholdNamedAddress; }
  int meterThresholdTableId() const { return m_meterThresholdTableId; }
  int thresholdLevel() const { return m_thresholdLevel; }
  // The picture the level, state, threshold and online flag call for.
  int thresholdState() const;
  int currentImage() const { return m_current; }
  int level() const { return m_level.load(); }
  int maximumIndex() const { return m_maximumIndex; }
  int imageCount() const { return int(m_images.size()); }

  void connectMemAPI() override;
  void disconnectMemAPI() override;
  int meterChannelLimit() const override { return kMeterChannelLimit; }
  QPixmap lookupPixmapInCache() const override;
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  void resetMeter();
  void setImageList(const QString& text);
  void setPathPrefix(const QString& text);
  void triggerUpdate();
  void changeState(int value);
  void changeThreshold(int value);
  void setStateNamedAddress(const QString& text) { m_stateNamedAddress = text; }
  void setThresholdNamedAddress(const QString& text) { m_thresholdNamedAddress = text; }
  void onlineChange(bool online);
  void setThresholdLevel(int level) { m_thresholdLevel = quint16(level); }
  void setMeterThresholdTableId(int id) { m_meterThresholdTableId = id; }

private:
  // Asks for the meter's levels, or lets go of them, when the device has that meter.
  void requestMeter(class TServerValues& meters, bool on);
  void loadImages();
  void showImage(int index);
  void setupTable();
  void deleteNotifiers();

  QStringList m_names;
  QString m_pathPrefix;
  QList<QPixmap> m_images;
  std::atomic<int> m_level{0};
  int m_current = 0;
  QString m_stateNamedAddress;
  QString m_thresholdNamedAddress;
  CSimpleNotifier* m_stateNotifier = nullptr;
  CSimpleNotifier* m_thresholdNotifier = nullptr;
  int m_state = 0;
  int m_threshold = 0;
  int m_maximumIndex = 0;
  int m_online = 0;
  quint16 m_thresholdLevel = 0;
  int m_meterThresholdTableId = 0;
  const unsigned short* m_table = nullptr;
  QMetaObject::Connection m_onlineConnection;
};
