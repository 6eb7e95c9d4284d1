// A picture label bound to one parameter that shows one picture per choice and opens a
// check-marked menu of the choices when clicked: value v selects menu entry v and picture v. The
// pictures are one file per entry (list mode, nSubImages 1) or one strip of nSubImages pictures
// stacked top to bottom (strip mode). incMenu and decMenu step the choice without wrapping.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QVector>

class CMenuObject;

class CPullDownMenu : public TPaintedWidget<QLabel>, public TMemProxy {
  Q_OBJECT
  Q_PROPERTY(QString imageList READ imageList WRITE setImageList)
  Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)
  Q_PROPERTY(QString menuItemList READ menuItemList WRITE setMenuItemList)
  Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
  TMEMPROXY_TOOLKIT_FACE

public:
  explicit CPullDownMenu(QWidget* parent = nullptr, const char* name = nullptr);
  ~CPullDownMenu() override;

  QString imageList() const { return m_imageNames.join(QLatin1Char(';')); }
  QString pathPrefix() const { return m_pathPrefix; }
  QString menuItemList() const { return m_menuTexts.join(QLatin1Char(';')); }
  int nSubImages() const { return m_nSubImages; }

  int currentIndex() const { return m_currentIndex; }
  CMenuObject* menu() const { return m_menu; }
  const QVector<int>& idList() const { return m_idList; }
  // nSubImages in strip mode, the number of loaded images in list mode.
  int imageCount() const;
  // Opens the menu below the label.
  void popup();

  void connectMemAPI() override;
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  void setImageList(const QString& text);
  void setPathPrefix(const QString& text);
  void setMenuItemList(const QString& text);
  void setnSubImages(int count);
  // Shows the entry and writes it to the parameter (not while silent).
  void setCurrentImage(int index);
  // The next picture, back to 0 after the last loaded image.
  void toggleImage();
  // A choice reported by a graph: entry and check mark follow.
  void indexChanged(int index);
  void incMenu();
  void decMenu();

signals:
  void valueChanged(int index);

protected slots:
  // A menu entry was activated, or an entry chosen by value.
  void changedTheMenu(int id);

protected:
  void mousePressEvent(QMouseEvent* event) override;

private:
  void updateCheck(int id);
  void updateDimensions();
  void adjustParams();
  // Checks the entry of a picture index when it has one.
  void checkEntry(int index);

  QStringList m_imageNames;
  QString m_pathPrefix;
  QStringList m_menuTexts;
  QList<QPixmap> m_images;
  int m_currentIndex = 0;
  CMenuObject* m_menu = nullptr;
  QVector<int> m_idList;
  int m_nSubImages = 1;
};
