// A level meter drawn as one frame of a picture strip: the strip holds n frames stacked top to
// bottom (ColImages) or side by side (RowImages), and the meter shows the frame that the latest
// level of its meter channel maps to. Levels map to frames through a threshold table: one of the
// server's meter tables (meterTableId, chosen at each binding) or the meter's own hexadecimal
// bound list. Several alternative strips may be given; setCurrentImage chooses the one shown.
// Display only: it writes nothing, takes no part in undo and is never reset to a default.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <vector>

class CPixmapMeter : public TPaintedWidget<QWidget>, public TMemProxy {
  Q_OBJECT
  Q_PROPERTY(QString imageList READ imageList WRITE setImageList)
  Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)
  Q_PROPERTY(SubDirection subDirection READ subDirection WRITE setSubDirection)
  Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
  Q_PROPERTY(QString boundList READ boundList WRITE setBoundList)
  Q_PROPERTY(int meterTableId READ meterTableId WRITE setMeterTableId)
  TMEMPROXY_TOOLKIT_FACE

public:
  enum SubDirection { ColImages = 0, RowImages = 1 };
  Q_ENUM(SubDirection)

  explicit CPixmapMeter(QWidget* parent = nullptr, const char* name = nullptr);
  ~CPixmapMeter() override;

  QString imageList() const { return m_imageNames.join(QLatin1Char(';')); }
  QString pathPrefix() const { return m_pathPrefix; }
  SubDirection subDirection() const { return m_subDirection; }
  int nSubImages() const { return m_nSubImages; }
  QString boundList() const { return m_boundList; }
  int meterTableId() const { return m_meterTableId; }

  int currentImage() const { return m_currentImage; }
  int subImage() const { return m_subImage; }
  int levelIndex() const { return m_levelIndex.load(); }
  int stripCount() const { return int(m_images.size()); }
  // The frame index of a level: the number of searched thresholds not above it.
  int meterLevelIndex(unsigned short level) const;
  // The number of thresholds searched, and whether they are the server's.
  int maxIndex() const;
  bool usesServerTable() const { return m_serverTable != nullptr; }

  void connectMemAPI() override;
  void disconnectMemAPI() override;

  // "CPixmapMeter/<object name>/<strip>": the cache key of the shown strip's look.
  QString classifyState() const;
  QPixmap lookupPixmapInCache() const override;
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  void setCurrentImage(int index);
  // Frame 0 at once.
  virtual void resetMeter();
  // Every online or offline change of the device drops the meter to frame 0.
  virtual void onlineChange(bool online);
  void setImageList(const QString& text);
  void setPathPrefix(const QString& text);
  void setBoundList(const QString& text);
  void setMeterTableId(int id) { m_meterTableId = id; }
  void setSubDirection(SubDirection direction);
  void setnSubImages(int count);

private:
  void setupMeterTable();
  void setupBoundTable();
  void adjustParams();
  void valueChange();
  // The server's meter functions (null for a server without meters).
  class TServerValues* meterServer() const;
  // Asks for the meter's levels, or lets go of them, when the device has that meter.
  void requestMeter(class TServerValues& meters, bool on);

  // The server's table while one was chosen at binding; else the meter's own thresholds are read
  // where they are now (they are resized by setnSubImages).
  const unsigned short* m_serverTable = nullptr;
  int m_serverMaxIndex = 0;
  QStringList m_imageNames;
  QString m_pathPrefix;
  QString m_boundList;
  QList<QPixmap> m_images;
  std::vector<unsigned short> m_bounds{0};
  std::atomic<int> m_levelIndex{0};
  int m_currentImage = 0;
  int m_subImage = 0;
  int m_nSubImages = 1;
  int m_meterTableId = 0;
  SubDirection m_subDirection = ColImages;
};
