#include "TTextOverlaps.h"

#include "TAuditWording.h"
#include "TPictureTexts.h"
#include "TWidgetDrawing.h"

#include <QWidget>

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

// The texts the child draws in a font, those that meet or touch joined: the lines and runs of one
// label.
QList<TTextRecorder::TText> labelsOf(const QList<TTextRecorder::TText>& drawn)
{
  QList<TTextRecorder::TText> labels;
  for (TTextRecorder::TText t : drawn) {
    if (t.text.trimmed().isEmpty() || t.ink.isNull())
      continue;
    if (!t.clip.isNull())
      t.ink = t.ink.intersected(t.clip);
    if (t.ink.isEmpty())
      continue;
    labels.append(t);
  }
  for (bool joined = true; joined;) {
    joined = false;
    for (int i = 0; i < labels.size() && !joined; ++i)
      for (int j = i + 1; j < labels.size() && !joined; ++j)
        if (labels[i].ink.adjusted(-1, -1, 1, 1).intersects(labels[j].ink)) {
          labels[i].text += QLatin1Char(' ') + labels[j].text;
          labels[i].ink = labels[i].ink.united(labels[j].ink);
          labels[i].order = qMax(labels[i].order, labels[j].order);
          labels.removeAt(j);
          joined = true;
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
    for (const TTextRecorder::TText& label : labelsOf(drawing.texts)) {
      const QRectF ink = label.ink.translated(offset);
      addShown(texts, {label.text, path + QStringLiteral(" in ") + fontText(label.font), ink, shownPart(ink, view),
                       orderOf(index, label.order)});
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
        addShown(texts, {t.text, path + QStringLiteral(" on its picture ") + name, ink, shownPart(ink, area),
                         orderOf(index, picture.order)});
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
  QStringList failures;
  if (const QString& error = TPictureTexts::instance().error(); !error.isEmpty())
    return {windowName + QStringLiteral(": the texts of the pictures are not known: ") + error};
  const QList<TShownText> texts = shownTexts(window);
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
