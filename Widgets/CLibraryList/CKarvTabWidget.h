// The tab widget that carries the two library panels: an own-drawn tab bar and a rounded frame
// below it. It can follow its parent's size and resize a child widget stack with itself.
#pragma once

#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QColor>

#include "KernelLayer/support/PanelLook.h"
#include <QObject>
#include <QWidget>

class CKarvTabBar;
class CKarvTabWidget;

// Follows the parent's resize while the tab widget is anchored; never consumes an event.
class TKarvTabEater : public QObject {
public:
  explicit TKarvTabEater(CKarvTabWidget* widget) : m_widget(widget) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  CKarvTabWidget* m_widget;
};

class CKarvTabWidget : public TPaintedWidget<QWidget> {
  Q_OBJECT
  Q_PROPERTY(QString titleString READ titleString WRITE setTitleString)
  Q_PROPERTY(int tabWidth READ tabWidth WRITE setTabWidth)
  Q_PROPERTY(bool anchor READ anchor WRITE setAnchor)

public:
  // The dark blue-grey behind the tabs.
  static QColor bgColor() { return QColor::fromRgb(NS_PanelLook::colours().raised); }

  explicit CKarvTabWidget(QWidget* parent, const char* name = nullptr);
  ~CKarvTabWidget() override;

  virtual void setTitleString(QString titles);
  virtual void setTabWidth(int width);
  virtual void setEnblFontColor(QColor colour);
  virtual void setDisablFontColor(QColor colour);
  virtual void setAnchor(bool anchor);
  virtual void setAnchorMarginRight(int margin);
  virtual void setAnchorMarginBottom(int margin);
  virtual void setWidgetStackAnchor(bool anchor);
  virtual void setWidgetStackMarginRight(int margin);
  virtual void setWidgetStackMarginBottom(int margin);
  QString titleString() const { return m_titleString; }
  int tabWidth() const;
  QColor enblFontColor() const { return m_enblFont; }
  QColor disablFontColor() const { return m_disablFont; }
  bool anchor() const { return m_anchor; }
  int anchorMarginRight() const { return m_marginRight; }
  int anchorMarginBottom() const { return m_marginBottom; }
  bool widgetStackAnchor() const { return m_stackAnchor; }
  int currentTab() const { return m_current; }
  CKarvTabBar* tabBar() const { return m_bar; }

  void resizeToAncher();
  QWidget* getChildWStack() const;
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  void changeTab(int index);

signals:
  void tabChanged(int index);

protected:
  void resizeEvent(QResizeEvent* event) override;

private slots:
  void changeTabWithInternalId(int id);

private:
  int m_current = -1;
  QColor m_enblFont;
  QColor m_disablFont;
  bool m_anchor = false;
  int m_marginRight = 10;
  int m_marginBottom = 10;
  CKarvTabBar* m_bar = nullptr;
  QString m_titleString;
  bool m_stackAnchor = false;
  int m_stackMarginRight = 10;
  int m_stackMarginBottom = 10;
  TKarvTabEater* m_eater = nullptr;
};
