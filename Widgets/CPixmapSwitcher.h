// A label that shows one picture of a list, chosen by index: a graph following a zoom selector, an
// indicator stepping through pictures, or a tab strip whose tabs are regions of the picture. The
// picture can come from the second half of the list (image group 1), be cut to the top slice of a
// vertical strip, or be given to the widget as its background (usesPalleteBitmap), so that the
// widgets on it show it through.
#pragma once

#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QStringList>

class CPixmapSwitcher : public TPaintedWidget<QLabel> {
  Q_OBJECT
  Q_PROPERTY(QString imageList READ imageList WRITE setImageList)
  Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)
  Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
  Q_PROPERTY(bool usesPalleteBitmap READ usesPalleteBitmap WRITE setUsesPalleteBitmap)
  Q_PROPERTY(bool tabbed READ tabbed WRITE setTabbed)
  Q_PROPERTY(QRect tabArea READ tabArea WRITE setTabArea)

public:
  explicit CPixmapSwitcher(QWidget* parent = nullptr, const char* name = nullptr);
  ~CPixmapSwitcher() override;

  int getCurrentImageID() const { return m_currentIndex; }
  int imageGroup() const { return m_group; }
  int imageCount() const { return int(m_images.size()); }
  // The picture of an index with the image group: images[(N / 2) * group + index]; null outside.
  QPixmap pictureOf(int index) const;
  void updateHeight();
  void adjustParams();

  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  QString imageList() const { return m_imageNames.join(QLatin1Char(';')); }
  QString pathPrefix() const { return m_pathPrefix; }
  int nSubImages() const { return m_nSubImages; }
  bool usesPalleteBitmap() const { return m_usesPalleteBitmap; }
  QRect tabArea() const { return m_tabArea; }
  bool tabbed() const { return m_tabbed; }
  void setImageList(const QString& text);
  void setPathPrefix(const QString& text);
  void setnSubImages(int count);
  void setUsesPalleteBitmap(bool on);
  void setTabArea(const QRect& area) { m_tabArea = area; }
  void setTabbed(bool on) { m_tabbed = on; }
  void setCurrentImage(int index);
  void toggleImage();
  void toggleVisible();
  // Takes effect at the next change of index.
  void setImageGroup(bool second) { m_group = second ? 1 : 0; }
  void updateDimensions();

signals:
  void indexChanged(int index);

protected:
  void mousePressEvent(QMouseEvent* event) override;

private:
  QPixmap imageAt(int index) const;

  QStringList m_imageNames;
  QString m_pathPrefix;
  QList<QPixmap> m_images;
  int m_currentIndex = 0;
  int m_nSubImages = 1;
  int m_group = 0;
  bool m_usesPalleteBitmap = false;
  bool m_tabbed = false;
  QRect m_tabArea;
};
