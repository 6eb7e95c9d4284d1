// The grid window of a choice popup: a stay-on-top popup window just below the button with one
// cell (CPopupLabel) per entry, columnsCount cells to a row. It is made anew each time the popup
// opens and deletes itself when it closes. The mouse and the arrow keys highlight a cell; a click,
// Space or Return chooses it, after the question the popup's confirmation identifier asks for.
// Escape, or a click anywhere outside it, closes it with nothing chosen, as a menu closes; the
// toolkit hands that click to nothing else. It is drawn in the panel's colours, as the menus and
// lists are.
#pragma once

#include <QLabel>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>

class CPopup;
class CPopupLabel;
class TMemAPIBasic;

class CPopupItem : public QLabel {
  Q_OBJECT

public:
  CPopupItem(CPopup* popup, const QStringList& texts, QWidget* parent);
  ~CPopupItem() override;

  int selectedItem() const { return m_selectedItem; }
  int highlightedItem() const { return m_highlightedItem; }
  const QStringList& texts() const { return m_texts; }
  // The cells in entry order.
  const QList<CPopupLabel*>& cells() const { return m_cells; }
  // The columns of the grid: the popup's columnsCount, at least 1.
  int columns() const { return m_columns; }

  // The position of the first text equal to t, or the number of texts when there is none.
  int textToNo(const QString& t) const;
  // From a cell's enter event: the cell gets the hover palette and becomes the highlighted one.
  void setHighlightedItem(QWidget* cell);

  // The position a window of geometry g at position pos moves to so that it stays inside the
  // available area a (pos itself when a holds g).
  static QPoint adjustedPosition(const QRect& g, const QPoint& pos, const QRect& a);
  // The cell the arrow keys lead to from cell k in a grid of n cells and c columns; Space, Return
  // and Enter keep k; -1 for any other key. The result may lie outside the grid (nothing moves).
  static int navigate(int key, int k, int n, int c);

  // The patch questions: the text of the question and 1 when it must be asked, else 0.
  int charInsOutPatchConfirm(QString& text, int channel, CPopupLabel* cell, TMemAPIBasic& server) const;
  int charFxOutPatchConfirm(QString& text, int n, CPopupLabel* cell, TMemAPIBasic& server) const;

public slots:
  // Places the grid below the button, shows it and keeps it on screen.
  void popup();
  // Closes the grid, applying the cell first when accept is true.
  void customClose(CPopupLabel* cell, bool accept);
  void cancelClose();
  void adjustPositionToRect();
  void setPopupParent(CPopup* popup) { m_popupParent = popup; }
  CPopup* getPopupParent() const { return m_popupParent; }
  void setSelectedItem(int i) { m_selectedItem = i; }
  // Follows the model while open: cell i is shown as the selected one.
  void updateSelected(int i);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  CPopupLabel* cellAt(int i) const { return i >= 0 && i < m_cells.size() ? m_cells.at(i) : nullptr; }
  // The cell becomes the selected one and its entry is chosen on the popup.
  void applyPopupItemLabel(CPopupLabel* cell);

  int m_selectedItem;
  int m_highlightedItem = -1;
  QStringList m_texts;
  CPopup* m_popupParent;
  QList<CPopupLabel*> m_cells;
  int m_columns = 1;
};
