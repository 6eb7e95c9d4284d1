#include "ManualTableParts.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

namespace NS_ManualLayout {

namespace {

// Copies a cell's text and formats into another cell.
void copyCell(const QTextTableCell& from, QTextTableCell to)
{
  QTextCursor source = from.firstCursorPosition();
  source.setPosition(from.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  to.setFormat(from.format());
  QTextCursor target = to.firstCursorPosition();
  target.setBlockFormat(from.firstCursorPosition().blockFormat());
  target.insertFragment(source.selection());
}

// The widths of a table's columns as laid out, as shares of the table's width.
QList<QTextLength> columnWidths(const QTextTable* table)
{
  const QAbstractTextDocumentLayout* layout = table->document()->documentLayout();
  const QRectF whole = layout->frameBoundingRect(const_cast<QTextTable*>(table));
  QList<qreal> lefts;
  for (int c = 0; c < table->columns(); ++c)
    lefts.append(layout->blockBoundingRect(table->cellAt(0, c).firstCursorPosition().block()).left());
  lefts.append(whole.right());
  QList<QTextLength> widths;
  for (int c = 0; c < table->columns(); ++c)
    widths.append(QTextLength(QTextLength::PercentageLength, 100 * (lefts[c + 1] - lefts[c]) / whole.width()));
  return widths;
}

}  // namespace

void partTable(QTextTable* table, int row)
{
  const QList<QTextLength> widths = columnWidths(table);
  QTextCursor cursor = table->lastCursorPosition();
  cursor.movePosition(QTextCursor::NextBlock);
  // An empty paragraph between the two tables (one the layout gives no height).
  cursor.insertBlock();
  cursor.movePosition(QTextCursor::PreviousBlock);
  cursor.setBlockFormat(QTextBlockFormat());
  cursor.setBlockCharFormat(QTextCharFormat());
  // Both parts keep the columns the whole table had.
  QTextTableFormat format = table->format();
  format.setColumnWidthConstraints(widths);
  table->setFormat(format);
  format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  const int rows = table->rows() - row;
  QTextTable* part = cursor.insertTable(rows + 1, table->columns(), format);
  for (int c = 0; c < table->columns(); ++c) {
    copyCell(table->cellAt(0, c), part->cellAt(0, c));
    for (int r = 0; r < rows; ++r)
      copyCell(table->cellAt(row + r, c), part->cellAt(r + 1, c));
  }
  table->removeRows(row, rows);
  // One empty paragraph after the tables, as after the table before.
  QTextBlock after = table->document()->findBlock(part->lastPosition() + 1);
  if (after.length() == 1 && after.next().isValid() && after.next().length() == 1 &&
      !QTextCursor(after.next()).currentTable())
    QTextCursor(after).deleteChar();
}

}  // namespace NS_ManualLayout
