/*
 * Checks what an item view paints against the cells of its visible rows. Only the view's viewport
 * is audited; for another widget the result is empty. Each recorded text or picture is assigned to
 * the cell that holds its top left corner and must stay inside that cell, and texts are also
 * tested against the lines drawn after them.
 */
#include "TItemRows.h"

#include "TAuditWording.h"
#include "TWidgetDrawing.h"

#include <QAbstractItemView>

namespace NS_WindowAudit {
namespace {

// As for every text of the audit: a letter may reach a quarter pixel past an edge.
constexpr qreal kRowSlack = 0.25;

const QAbstractItemView* viewOf(const QWidget* viewport)
{
  auto* view = qobject_cast<const QAbstractItemView*>(viewport->parentWidget());
  // A view has other child widgets too, such as scroll bars, so having a view as parent is not
  // enough.
  return view && view->viewport() == viewport ? view : nullptr;
}

// The cells of the rows the viewport shows, in its coordinates.
QList<QRect> rowCells(const QAbstractItemView* view)
{
  QList<QRect> cells;
  const QAbstractItemModel* model = view->model();
  if (!model)
    return cells;
  const QRect shown = view->viewport()->rect();
  for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
    // Only column 0 under the view's root index is measured.
    const QRect cell = view->visualRect(model->index(row, 0, view->rootIndex()));
    if (cell.intersects(shown))
      cells << cell;
  }
  return cells;
}

// The cell a drawing starts in: the one that holds its top left pixel.
const QRect* cellAt(const QList<QRect>& cells, const QPointF& topLeft)
{
  // The slack is added before rounding down, so ink starting at 19.8 belongs to the row whose cell
  // begins at 20, not to the row above.
  const QPoint at(qFloor(topLeft.x() + kRowSlack), qFloor(topLeft.y() + kRowSlack));
  for (const QRect& cell : cells)
    if (cell.contains(at))
      return &cell;
  return nullptr;
}

bool holds(const QRect& cell, const QRectF& r)
{
  return QRectF(cell).adjusted(-kRowSlack, -kRowSlack, kRowSlack, kRowSlack).contains(r);
}

}  // namespace

QStringList auditItemRows(const QWidget* child, const QString& where)
{
  QStringList failures;
  const QAbstractItemView* view = viewOf(child);
  if (!view)
    return failures;
  // cellAt returns pointers into this list, so it must stay unchanged while the loops below run.
  const QList<QRect> cells = rowCells(view);
  const TWidgetDrawing drawing = drawingOf(child);
  for (const TTextRecorder::TText& t : drawing.texts) {
    if (t.text.trimmed().isEmpty() || t.ink.isNull())
      continue;
    if (const QRect* cell = cellAt(cells, t.ink.topLeft()); cell && !holds(*cell, t.ink))
      failures << QStringLiteral("%1: text \"%2\" (%3) lights %4, its row's cell is %5: the next row cuts it")
                      .arg(where, t.text.trimmed(), fontText(t.font), rectText(t.ink), rectText(*cell));
    // Shrunk by the slack, so that a line that only grazes the edge of the ink is not reported.
    const QRectF inside = t.ink.adjusted(kRowSlack, kRowSlack, -kRowSlack, -kRowSlack);
    for (const TTextRecorder::TStroke& s : drawing.strokes)
      if (s.order > t.order && s.line.intersects(inside)) {
        failures << QStringLiteral("%1: a line drawn at %2 runs through the text \"%3\" (%4, lighting %5)")
                        .arg(where, rectText(s.line), t.text.trimmed(), fontText(t.font), rectText(t.ink));
        break;
      }
  }
  for (const TTextRecorder::TPicture& p : drawing.pictures) {
    // Only the part left after clipping is judged, so a large picture clipped to its cell passes.
    const QRectF drawn = p.toDevice.mapRect(QRectF(p.picture.rect())).intersected(p.shown);
    if (const QRect* cell = cellAt(cells, drawn.topLeft()); cell && !holds(*cell, drawn))
      failures << QStringLiteral("%1: a picture of %2 x %3 drawn at %4 reaches out of its row's cell %5: the next "
                                 "row cuts it")
                      .arg(where)
                      .arg(p.picture.width())
                      .arg(p.picture.height())
                      .arg(rectText(drawn), rectText(*cell));
  }
  return failures;
}

}  // namespace NS_WindowAudit
