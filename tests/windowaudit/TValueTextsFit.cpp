#include "TValueTextsFit.h"

#include "TAuditWording.h"
#include "TWidgetDrawing.h"
#include "TWindowAudit.h"

#include "KernelLayer/values/ServerValues.h"
#include "KernelLayer/values/ValueTables.h"
#include "Widgets/CAux.h"
#include "Widgets/CAuxChild.h"
#include "Widgets/CCompositeAux.h"
#include "Widgets/CDial.h"
#include "Widgets/CFader.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CTextSlider.h"

#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QSet>

namespace NS_WindowAudit {
namespace {

// A range wider than any parameter's: the placeholder range of a control not bound yet.
constexpr long long kWidestRange = 1 << 20;
// Sent through a control's text signal to find the displays that show its texts: no value reads
// so, and a display that drops the unit (the last two characters) still shows most of it.
const char* const kProbe = "\x01value display probe\x01";

// Texts in the order they come, each once.
class TTextList {
public:
  void add(const QString& text)
  {
    if (text.isNull() || m_seen.contains(text))
      return;
    m_seen.insert(text);
    m_texts << text;
  }
  QStringList texts() const { return m_texts; }

private:
  QSet<QString> m_seen;
  QStringList m_texts;
};

template <class TTextOf>
void addRange(TTextList& list, int minimum, int maximum, TTextOf&& textOf)
{
  if ((long long)maximum - minimum >= kWidestRange)
    return;
  for (long long v = minimum; v <= maximum; ++v)
    list.add(textOf(int(v)));
}

bool bound(const TMemProxy& proxy)
{
  return proxy.memAPIReady() && serverValid(proxy.server());
}

// A text shown in place of a picture is no text.
QString textUnlessPicture(const QString& text, const QPixmap& picture)
{
  return picture.isNull() ? text : QString();
}

QStringList dialTexts(const CDial& dial)
{
  TTextList list;
  const auto textOf = [&dial](int v) {
    QPixmap picture;
    const QString text = dial.textOfParameter(dial.parameterOf(v), picture);
    return textUnlessPicture(text, picture);
  };
  // An effect display reads the engine's text of the value the effect unit holds, whatever value
  // it is handed (only a note's or a ratio's picture follows that value): its one text is the
  // current one.
  if (TValueTables::isEffectDisplayTable(dial.tableId()))
    list.add(textOf(dial.value()));
  else
    addRange(list, dial.minimum(), dial.maximum(), textOf);
  if (dial.altNotifier())
    list.add(QString::fromLatin1(CDial::kOffText));
  return list.texts();
}

bool sendsTexts(const QWidget* w)
{
  return w->metaObject()->indexOfSignal("textualValueChange(QString)") >= 0;
}

void sendText(QWidget* control, const QString& text)
{
  QMetaObject::invokeMethod(control, "textualValueChange", Qt::DirectConnection, Q_ARG(QString, text));
}

// What a label showed, to put back.
struct TLabelState {
  QLabel* label = nullptr;
  QString text;
  QPixmap picture;

  static TLabelState of(QLabel* label)
  {
    if (auto* display = qobject_cast<CLabelDisplay*>(label))
      return {label, display->text(), display->showsPicture() ? display->modePicture(display->mode()) : QPixmap()};
    return {label, label->text(), label->pixmap()};
  }
  bool changed() const
  {
    const TLabelState now = of(label);
    return now.text != text || now.picture.cacheKey() != picture.cacheKey();
  }
  // Through the label's own slots (a value display keeps its texts).
  void restore() const
  {
    if (!picture.isNull())
      QMetaObject::invokeMethod(label, "setPixmap", Qt::DirectConnection, Q_ARG(QPixmap, picture));
    else
      QMetaObject::invokeMethod(label, "setText", Qt::DirectConnection, Q_ARG(QString, text));
  }
};

// How one text fits one kind of display: displays of one class, font, size, contents and alignment
// draw a text alike, wherever they stand (the mixer's strips, the selected channel's sends).
struct TFit {
  QString failure;  // the audit's line without the window and the display; empty when it fits
  qreal inkWidth = 0;
};

QString shownText(const QWidget* display)
{
  if (auto* slider = qobject_cast<const CTextSlider*>(display))
    return slider->valueText();
  if (auto* label = qobject_cast<const QLabel*>(display))
    return label->text();
  return {};
}

QString kindOf(const QWidget* display)
{
  auto* label = qobject_cast<const QLabel*>(display);
  return QStringLiteral("%1|%2|%3x%4|%5|%6|%7|%8|")
      .arg(QLatin1String(display->metaObject()->className()), display->font().key())
      .arg(display->width())
      .arg(display->height())
      .arg(rectText(display->contentsRect()))
      .arg(label ? int(label->alignment()) : 0)
      .arg(label ? label->indent() : 0)
      .arg(label && label->wordWrap() ? 1 : 0);
}

TFit fitOf(const QWidget* display, const QString& kind, const QWidget* window, const QString& windowName)
{
  static QHash<QString, TFit> known;
  const QString key = kind + shownText(display);
  if (const auto it = known.constFind(key); it != known.constEnd())
    return *it;
  TFit fit;
  const QStringList lines = auditTexts(display, window, windowName, true);
  if (!lines.isEmpty()) {
    const QString where = windowName + QStringLiteral(": ") + pathOf(display, window) + QStringLiteral(": ");
    fit.failure = lines[0].startsWith(where) ? lines[0].mid(where.size()) : lines[0];
    for (const TTextRecorder::TText& t : drawingOf(display).texts)
      fit.inkWidth = qMax(fit.inkWidth, t.ink.width());
  }
  known.insert(key, fit);
  return fit;
}

// One display of a control: how many of the control's texts it cannot hold, and the worst of them
// (the most characters, then the widest ink).
struct TMisfits {
  const QWidget* display = nullptr;
  QString kind;  // kindOf(display)
  int count = 0;
  QString text;
  TFit worst;

  explicit TMisfits(const QWidget* d = nullptr) : display(d), kind(d ? kindOf(d) : QString()) {}
  void measure(const QWidget* window, const QString& windowName, const QString& candidate)
  {
    const TFit fit = fitOf(display, kind, window, windowName);
    if (fit.failure.isEmpty())
      return;
    ++count;
    if (count > 1 &&
        (candidate.size() < text.size() || (candidate.size() == text.size() && fit.inkWidth <= worst.inkWidth)))
      return;
    text = candidate;
    worst = fit;
  }
  QString failure(const QWidget* control, const QWidget* window, const QString& windowName, qsizetype total) const
  {
    return QStringLiteral("%1: %2: %3 of the %4 texts of %5 do not fit it, the longest: %6")
        .arg(windowName, pathOf(display, window))
        .arg(count)
        .arg(total)
        .arg(pathOf(control, window), worst.failure);
  }
};

}  // namespace

QStringList valueTextsOf(const QWidget* control)
{
  TTextList list;
  if (auto* dial = qobject_cast<const CDial*>(control)) {
    if (bound(*dial))
      return dialTexts(*dial);
  } else if (auto* fader = qobject_cast<const CFader*>(control)) {
    if (bound(*fader))
      addRange(list, fader->minValue(), fader->maxValue(),
               [fader](int v) { return fader->textOfParameter(fader->applyFlipedTransformation(v)); });
  } else if (auto* aux = qobject_cast<const CAux*>(control)) {
    if (bound(*aux))
      addRange(list, aux->minValue(), aux->maxValue(), [aux](int v) {
        QPixmap picture;
        const QString text = aux->textOfValue(v, picture);
        return textUnlessPicture(text, picture);
      });
  } else if (auto* strip = qobject_cast<const CCompositeAux*>(control)) {
    for (const CAuxChild* bar : strip->bars())
      if (bound(*bar))
        addRange(list, bar->minValue(), bar->maxValue(), [strip](int v) { return strip->textOfValue(v); });
  } else if (auto* slider = qobject_cast<const CTextSlider*>(control)) {
    if (bound(*slider))
      addRange(list, slider->minValue(), slider->maxValue(), [slider](int v) { return slider->textOfValue(v); });
  }
  return list.texts();
}

QStringList auditValueTexts(QWidget* window, const QString& windowName)
{
  QStringList failures;
  QList<TLabelState> labels;
  for (QLabel* label : window->findChildren<QLabel*>())
    labels << TLabelState::of(label);
  for (QWidget* control : window->findChildren<QWidget*>()) {
    auto* slider = qobject_cast<CTextSlider*>(control);
    if ((!slider && !sendsTexts(control)) || !control->isVisibleTo(window))
      continue;
    const QStringList texts = valueTextsOf(control);
    if (texts.isEmpty())
      continue;
    if (slider) {
      const QString shown = slider->valueText();
      TMisfits misfits(slider);
      for (const QString& text : texts) {
        slider->setValueText(text);
        misfits.measure(window, windowName, text);
      }
      slider->setValueText(shown);
      if (misfits.count > 0)
        failures << misfits.failure(slider, window, windowName, texts.size());
      continue;
    }
    sendText(control, QString::fromLatin1(kProbe));
    QList<TMisfits> displays;
    for (const TLabelState& state : labels)
      if (state.changed() && state.label->isVisibleTo(window))
        displays << TMisfits(state.label);
    for (const QString& text : texts) {
      sendText(control, text);
      for (TMisfits& display : displays)
        display.measure(window, windowName, text);
    }
    for (const TLabelState& state : labels)
      if (state.changed())
        state.restore();
    for (const TMisfits& display : displays)
      if (display.count > 0)
        failures << display.failure(control, window, windowName, texts.size());
  }
  return failures;
}

}  // namespace NS_WindowAudit
