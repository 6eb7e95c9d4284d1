// The choice button of the editor windows: a flat button that shows the text of the current entry
// of a list (a patch, an insert point, a key-in source, a surround mode, a console channel) and,
// when pressed, opens a grid of all entries just below it (CPopupItem). Choosing a cell writes the
// entry's value to the bound parameter or, when the popup follows a channel selector, moves the
// selector. The entry texts come from the labels property or, once, from a string table of the
// server. Entries can be removed; the remaining ones keep their values.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QSize>
#include <QStringList>

#include <memory>

class CHardwareWidget;
class CPopupItem;

class CPopup : public TPaintedWidget<QPushButton>, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE
  Q_PROPERTY(QString labels READ labels WRITE setLabels)
  Q_PROPERTY(int columnsCount READ columnsCount WRITE setColumnsCount)
  Q_PROPERTY(int cellMargin READ cellMargin WRITE setCellMargin)
  Q_PROPERTY(int cellSpacing READ cellSpacing WRITE setCellSpacing)
  Q_PROPERTY(int tableId READ tableId WRITE setTableId)
  Q_PROPERTY(QSize labelSize READ labelSize WRITE setLabelSize)
  Q_PROPERTY(QColor buttonTextColor READ buttonTextColor WRITE setButtonTextColor)

public:
  explicit CPopup(QWidget* parent = nullptr, const char* name = nullptr);
  ~CPopup() override;

  // The open grid, or null.
  CPopupItem* PopupItem() const;
  // The index of the current entry, -1 before the first choice.
  int currentSelection() const { return m_currentSelection; }
  unsigned long ConfirmId() const { return m_confirmId; }
  void setConfirmId(unsigned long id) { m_confirmId = id; }
  CHardwareWidget* hardwareProxy() const;
  // Ties the popup to a channel selector (null unties it): the popup then ignores its parameter,
  // follows the selector's channelChanged(int) and a choice moves the selector.
  void setHardwareProxy(CHardwareWidget* hw);

  // The entry texts as a list (the labels property joins them with ";").
  const QStringList& labelList() const { return m_labels; }
  int count() const { return int(m_labels.size()); }
  // The parameter value of entry i; an index outside the list counts as 0.
  int calculateValueFromIndex(int i) const;
  // The value of each remaining entry once an entry was removed; null before.
  const QList<int>* valueList() const { return m_values.get(); }

  QPixmap lookupPixmapInCache() const override { return {}; }
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  QString labels() const { return m_labels.join(QLatin1Char(';')); }
  int columnsCount() const { return m_columnsCount; }
  QSize labelSize() const { return m_labelSize; }
  int cellMargin() const { return m_cellMargin; }
  int cellSpacing() const { return m_cellSpacing; }
  // Positive: the table the texts are loaded from at the next use; negative once loaded.
  int tableId() const { return m_tableId; }
  QColor buttonTextColor() const { return m_buttonTextColor; }
  void setLabels(const QString& labels);
  void setColumnsCount(int columns) { m_columnsCount = columns; }
  void setLabelSize(const QSize& size) { m_labelSize = size; }
  void setCellMargin(int margin) { m_cellMargin = margin; }
  void setCellSpacing(int spacing) { m_cellSpacing = spacing; }
  // Chooses entry i: shows it and writes its value (or moves the channel selector), then tells.
  void setSelection(int i);
  // Shows the entry of a parameter value without writing or telling.
  void setSelectText(int value);
  void updateErasePixmapBridge();
  void setTableId(int id);
  void setButtonTextColor(const QColor& color);
  // Opens the grid below the button.
  void dynamicPopup();
  // Removes entry i; the others keep their values.
  void removeMenuEntry(int i);

signals:
  void selectionChanged(int selection);
  void selectionChanged(int selection, CPopup* popup);
  void updateTableId(int tableId);
  void closePopup();

protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  // Loads the entry texts from the string table when one is pending.
  void loadEntryTexts();
  // The text of entry i, or of entry 0 when i is outside the list; null for an empty list.
  QString entryText(int i) const;

  QPointer<CPopupItem> m_popupItem;
  QStringList m_labels;
  std::unique_ptr<QList<int>> m_values;
  int m_columnsCount = 12;
  QSize m_labelSize{37, 16};
  int m_cellMargin = 3;
  int m_cellSpacing = 1;
  int m_tableId = 0;
  int m_currentSelection = -1;
  QPointer<CHardwareWidget> m_hardwareProxy;
  unsigned long m_confirmId = 0;
  QColor m_buttonTextColor{165, 207, 211};
};
