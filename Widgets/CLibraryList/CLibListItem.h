// One row of a library list: it keeps no data of its own but paints the entry's number, title,
// marks and links from the list's operator at every paint. Selection is drawn by the row itself:
// with the list focused the title cell's colours are swapped.
#pragma once

#include <QListWidgetItem>
#include <QStyledItemDelegate>

class CLibraryList;
class QPainter;

class CLibListItem : public QListWidgetItem {
public:
  explicit CLibListItem(CLibraryList* list);

  // The entry's title (read through the list), not a stored text.
  QString text() const;
  // Stores the text and writes it as the entry's title.
  void setText(const QString& text);
  void putText(const QString& text) { setText(text); }

  // Paints the row into rect; selected and focused decide the swapped colours.
  void paint(QPainter& painter, const QRect& rect, bool selected) const;

private:
  // The insert line, or the copy (triangle) or swap (cross) mark on the drop row.
  void paintDropMark(QPainter& painter, int row, int height) const;

  CLibraryList* m_list;
  QString m_text;
};

// Lets the rows paint themselves and gives them the list font's height plus 2 pixels.
class CLibListItemDelegate : public QStyledItemDelegate {
public:
  explicit CLibListItemDelegate(CLibraryList* list);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
  CLibraryList* m_list;
};
