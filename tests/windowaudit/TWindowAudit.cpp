#include "TWindowAudit.h"

#include "Widgets/CMeter.h"
#include "Widgets/CPopup.h"

#include "TAuditWording.h"
#include "TChildOverlaps.h"
#include "TDotFontPixels.h"
#include "THiddenControls.h"
#include "TItemRows.h"
#include "TPictureTexts.h"
#include "TTextContrast.h"
#include "TTextOverlaps.h"
#include "TTextRecorder.h"
#include "TWellFrames.h"
#include "TWidgetDrawing.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QImage>
#include <QMutex>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace NS_WindowAudit {
namespace {

// Text positions are fractional: a letter may reach a quarter pixel past an edge, which shows as
// a faint seam, not as a cut.
constexpr qreal kSlack = 0.25;
// A lit segment has a colour channel of at least this; an unlit one stays far below it.
constexpr int kLitChannel = 128;
// The panel fonts are drawn from a pixel font seven dots high: below seven screen pixels for its
// capitals its dots are smaller than a pixel, run together and lose rows, and the letters cannot
// be read ("p" shows as "r", "g" as "9").
constexpr qreal kDotRows = 7;

bool insideScrollViewport(const QWidget* w, const QWidget* window)
{
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p)
      return true;
  return false;
}

bool isScrollViewport(const QWidget* w)
{
  auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
  return area && area->viewport() == w;
}

// The first ancestor up to the window whose edge cuts the child, null when the child shows whole.
// The window's own edge is the last one looked at.
const QWidget* cuttingAncestor(const QWidget* child, const QWidget* window, QRect* inAncestor)
{
  QRect r(QPoint(0, 0), child->size());
  for (const QWidget* w = child; w != window && w->parentWidget(); w = w->parentWidget()) {
    r.translate(w->pos());
    const QWidget* parent = w->parentWidget();
    if (!parent->rect().contains(r)) {
      *inAncestor = r;
      return parent;
    }
  }
  return nullptr;
}

QRectF contentsOf(const QWidget* child)
{
  if (qobject_cast<const QFrame*>(child))
    return child->contentsRect();
  return child->rect();
}

void auditPopups(const QWidget* child, const QString& where, QStringList& failures)
{
  if (auto* popup = qobject_cast<const CPopup*>(child)) {
    const QFontMetricsF fm(popup->font());
    for (const QString& entry : popup->labelList())
      if (fm.horizontalAdvance(entry) > popup->width() + kSlack)
        failures << QStringLiteral("%1: popup entry \"%2\" (%3) needs %4 px, the box is %5 px wide")
                        .arg(where, entry, fontText(popup->font()))
                        .arg(fm.horizontalAdvance(entry))
                        .arg(popup->width());
  }
  if (auto* combo = qobject_cast<const QComboBox*>(child)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const QFontMetricsF fm(combo->font());
    for (int i = 0; i < combo->count(); ++i) {
      const QString entry = combo->itemText(i);
      if (fm.horizontalAdvance(entry) > field.width() + kSlack)
        failures << QStringLiteral("%1: popup entry \"%2\" (%3) needs %4 px, the field is %5 px wide")
                        .arg(where, entry, fontText(combo->font()))
                        .arg(fm.horizontalAdvance(entry))
                        .arg(field.width());
    }
  }
}

QStringList& reports()
{
  static QStringList list;
  return list;
}

QMutex& reportsMutex()
{
  static QMutex mutex;
  return mutex;
}

QtMessageHandler s_previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
  // A picture asked for and missing: the picture loader says so, and so do the checks of the
  // widgets that must have one.
  const bool pictureCheck = message.contains(QLatin1String("ASSERT:")) && message.contains(QLatin1String("isNull"));
  if (pictureCheck || message.contains(QLatin1String("picture"))) {
    QMutexLocker lock(&reportsMutex());
    reports() << message;
  }
  if (s_previous)
    s_previous(type, context, message);
}

}  // namespace

// The brightest colour channel of a picture, 0 to 255.
int brightestChannel(const QPixmap& picture)
{
  const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  int brightest = 0;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(line[x]) > 0)
        brightest = std::max({brightest, qRed(line[x]), qGreen(line[x]), qBlue(line[x])});
  }
  return brightest;
}

// A meter draws its level with its meter picture: an unlit picture would show a level as dark
// segments nobody can read.
void auditMeter(const QWidget* child, const QString& where, QStringList& failures)
{
  auto* meter = qobject_cast<const CMeter*>(child);
  if (!meter || meter->meterImage().isNull())
    return;
  const int brightest = brightestChannel(meter->meterImage());
  if (brightest < kLitChannel)
    failures << QStringLiteral("%1: the meter's level picture is unlit (brightest channel %2 of 255)")
                    .arg(where)
                    .arg(brightest);
}

QStringList audit(const QWidget* window, const QString& windowName)
{
  QStringList failures;
  const QRect bounds = window->rect();
  for (const QWidget* child : shownChildren(window)) {
    const QString where = windowName + QStringLiteral(": ") + pathOf(child, window);
    if (child != window && !insideScrollViewport(child, window)) {
      const QRect r(child->mapTo(window, QPoint(0, 0)), child->size());
      QRect inAncestor;
      if (!bounds.contains(r))
        failures << QStringLiteral("%1: lies partly outside the window: %2 in %3 x %4")
                        .arg(where, rectText(r))
                        .arg(bounds.width())
                        .arg(bounds.height());
      else if (const QWidget* ancestor = cuttingAncestor(child, window, &inAncestor))
        failures << QStringLiteral("%1: is cut by the edge of %2: %3 in %4 x %5")
                        .arg(where, pathOf(ancestor, window), rectText(inAncestor))
                        .arg(ancestor->width())
                        .arg(ancestor->height());
    }
    failures << auditTexts(child, window, windowName);
    failures << auditItemRows(child, where);
    auditPopups(child, where, failures);
    auditMeter(child, where, failures);
  }
  if (const QString& error = TPictureTexts::instance().error(); !error.isEmpty())
    return failures << windowName + QStringLiteral(": the texts of the pictures are not known: ") + error;
  const QList<TShownText> texts = shownTexts(window);
  failures << auditOverlaps(texts, windowName);
  failures << auditContrast(window, windowName, texts);
  failures << auditDotPixels(window, windowName, texts);
  failures << auditHiddenControls(window, windowName, texts);
  failures << auditChildOverlaps(window, windowName);
  failures << auditWellFrames(window, windowName);
  return failures;
}

QStringList auditTexts(const QWidget* child, const QWidget* window, const QString& windowName, bool fitOnly)
{
  QStringList failures;
  const QString where = windowName + QStringLiteral(": ") + pathOf(child, window);
  const QRectF contents = contentsOf(child).adjusted(-kSlack, -kSlack, kSlack, kSlack);
  // The rows of a scrolled list run on past its lower edge: there only the width counts.
  const bool scrolled = isScrollViewport(child);
  for (const TTextRecorder::TText& t : drawingOf(child).texts) {
    if (t.text.trimmed().isEmpty() || t.ink.isNull())
      continue;
    if (!fitOnly && isPanelFont(t.font) && QFontMetricsF(t.font).ascent() < kDotRows - kSlack)
      failures << QStringLiteral(
                      "%1: text \"%2\" (%3) is drawn with capitals %4 px high: its dots are smaller than a pixel")
                      .arg(where, t.text, fontText(t.font))
                      .arg(QFontMetricsF(t.font).ascent(), 0, 'f', 1);
    const bool fits =
        scrolled ? t.ink.left() >= contents.left() && t.ink.right() <= contents.right() : contents.contains(t.ink);
    if (!fits)
      failures << QStringLiteral("%1: text \"%2\" (%3) lights %4, the contents rectangle is %5")
                      .arg(where, t.text, fontText(t.font), rectText(t.ink), rectText(contentsOf(child)));
    else if (!t.clip.isNull() && !t.clip.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(t.ink) && !scrolled)
      failures << QStringLiteral("%1: text \"%2\" (%3) lights %4, its box is %5")
                      .arg(where, t.text, fontText(t.font), rectText(t.ink), rectText(t.clip));
  }
  return failures;
}

QStringList takeReports()
{
  static const bool installed = [] {
    s_previous = qInstallMessageHandler(&handler);
    return true;
  }();
  (void)installed;
  QMutexLocker lock(&reportsMutex());
  return std::exchange(reports(), {});
}

}  // namespace NS_WindowAudit
