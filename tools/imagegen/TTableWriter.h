// Turns the drawn pictures into the image library's tables: a C++ file defining embed_image_vec
// (still pictures) and embed_sequence_vec (picture sequences as GIF files).
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtGui/QImage>

struct TImageSpec;

class TTableWriter {
public:
  // The raw lines of a record: 32-bit pictures as one big-endian ARGB word per pixel, 8-bit ones
  // as one colour index per pixel; each line padded to a multiple of 32 bits.
  static QByteArray rawLines(const QImage& image, int depth);
  // An 8-bit picture's image with exactly 256 colours.
  static QImage toIndexed(const QImage& image);

  void add(const TImageSpec& spec, const QImage& image);
  void addSequence(const TImageSpec& spec, int frames, const QByteArray& gif);
  QByteArray source() const;

private:
  QByteArray m_data;
  QByteArray m_records;
  QByteArray m_sequences;
  int m_count = 0;
  int m_sequenceCount = 0;
};
