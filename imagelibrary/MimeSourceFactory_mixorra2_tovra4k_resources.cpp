/*
 * Serves pictures and encoded sequences by name from tables built into the library. A static
 * object registers one shared factory with the default factory at load. A picture is looked up in
 * the inherited store first, then in the table, where buildImage() unpacks it and the result is
 * stored, so later requests skip the unpacking; a sequence is copied out on each request.
 * Registration and cleanup both test the one factory pointer, so repeating either does nothing.
 */
#include "imagelibrary/MimeSourceFactory_mixorra2_tovra4k_resources.h"

#include "imagelibrary/EmbedImage.h"
#include "imagelibrary/EmbedSequence.h"

#include <QtCore/QByteArray>
#include <QtCore/QtEndian>

#include <cstring>

namespace {

MimeSourceFactory_mixorra2_tovra4k_resources* factory = nullptr;

// Registers the images when the library is loaded and removes them at process exit.
struct StaticImages {
  StaticImages() { qInitImages_mixorra2_tovra4k_resources(); }
  ~StaticImages() { qCleanupImages_mixorra2_tovra4k_resources(); }
};
// Its constructor calls defaultFactory(), so that function's static is complete before this object
// is and is destroyed after it; the cleanup at exit still finds it alive.
StaticImages staticImages;

}  // namespace

MimeSourceFactory_mixorra2_tovra4k_resources::MimeSourceFactory_mixorra2_tovra4k_resources() = default;

MimeSourceFactory_mixorra2_tovra4k_resources::~MimeSourceFactory_mixorra2_tovra4k_resources() = default;

QImage MimeSourceFactory_mixorra2_tovra4k_resources::buildImage(const EmbedImage& record)
{
  if (!record.data || record.width <= 0 || record.height <= 0)
    return QImage();
  if (record.depth != 32 && record.depth != 8)
    return QImage();
  if (record.depth == 8 && (record.numColors <= 0 || record.numColors > 256 || !record.colorTable))
    return QImage();

  const QByteArray raw = qUncompress(record.data, qsizetype(record.compressed));
  // Rows of 8-bit pixels are padded to a multiple of four bytes: width 5 gives (5 + 3) / 4 * 4 =
  // 8.
  const qsizetype bytesPerLine =
      record.depth == 32 ? qsizetype(record.width) * 4 : (qsizetype(record.width) + 3) / 4 * 4;
  // Damaged data unpacks to an empty array and is refused here too; an exact size keeps the loops
  // below inside the buffer.
  if (raw.size() != bytesPerLine * record.height)
    return QImage();

  const auto* in = reinterpret_cast<const uchar*>(raw.constData());
  if (record.depth == 32) {
    QImage image(record.width, record.height, record.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
      return QImage();
    for (int y = 0; y < record.height; ++y) {
      const uchar* line = in + y * bytesPerLine;
      auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < record.width; ++x) {
        // The pixels lie in the table as big-endian words, while QRgb is a native integer.
        const QRgb value = qFromBigEndian<quint32>(line + 4 * x);
        out[x] = record.alpha ? value : (value | 0xff000000u);
      }
    }
    return image;
  }

  QImage image(record.width, record.height, QImage::Format_Indexed8);
  if (image.isNull())
    return QImage();
  QList<QRgb> colours(record.numColors);
  for (int i = 0; i < record.numColors; ++i)
    colours[i] = record.alpha ? record.colorTable[i] : (record.colorTable[i] | 0xff000000u);
  image.setColorTable(colours);
  for (int y = 0; y < record.height; ++y) {
    const uchar* line = in + y * bytesPerLine;
    uchar* out = image.scanLine(y);
    for (int x = 0; x < record.width; ++x)
      out[x] = line[x] < record.numColors ? line[x] : 0;  // an index past the table reads as the first colour
  }
  return image;
}

QImage MimeSourceFactory_mixorra2_tovra4k_resources::data(const QString& name) const
{
  QImage image = stored(name);
  if (!image.isNull() || name.isEmpty())
    return image;
  const QByteArray key = name.toUtf8();
  // A record with null data ends the table.
  for (const EmbedImage* record = embed_image_vec; record->data; ++record) {
    if (record->name && std::strcmp(record->name, key.constData()) == 0) {
      image = buildImage(*record);
      break;  // the first record of a name is the one served
    }
  }
  // A record that fails to build is not stored, so the next request tries it again.
  if (image.isNull())
    return QImage();
  const_cast<MimeSourceFactory_mixorra2_tovra4k_resources*>(this)->setImage(name, image);
  return stored(name);
}

QByteArray MimeSourceFactory_mixorra2_tovra4k_resources::sequence(const QString& name) const
{
  if (name.isEmpty())
    return QByteArray();
  const QByteArray key = name.toUtf8();
  for (const EmbedSequence* record = embed_sequence_vec; record->data; ++record) {
    if (record->name && std::strcmp(record->name, key.constData()) == 0)
      return QByteArray(reinterpret_cast<const char*>(record->data), qsizetype(record->size));
  }
  return QByteArray();
}

void qInitImages_mixorra2_tovra4k_resources()
{
  if (factory)
    return;
  factory = new MimeSourceFactory_mixorra2_tovra4k_resources;
  TMimeSourceFactory::defaultFactory()->addFactory(factory);
}

void qCleanupImages_mixorra2_tovra4k_resources()
{
  if (!factory)
    return;
  // The default factory keeps a plain pointer, so it has to drop it before the delete; the removal
  // also waits for a lookup running there on another thread.
  TMimeSourceFactory::defaultFactory()->removeFactory(factory);
  delete factory;
  factory = nullptr;
}
