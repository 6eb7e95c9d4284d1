/*
 * Draws the rows of a library list and passes their title edits on. The delegate finds the item
 * for a model index and hands it the painter, and the item asks the list for the number, title,
 * marks and links of its current row, so a repaint is enough to show changed data. Within a row
 * the order of drawing matters: cells and text first, then the selection over them, and the drop
 * mark last.
 */
#include "Widgets/CLibraryList/CLibListItem.h"

#include "KernelLayer/support/PanelLook.h"

#include "Widgets/CLibraryList/CLibraryList.h"
#include "Widgets/CLibraryList/data/LibraryMarks.h"

#include <QImage>
#include <QPainter>

namespace {

// The mark's dots in its colour over the row's own colour, which shows through.
QPixmap markPicture(const char* const rows[])
{
  using namespace NS_LibraryMarks;
  // ARGB32 lets the dots be opaque while a pixel value of 0 is fully transparent.
  QImage image(kWidth, kHeight, QImage::Format_ARGB32);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      image.setPixel(x, y, rows[y][x] == '+' ? 0xFF000000u | kPlusColour : 0u);
  return QPixmap::fromImage(image);
}

const QPixmap& padlock()
{
  // Built at the first call and kept, because a QPixmap may only be made once the GUI application
  // exists.
  static const QPixmap p = markPicture(NS_LibraryMarks::kProtected);
  return p;
}

const QPixmap& readOnlyMark()
{
  static const QPixmap p = markPicture(NS_LibraryMarks::kReadOnly);
  return p;
}

}  // namespace

// The base constructor appends the item to the list, which then owns it and can answer row(this).
CLibListItem::CLibListItem(CLibraryList* list) : QListWidgetItem(list, QListWidgetItem::UserType), m_list(list) {}

// QListWidgetItem::text() is not virtual, so a call through a base pointer does not reach this
// one.
QString CLibListItem::text() const
{
  return m_list ? m_list->lib_GetTitle(m_list->row(this)) : m_text;
}

void CLibListItem::setText(const QString& text)
{
  m_text = text;
  if (m_list)
    m_list->lib_SetTitle(m_list->row(this), text);
}

void CLibListItem::paint(QPainter& p, const QRect& rect, bool selected) const
{
  // The position is looked up at each paint, so it stays right after rows are inserted or moved.
  const int row = m_list->row(this);
  const int h = rect.height();
  const int w = m_list->indexWidth();
  const int W = m_list->viewport()->width();
  const QPalette& pal = m_list->palette();
  const QColor base = pal.color(QPalette::Active, QPalette::Base);
  const QColor text = pal.color(QPalette::Active, QPalette::Text);
  const QColor grid = pal.color(QPalette::Active, QPalette::Window);
  p.save();
  p.translate(rect.topLeft());
  p.setFont(m_list->font());
  const QRect numberCell(0, 0, w, h);
  const QRect titleCell(w, 0, W - w, h);
  // drawRect with a one-pixel pen covers one pixel more than the width and height it is given,
  // hence the -1 that keeps the outline inside the cell.
  for (const QRect& cell : {numberCell, titleCell}) {
    p.fillRect(cell, base);
    p.setPen(grid);
    p.drawRect(cell.adjusted(0, 0, -1, -1));
  }
  const QRect numberText = numberCell.adjusted(1, 1, -1, -1);
  const QRect titleText = titleCell.adjusted(1, 1, -1, -1);
  p.setPen(text);
  p.drawText(numberText, Qt::AlignCenter, m_list->numberText(row));
  p.drawText(titleText, Qt::AlignLeft | Qt::AlignVCenter, QLatin1Char(' ') + m_list->lib_GetTitle(row));
  // An entry without data gets no mark, whatever its type.
  if (m_list->lib_HasValidData(row)) {
    const int type = m_list->getItemType(row);
    if (type == CLibraryList::kRowProtected)
      p.drawPixmap(154, 1, padlock());
    else if (type == CLibraryList::kRowReadOnly)
      p.drawPixmap(154, 1, readOnlyMark());
  }
  if (m_list->patchLinkShow()) {
    p.drawText(QRect(198, 0, 30, h), Qt::AlignCenter, CLibraryList::linkText(m_list->getPatchLinkIn(row)));
    p.drawText(QRect(248, 0, 30, h), Qt::AlignCenter, CLibraryList::linkText(m_list->getPatchLinkOut(row)));
  }
  if (selected && m_list->hasFocus()) {
    // Swaps the text and row colours over the title.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // XOR with (text ^ base) turns each of the two colours into the other: with black on white the
    // value is FFFFFF, so 000000 becomes FFFFFF and back. The two opaque alphas cancel to 0 in the
    // XOR, so alpha is set again.
    p.fillRect(titleText, QColor::fromRgb((text.rgb() ^ base.rgb()) | 0xFF000000u));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  } else if (selected) {
    // Without the focus the selection stays in sight (the row a recall or store acted on): its
    // title cell's outline takes the colour of what is chosen, round the text and clear of it.
    p.setPen(QColor::fromRgb(NS_PanelLook::colours().accent));
    p.drawRect(titleCell.adjusted(0, 0, -1, -1));
  }
  // Drawn after the swap, in normal composition mode, so the mark keeps its accent colour on a
  // selected row.
  if (m_list->markShown())
    paintDropMark(p, row, h);
  p.restore();
}

void CLibListItem::paintDropMark(QPainter& p, int row, int h) const
{
  const int w = m_list->indexWidth();
  const int L = m_list->width();
  const int drop = m_list->dropRow();
  p.setPen(QColor::fromRgb(NS_PanelLook::colours().accent));
  // Each row paints only its own half of the insert line: the drop row its top edge, the row above
  // its bottom edge. A drop row one past the end therefore still shows on the last row.
  if (m_list->insertMode()) {
    // A line between the drop row and the row above it, with an arrow head at the number column.
    if (row == drop) {
      p.drawLine(w, 0, L, 0);
      p.drawLine(w - 4, 2, w - 2, 0);
      p.drawLine(w - 4, 3, w - 1, 0);
    } else if (row == drop - 1) {
      p.drawLine(w, h - 1, L, h - 1);
      p.drawLine(w - 4, h - 4, w - 2, h - 1);
      p.drawLine(w - 4, h - 3, w - 1, h - 1);
    }
    return;
  }
  if (row != drop)
    return;
  const QPixmap& mark = m_list->isSwapMode() ? m_list->crossMarkImg() : m_list->triMarkImg();
  // Sits one pixel clear of the number cell's right edge and is centred in height: with h = 18 and
  // a mark 10 high, y is (16 - 10) / 2 + 1 = 4.
  if (!mark.isNull())
    p.drawPixmap(w - mark.width() - 1, ((h - 2) - mark.height()) / 2 + 1, mark);
}

CLibListItemDelegate::CLibListItemDelegate(CLibraryList* list) : QStyledItemDelegate(list), m_list(list) {}

void CLibListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
  // The cast relies on the list holding CLibListItem rows only; an index without an item paints
  // nothing.
  if (auto* item = static_cast<CLibListItem*>(m_list->item(index.row())))
    item->paint(*painter, option.rect, option.state & QStyle::State_Selected);
}

QSize CLibListItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
  // The two extra pixels are the top and bottom outline that paint() leaves free around the text.
  return QSize(m_list->viewport()->width(), m_list->fontMetrics().height() + 2);
}
