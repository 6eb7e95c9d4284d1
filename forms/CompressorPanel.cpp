#include "forms/CompressorPanel.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QWidget>

namespace NS_CompressorPanel {

namespace {
// The legends' colour: the panel's light grey, legible on the key's dark face.
const QColor kLegend(0xA8, 0xB0, 0xBA);
// The rim the legend keeps clear of, on every side.
constexpr int kRim = 1;
// The dots of the panel font's capitals.
constexpr int kDots = 7;
}  // namespace

void labelKey(QWidget* key, const QString& legend)
{
  if (!key)
    return;
  auto* label = new QLabel(legend, key);
  label->setObjectName(QStringLiteral("legend"));
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setAlignment(Qt::AlignCenter);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(key->rect().adjusted(kRim, kRim, -kRim, -kRim));
  // A label takes its parent's foreground role, a key's the button text: its own is the text's.
  label->setForegroundRole(QPalette::WindowText);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, kLegend);
  label->setPalette(palette);
  // The panel's dot font at the smallest size that draws each of its dots at least a pixel (an
  // ascent of seven pixels, the font's seven rows): the crispest size, and one that fits the face.
  QFont font = label->font();
  int size = 6;
  do
    font.setPixelSize(++size);
  while (size < 4 * kDots && QFontMetricsF(font).ascent() < kDots);
  label->setFont(font);
}

}  // namespace NS_CompressorPanel
