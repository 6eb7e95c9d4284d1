// Turns the drawn pictures into the image library's table: a C++ file defining embed_image_vec.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtGui/QImage>

struct TImageSpec;

class TTableWriter
{
public:
    // The raw lines of a record: 32-bit pictures as one big-endian ARGB word per pixel, 8-bit ones
    // as one colour index per pixel; each line padded to a multiple of 32 bits.
    static QByteArray rawLines(const QImage& image, int depth);
    // An 8-bit picture's image with exactly 256 colours.
    static QImage toIndexed(const QImage& image);

    void add(const TImageSpec& spec, const QImage& image);
    QByteArray source() const;

private:
    QByteArray m_data;
    QByteArray m_records;
    int m_count = 0;
};
