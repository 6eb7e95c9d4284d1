#include "TPictureTexts.h"

#include "KernelLayer/support/Utilities.h"
#include "TImagePainter.h"

#include <QImage>
#include <QStringList>

namespace {

quint64 sizeKey(int width, int height)
{
  return quint64(quint32(width)) << 32 | quint32(height);
}

// The same text with every letter a blank: drawn, it lights nothing, and lies out the picture as
// the text itself does (the generator's letters all have one advance).
QString blanked(const QString& text)
{
  QString blank = text;
  for (QChar& c : blank)
    if (!c.isSpace())
      c = QLatin1Char(' ');
  return blank;
}

// One text of a manifest entry and the entry with that text blanked.
struct TSlot {
  QString text;
  TImageSpec without;
};

// The texts an entry's options give: its label, each caption ("cx,cy,TEXT,..."), each tab name,
// each plate of a stack, and the lines of the about box.
QList<TSlot> slotsOf(const TImageSpec& spec)
{
  QList<TSlot> found;
  const auto whole = [&](const char* key) {
    const QString text = spec.option(QLatin1String(key));
    if (text.trimmed().isEmpty())
      return;
    TImageSpec without = spec;
    without.options[QLatin1String(key)] = blanked(text);
    found.append({text, without});
  };
  const auto listed = [&](const char* key, int field) {
    const QStringList items = spec.option(QLatin1String(key)).split(QLatin1Char('|'));
    for (int i = 0; i < items.size(); ++i) {
      QStringList fields = items[i].split(QLatin1Char(','));
      if (field >= fields.size() || fields[field].trimmed().isEmpty())
        continue;
      const QString text = fields[field];
      fields[field] = blanked(text);
      QStringList changed = items;
      changed[i] = fields.join(QLatin1Char(','));
      TImageSpec without = spec;
      without.options[QLatin1String(key)] = changed.join(QLatin1Char('|'));
      found.append({text, without});
    }
  };
  for (const char* key : {"label", "title", "line1", "line2", "line3"})
    whole(key);
  listed("captions", 2);
  listed("labels", 0);
  listed("cells", 0);
  return found;
}

bool hasTexts(const TImageSpec& spec)
{
  return !TImagePainter::isSequence(spec) && !slotsOf(spec).isEmpty();
}

// The pixels in which the two pictures differ, as one box per band of rows they fill (a strip of
// cells shows a text once in each of its cells, one above the other); none when none differs.
QList<QRect> differing(const QImage& a, const QImage& b)
{
  QList<QRect> bands;
  QRect band;
  for (int y = 0; y <= a.height(); ++y) {
    int left = a.width(), right = -1;
    if (y < a.height()) {
      const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
      const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
      for (int x = 0; x < a.width(); ++x)
        if (la[x] != lb[x]) {
          left = qMin(left, x);
          right = qMax(right, x);
        }
    }
    if (right >= 0) {
      const QRect row(left, y, right - left + 1, 1);
      band = band.isNull() ? row : band.united(row);
    } else if (!band.isNull()) {
      // A row of the text's own may be dark (the pixel font's rows are drawn one by one): a band
      // ends at the second dark row.
      if (y + 1 >= a.height() || y - band.bottom() >= 2) {
        bands.append(band);
        band = QRect();
      }
    }
  }
  return bands;
}

// Where within the band the two pictures differ: 255 there, 0 elsewhere.
QImage differenceIn(const QImage& a, const QImage& b, const QRect& band)
{
  QImage mask(band.size(), QImage::Format_Alpha8);
  mask.fill(0);
  for (int y = 0; y < band.height(); ++y) {
    const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(band.top() + y)) + band.left();
    const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(band.top() + y)) + band.left();
    uchar* out = mask.scanLine(y);
    for (int x = 0; x < band.width(); ++x)
      out[x] = la[x] != lb[x] ? 255 : 0;
  }
  return mask;
}

QImage comparable(const QImage& image)
{
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

TPictureTexts& TPictureTexts::instance()
{
  static TPictureTexts texts;
  return texts;
}

TPictureTexts::TPictureTexts()
{
  const QString path = qEnvironmentVariable("TOVRA_SOURCE_DIR") + QStringLiteral("/imagelibrary/images.manifest");
  if (!m_manifest.load(path, &m_error)) {
    if (m_error.isEmpty())
      m_error = QStringLiteral("the picture manifest %1 could not be read").arg(path);
    return;
  }
  const QList<TImageSpec>& images = m_manifest.images();
  for (int i = 0; i < images.size(); ++i)
    if (!images[i].duplicate && (hasTexts(images[i]) || !images[i].option("wells").isEmpty()))
      m_bySize.insert(sizeKey(images[i].width, images[i].height), i);
}

QImage TPictureTexts::served(const QString& name)
{
  auto found = m_served.constFind(name);
  if (found != m_served.constEnd())
    return *found;
  QString asked = name;
  const QImage image = comparable(NS_Utilities::loadPixmap(asked).toImage());
  m_served.insert(name, image);
  return image;
}

QString TPictureTexts::nameOf(const QPixmap& picture)
{
  if (picture.isNull())
    return {};
  auto known = m_byKey.constFind(picture.cacheKey());
  if (known != m_byKey.constEnd())
    return *known;
  QString name;
  const QList<int> candidates = m_bySize.values(sizeKey(picture.width(), picture.height()));
  if (!candidates.isEmpty()) {
    const QImage drawn = comparable(picture.toImage());
    for (int i : candidates) {
      const QString candidate = m_manifest.images()[i].name;
      if (served(candidate) == drawn) {
        name = candidate;
        break;
      }
    }
  }
  m_byKey.insert(picture.cacheKey(), name);
  return name;
}

const TImageSpec* TPictureTexts::specOf(const QString& name) const
{
  for (const TImageSpec& spec : m_manifest.images())
    if (spec.name == name && !spec.duplicate)
      return &spec;
  return nullptr;
}

const QList<TPictureTexts::TText>& TPictureTexts::textsOf(const QString& name)
{
  auto known = m_texts.constFind(name);
  if (known != m_texts.constEnd())
    return *known;
  QList<TText> texts;
  for (const TImageSpec& spec : m_manifest.images()) {
    if (spec.name != name || spec.duplicate)
      continue;
    QString error;
    const QImage whole = comparable(TImagePainter::paint(spec, &error));
    if (whole.isNull())
      break;
    for (const TSlot& slot : slotsOf(spec)) {
      const QImage without = comparable(TImagePainter::paint(slot.without, &error));
      if (without.size() != whole.size())
        continue;
      for (const QRect& ink : differing(whole, without))
        texts.append({slot.text, ink, differenceIn(whole, without, ink)});
    }
    break;
  }
  return *m_texts.insert(name, texts);
}
