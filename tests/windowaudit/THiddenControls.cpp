#include "THiddenControls.h"

#include "TAuditWording.h"
#include "TWidgetDrawing.h"

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/CPopup.h"

#include <QRegion>
#include <QWidget>

#include <limits>

namespace NS_WindowAudit {
namespace {

// How far below a label, or right of it, the control it names stands at most; a control may also
// reach a little under the label's letters.
constexpr qreal kReach = 8;
constexpr qreal kUnder = 2;
// A hidden control's place counts as covered when shown widgets lie over at least this share of it.
constexpr double kCoveredShare = 0.5;

// A control a user works: a widget bound to a parameter, or a choice popup.
bool isControl(const QWidget* w)
{
  if (qobject_cast<const CPopup*>(w))
    return true;
  auto* bound = dynamic_cast<const TMemProxy*>(w);
  return bound && !bound->namedAddress().isEmpty();
}

// The widget is a control or lies inside one: what it draws is the control's own legend.
bool partOfControl(const QWidget* w, const QWidget* window)
{
  for (; w && w != window; w = w->parentWidget())
    if (isControl(w))
      return true;
  return false;
}

QRectF placeIn(const QWidget* w, const QWidget* window)
{
  return QRectF(w->mapTo(window, QPoint(0, 0)), w->size());
}

// How far the control stands below the label or right of it; negative when it is neither.
qreal gapTo(const QRectF& label, const QRectF& control)
{
  const bool besideColumns = control.left() < label.right() && control.right() > label.left();
  const bool besideRows = control.top() < label.bottom() && control.bottom() > label.top();
  qreal gap = -1;
  if (besideColumns && control.top() >= label.bottom() - kUnder && control.top() <= label.bottom() + kReach)
    gap = qMax<qreal>(0, control.top() - label.bottom());
  if (besideRows && control.left() >= label.right() - kUnder && control.left() <= label.right() + kReach) {
    const qreal right = qMax<qreal>(0, control.left() - label.right());
    gap = gap < 0 ? right : qMin(gap, right);
  }
  return gap;
}

struct TControl {
  const QWidget* widget;
  QRectF place;
  bool hidden;  // hidden in a shown parent: it hid itself
};

QList<TControl> controlsOf(const QWidget* window)
{
  QList<TControl> controls;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (w->isWindow() || !isControl(w))
      continue;
    const QWidget* parent = w->parentWidget();
    const bool shown = w->isVisibleTo(window);
    const bool hidden = !shown && parent && (parent == window || parent->isVisibleTo(window));
    if (shown || hidden)
      controls.append({w, placeIn(w, window), hidden});
  }
  return controls;
}

// The share of the control's place that shown widgets other than its own ancestors lie over.
double coveredShare(const TControl& control, const QWidget* window)
{
  const QRect place = control.place.toAlignedRect();
  QRegion covered;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (w->isWindow() || !w->isVisibleTo(window) || isWithin(control.widget, w))
      continue;
    covered += placeIn(w, window).toAlignedRect().intersected(place);
  }
  qint64 area = 0;
  for (const QRect& r : covered)
    area += qint64(r.width()) * r.height();
  return place.isEmpty() ? 1.0 : double(area) / (double(place.width()) * place.height());
}

}  // namespace

QStringList auditHiddenControls(const QWidget* window, const QString& windowName, const QList<TShownText>& texts)
{
  QStringList failures;
  const QList<TControl> controls = controlsOf(window);
  for (const TShownText& text : texts) {
    if (!text.drawnBy || partOfControl(text.drawnBy, window))
      continue;
    const QRectF label = text.shown.boundingRect();
    const TControl* nearest = nullptr;
    qreal best = std::numeric_limits<qreal>::max();
    for (const TControl& control : controls) {
      const qreal gap = gapTo(label, control.place);
      if (gap >= 0 && gap < best) {
        best = gap;
        nearest = &control;
      }
    }
    if (!nearest || !nearest->hidden || coveredShare(*nearest, window) >= kCoveredShare)
      continue;
    failures << QStringLiteral("%1: label \"%2\" (%3) stands over empty space: its control %4 at %5 is hidden and "
                               "nothing covers its place")
                    .arg(windowName, text.text, text.owner, pathOf(nearest->widget, window), rectText(nearest->place));
  }
  return failures;
}

}  // namespace NS_WindowAudit
