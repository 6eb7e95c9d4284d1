// The tab bar of the library tab widget: toolkit tabs for the clicks, drawn by the program from
// its own title list with fixed-width tabs.
#pragma once

#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QStringList>
#include <QTabBar>

class CKarvTabWidget;

class CKarvTabBar : public TPaintedWidget<QTabBar> {
public:
  explicit CKarvTabBar(CKarvTabWidget* parent);

  void clearTabs();
  void addKarvTab(const QString& title);
  const QStringList& titles() const { return m_titles; }
  int tabWidth() const { return m_tabWidth; }
  void setTabWidth(int width)
  {
    m_tabWidth = width;
    redraw();
  }
  // Draws the look again (the tabs, the current tab or the colours changed).
  void redraw() { updateErasePixmap(nullptr); }
  // The rectangle of tab i: (tabWidth * i, 0, tabWidth, 20).
  QRect karvTabRect(int index) const { return QRect(m_tabWidth * index, 0, m_tabWidth, 20); }

  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

protected:
  QSize tabSizeHint(int index) const override;
  void showEvent(QShowEvent* event) override;

private:
  QStringList m_titles;
  int m_tabWidth = 130;
  CKarvTabWidget* m_owner;
  bool m_reportedFirst = false;
};
