#include "TTextOverlaps.h"

#include "TAuditWording.h"
#include "TPictureTexts.h"
#include "TWidgetDrawing.h"

#include <QWidget>

#include <utility>

namespace NS_WindowAudit {
namespace {

bool sameRect(const QRectF& a, const QRectF& b)
{
  constexpr qreal kSame = 0.5;
  return qAbs(a.left() - b.left()) < kSame && qAbs(a.top() - b.top()) < kSame && qAbs(a.right() - b.right()) < kSame &&
         qAbs(a.bottom() - b.bottom()) < kSame;
}

// Where the child shows in the window: its rectangle as far as every ancestor lets it show.
QRectF visibleRect(const QWidget* child, const QWidget* window)
{
  if (child == window)
    return QRectF(window->rect());
  QRectF r(child->mapTo(window, QPoint(0, 0)), child->size());
  for (const QWidget* w = child->parentWidget(); w && w != window; w = w->parentWidget())
    r = r.intersected(QRectF(w->mapTo(window, QPoint(0, 0)), w->size()));
  return r.intersected(QRectF(window->rect()));
}

// A text the child draws in a font, with where its coverage lies in the child.
struct TLabel {
  TTextRecorder::TText text;
  QPoint coverageAt;
};

// The coverage of two texts over the rectangle that holds both, the larger where they meet.
QImage joinedCoverage(const QImage& a, const QPoint& atA, const QImage& b, const QPoint& atB, QPoint* at)
{
  const QRect area = QRect(atA, a.size()).united(QRect(atB, b.size()));
  QImage joined(area.size(), QImage::Format_Alpha8);
  joined.fill(0);
  for (const auto& [part, from] : {std::pair{&a, atA}, std::pair{&b, atB}})
    for (int y = 0; y < part->height(); ++y) {
      const uchar* in = part->constScanLine(y);
      uchar* out = joined.scanLine(from.y() - area.top() + y) + (from.x() - area.left());
      for (int x = 0; x < part->width(); ++x)
        out[x] = qMax(out[x], in[x]);
    }
  *at = area.topLeft();
  return joined;
}

// The texts the child draws in a font, those that meet or touch joined: the lines and runs of one
// label.
QList<TLabel> labelsOf(const QList<TTextRecorder::TText>& drawn)
{
  QList<TLabel> labels;
  for (TTextRecorder::TText t : drawn) {
    if (t.text.trimmed().isEmpty() || t.ink.isNull())
      continue;
    const QPoint at = t.ink.topLeft().toPoint();
    if (!t.clip.isNull())
      t.ink = t.ink.intersected(t.clip);
    if (t.ink.isEmpty())
      continue;
    labels.append({t, at});
  }
  for (bool joined = true; joined;) {
    joined = false;
    for (int i = 0; i < labels.size() && !joined; ++i)
      for (int j = i + 1; j < labels.size() && !joined; ++j) {
        TTextRecorder::TText& a = labels[i].text;
        const TTextRecorder::TText& b = labels[j].text;
        if (a.ink.adjusted(-1, -1, 1, 1).intersects(b.ink)) {
          a.text += QLatin1Char(' ') + b.text;
          a.ink = a.ink.united(b.ink);
          a.order = qMax(a.order, b.order);
          a.coverage =
              joinedCoverage(a.coverage, labels[i].coverageAt, b.coverage, labels[j].coverageAt, &labels[i].coverageAt);
          labels.removeAt(j);
          joined = true;
        }
      }
  }
  return labels;
}

// Adds the text unless the same text lights the same pixels already (a picture shown through):
// then that text is the one drawn last.
void addShown(QList<TShownText>& texts, const TShownText& text)
{
  if (text.shown.isEmpty())
    return;
  for (TShownText& known : texts)
    if (known.text == text.text && sameRect(known.ink, text.ink)) {
      known.shown = known.shown.united(text.shown);
      known.order = qMax(known.order, text.order);
      return;
    }
  texts.append(text);
}

// An opaque picture hides what was drawn before it.
struct TCover {
  QRect area;
  qint64 order;
};

// A place in the window's drawing order: the child's place, then the drawing's within the child.
qint64 orderOf(int child, int drawn)
{
  return qint64(child) << 32 | quint32(drawn);
}

// A child that fills its face with an opaque colour of its palette before it draws.
bool fillsOpaquely(const QWidget* child)
{
  if (!child->autoFillBackground())
    return false;
  const QBrush& face = child->palette().brush(QPalette::Window);
  return face.style() == Qt::SolidPattern && face.color().alpha() == 255;
}

QRegion shownPart(const QRectF& ink, const QRectF& visible)
{
  return QRegion(ink.intersected(visible).toAlignedRect());
}

}  // namespace

QList<TShownText> shownTexts(const QWidget* window)
{
  QList<TShownText> texts;
  QList<TCover> covers;
  TPictureTexts& pictures = TPictureTexts::instance();
  const QList<const QWidget*> children = shownChildren(window);
  for (int index = 0; index < children.size(); ++index) {
    const QWidget* child = children[index];
    const QPointF offset = child->mapTo(window, QPoint(0, 0));
    const QRectF view = visibleRect(child, window);
    const QString path = pathOf(child, window);
    const TWidgetDrawing drawing = drawingOf(child);
    // A child that fills itself with one colour (a plain cover over a section) hides what lies
    // under it.
    if (child != window && fillsOpaquely(child))
      covers.append({view.toAlignedRect(), orderOf(index, 0)});
    for (const TLabel& label : labelsOf(drawing.texts)) {
      const TTextRecorder::TText& t = label.text;
      const QRectF ink = t.ink.translated(offset);
      addShown(texts, {t.text, path + QStringLiteral(" in ") + fontText(t.font), ink, shownPart(ink, view),
                       orderOf(index, t.order), t.coverage, label.coverageAt + offset.toPoint(), !child->isEnabled(),
                       child, t.font});
    }
    for (const TTextRecorder::TPicture& picture : drawing.pictures) {
      const QRectF area = picture.shown.translated(offset).intersected(view);
      if (!picture.picture.hasAlphaChannel())
        covers.append({area.toRect(), orderOf(index, picture.order)});
      const QString name = pictures.nameOf(picture.picture);
      if (name.isEmpty())
        continue;
      for (const TPictureTexts::TText& t : pictures.textsOf(name)) {
        const QRectF ink = picture.toDevice.mapRect(QRectF(t.ink)).translated(offset);
        // A picture drawn larger or smaller carries its text's pixels with it.
        const QRect placed = ink.toAlignedRect();
        const QImage coverage = placed.size() == t.coverage.size() ? t.coverage : t.coverage.scaled(placed.size());
        addShown(texts,
                 {t.text, path + QStringLiteral(" on its picture ") + name, ink, shownPart(ink, area),
                  orderOf(index, picture.order), coverage, placed.topLeft(), !child->isEnabled(), child, QFont()});
      }
    }
  }
  for (TShownText& text : texts)
    for (const TCover& cover : covers)
      if (cover.order > text.order)
        text.shown -= cover.area;
  texts.removeIf([](const TShownText& t) { return t.shown.isEmpty(); });
  return texts;
}

QStringList auditOverlaps(const QWidget* window, const QString& windowName)
{
  if (const QString& error = TPictureTexts::instance().error(); !error.isEmpty())
    return {windowName + QStringLiteral(": the texts of the pictures are not known: ") + error};
  return auditOverlaps(shownTexts(window), windowName);
}

QStringList auditOverlaps(const QList<TShownText>& texts, const QString& windowName)
{
  QStringList failures;
  for (int i = 0; i < texts.size(); ++i)
    for (int j = i + 1; j < texts.size(); ++j)
      // Whole pixels: texts that only touch share none.
      if (!texts[i].shown.intersected(texts[j].shown).isEmpty())
        failures << QStringLiteral("%1: text \"%2\" (%3) lights %4, over text \"%5\" (%6), which lights %7")
                        .arg(windowName, texts[j].text, texts[j].owner, rectText(texts[j].shown.boundingRect()),
                             texts[i].text, texts[i].owner, rectText(texts[i].shown.boundingRect()));
  return failures;
}

}  // namespace NS_WindowAudit
