#include "Widgets/CLabelDisplay.h"

#include "platform/diagnostics/SystemAssert.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTimerEvent>

namespace {
// The infinity sign that stands for "INF" in value texts.
constexpr char16_t kInfinitySign = 0x221E;
}  // namespace

const char* const CLabelDisplay::kForceRefreshText = "DOH";

CLabelDisplay::CLabelDisplay(QWidget* parent, const char* name) : TPaintedWidget<QLabel>(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  setAlignment(alignment() | Qt::AlignHCenter);
  setFocusPolicy(Qt::ClickFocus);
}

CLabelDisplay::~CLabelDisplay() = default;

void CLabelDisplay::setText(const QString& text)
{
  QString shown = text;
  const qsizetype inf = shown.indexOf(QLatin1String("INF"));
  if (inf >= 0)
    shown.replace(inf, 3, QChar(kInfinitySign));
  const int m = mode();
  m_pictures[m] = QPixmap();
  if (!m_pictureShown && m_texts[m] == shown)
    return;
  m_texts[m] = shown;
  QLabel::setText(shown);
  m_pictureShown = false;
  updateErasePixmap(nullptr);
}

void CLabelDisplay::setTextNoUnit(const QString& text)
{
  setText(text.left(std::max<qsizetype>(0, text.size() - 2)));
}

void CLabelDisplay::setPixmap(const QPixmap& picture)
{
  const int m = mode();
  if (m_pictureShown && m_pictures[m].cacheKey() == picture.cacheKey())
    return;
  m_pictures[m] = picture;
  QLabel::setPixmap(picture);
  m_pictureShown = true;
  updateErasePixmap(nullptr);
}

void CLabelDisplay::altDisplayBegin()
{
  ++m_altMode;
  setText(m_texts[mode()]);
}

void CLabelDisplay::altDisplayEnd()
{
  startTimer(m_returnDelay);
}

void CLabelDisplay::timerEvent(QTimerEvent* event)
{
  killTimer(event->timerId());
  // An end without its begin must not leave the count below 0 (the label would stay alternate).
  if (SYS_ASSERT(m_altMode - 1 >= 0, "m_altMode >= 0"))
    --m_altMode;
  const int m = mode();
  const QString text = m_texts[m];
  m_texts[m] = QString::fromLatin1(kForceRefreshText);
  setText(text);
}

void CLabelDisplay::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  // The background is already in place; the label's contents go over it.
  const QRect area = contentsRect();
  const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
  if (m_pictureShown) {
    const QPixmap picture = m_pictures[mode()];
    if (!picture.isNull()) {
      const QSize size = picture.deviceIndependentSize().toSize();
      painter.drawPixmap(QStyle::alignedRect(layoutDirection(), align, size, area), picture);
    }
    return;
  }
  painter.setFont(font());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  const QString& text = m_texts[mode()];
  const int flags = int(align) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
  if (!(align & Qt::AlignHCenter) || wordWrap() || text.contains(QLatin1Char('\n'))) {
    painter.drawText(area, flags, text);
    return;
  }
  // A line centred in the contents starts on a whole pixel and never left of them: a panel font's
  // line is as wide as the letters' advances with the gap after the last one, and centred by that
  // it starts a fraction of a pixel left of the contents when it just fits, losing its first column.
  const qreal advance = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(text);
  const int x = area.left() + qMax(0, qRound((area.width() - advance) / 2));
  painter.save();
  painter.setClipRect(area, Qt::IntersectClip);
  painter.drawText(QRectF(x, area.top(), advance, area.height()),
                   (flags & ~int(Qt::AlignHorizontal_Mask)) | int(Qt::AlignLeft) | int(Qt::TextDontClip), text);
  painter.restore();
}
