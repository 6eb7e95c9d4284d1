// The audit of a list's rows: a row whose picture reaches into the next row, whose text is taller
// than its cell or over whose text a frame is drawn fails, named; a row that holds them whole,
// framed on its cell's edge, passes.
#include "TItemRows.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include <gtest/gtest.h>

namespace {

// Rows as tall as their font and 2 pixels: a cell outline, the text in the cell less its outline,
// a mark picture at (100, 1), and a frame drawn last.
class TRowDelegate : public QStyledItemDelegate {
public:
  int pictureHeight = 0;
  int rowHeight = 0;
  enum EFrame { kOnCellEdge, kThroughText } frame = kOnCellEdge;

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
  {
    const QRect cell = option.rect;
    p->fillRect(cell, Qt::black);
    p->setPen(Qt::white);
    const QRect text = cell.adjusted(1, 1, -1, -1);
    p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    QPixmap mark(8, pictureHeight);
    mark.fill(Qt::white);
    p->drawPixmap(cell.left() + 100, cell.top() + 1, mark);
    p->setPen(Qt::red);
    if (frame == kOnCellEdge)
      p->drawRect(cell.adjusted(0, 0, -1, -1));
    else
      p->drawLine(text.left(), text.center().y(), text.right(), text.center().y());
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
  {
    return QSize(200, rowHeight ? rowHeight : option.fontMetrics.height() + 2);
  }
};

struct TRows {
  TRows()
  {
    list.setItemDelegate(&delegate);
    list.setUniformItemSizes(true);
    for (const char* title : {"STUDIO HALL", "VOCAL PLATE", "DRUM ROOM"})
      list.addItem(QString::fromLatin1(title));
    delegate.pictureHeight = QFontMetrics(list.font()).height();
    list.resize(220, 120);
    list.show();
    QCoreApplication::processEvents();
  }
  QStringList audit() { return NS_WindowAudit::auditItemRows(list.viewport(), QStringLiteral("list")); }
  // Lays the rows out again after a change of their height.
  void relayout()
  {
    list.doItemsLayout();
    QCoreApplication::processEvents();
  }

  TRowDelegate delegate;
  QListWidget list;
};

bool anyContains(const QStringList& failures, const QString& part)
{
  for (const QString& f : failures)
    if (f.contains(part))
      return true;
  return false;
}

}  // namespace

TEST(ItemRows, ARowThatHoldsItsTextAndPictureWholePasses)
{
  TRows rows;
  EXPECT_EQ(rows.audit(), QStringList());
}

TEST(ItemRows, APictureTallerThanItsRowFails)
{
  TRows rows;
  rows.delegate.pictureHeight += 3;
  const QStringList failures = rows.audit();
  ASSERT_FALSE(failures.isEmpty());
  EXPECT_TRUE(anyContains(failures, QStringLiteral("reaches out of its row's cell")))
      << failures.join('\n').toStdString();
  EXPECT_TRUE(failures[0].startsWith(QStringLiteral("list: a picture of 8 x "))) << failures[0].toStdString();
}

TEST(ItemRows, AFrameDrawnThroughTheTextFails)
{
  TRows rows;
  rows.delegate.frame = TRowDelegate::kThroughText;
  const QStringList failures = rows.audit();
  EXPECT_TRUE(anyContains(failures, QStringLiteral("runs through the text \"STUDIO HALL\"")))
      << failures.join('\n').toStdString();
}

TEST(ItemRows, ATextTallerThanItsCellFails)
{
  TRows rows;
  rows.delegate.pictureHeight = 1;
  rows.delegate.rowHeight = QFontMetrics(rows.list.font()).height() / 2;
  rows.relayout();
  const QStringList failures = rows.audit();
  EXPECT_TRUE(anyContains(failures, QStringLiteral("its row's cell is"))) << failures.join('\n').toStdString();
}
