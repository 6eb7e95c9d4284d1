#include "TGifWriter.h"

#include <QtCore/QHash>

#include <algorithm>

namespace {

void put16(QByteArray& out, int value)
{
  out += char(value & 0xff);
  out += char((value >> 8) & 0xff);
}

// Codes of variable width, least significant bit first.
class TBitWriter {
public:
  explicit TBitWriter(QByteArray& out) : m_out(out) {}
  void put(int code, int width)
  {
    m_bits |= quint32(code) << m_count;
    m_count += width;
    while (m_count >= 8) {
      m_out += char(m_bits & 0xff);
      m_bits >>= 8;
      m_count -= 8;
    }
  }
  void flush()
  {
    if (m_count > 0)
      m_out += char(m_bits & 0xff);
    m_bits = 0;
    m_count = 0;
  }

private:
  QByteArray& m_out;
  quint32 m_bits = 0;
  int m_count = 0;
};

}  // namespace

QByteArray TGifWriter::compress(const uchar* indexes, qsizetype count)
{
  constexpr int kClear = 256;
  constexpr int kEnd = 257;
  constexpr int kMaxCodes = 4096;
  QByteArray out;
  TBitWriter bits(out);
  QHash<quint32, int> table;
  int width = 9;
  int next = kEnd + 1;
  bits.put(kClear, width);
  if (count == 0) {
    bits.put(kEnd, width);
    bits.flush();
    return out;
  }
  int prefix = indexes[0];
  // The decoder adds its entries one code behind the encoder; widths change at the same codes.
  const auto addEntry = [&](quint32 key) {
    table.insert(key, next++);
    if (next > (1 << width) && width < 12)
      ++width;
  };
  for (qsizetype i = 1; i < count; ++i) {
    const quint32 key = (quint32(prefix) << 8) | indexes[i];
    const auto found = table.constFind(key);
    if (found != table.constEnd()) {
      prefix = found.value();
      continue;
    }
    bits.put(prefix, width);
    addEntry(key);
    if (next >= kMaxCodes) {
      bits.put(kClear, width);
      table.clear();
      width = 9;
      next = kEnd + 1;
    }
    prefix = indexes[i];
  }
  bits.put(prefix, width);
  // The decoder adds an entry for the last code before it reads the end code.
  ++next;
  if (next > (1 << width) && width < 12)
    ++width;
  bits.put(kEnd, width);
  bits.flush();
  return out;
}

QByteArray TGifWriter::write(const QList<QImage>& frames, int delayMs)
{
  if (frames.isEmpty())
    return QByteArray();
  const QSize size = frames.first().size();
  for (const QImage& f : frames) {
    if (f.size() != size)
      return QByteArray();
  }
  // One colour table for all frames: the frames stacked into one picture and reduced together.
  // From an opaque format the toolkit keeps up to 256 colours exactly (from ARGB it always falls
  // back to a fixed colour cube).
  QImage stack(size.width(), size.height() * int(frames.size()), QImage::Format_RGB32);
  for (int i = 0; i < frames.size(); ++i) {
    const QImage f = frames[i].convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
      std::copy(f.constScanLine(y), f.constScanLine(y) + size.width() * 4, stack.scanLine(i * size.height() + y));
  }
  const QImage indexed = stack.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  QList<QRgb> colours = indexed.colorTable();
  while (colours.size() < 256)
    colours.append(qRgb(0, 0, 0));

  QByteArray out("GIF89a");
  put16(out, size.width());
  put16(out, size.height());
  out += char(0xf7);  // a global table of 256 colours, 8 bits per primary
  out += char(0);  // background colour
  out += char(0);  // square pixels
  for (int i = 0; i < 256; ++i) {
    out += char(qRed(colours[i]));
    out += char(qGreen(colours[i]));
    out += char(qBlue(colours[i]));
  }
  // Loop for ever.
  out += QByteArray("\x21\xff\x0b"
                    "NETSCAPE2.0"
                    "\x03\x01\x00\x00\x00",
                    19);
  const int delay = std::max(1, (delayMs + 5) / 10);
  QByteArray lineBuffer;
  for (int i = 0; i < frames.size(); ++i) {
    out += QByteArray("\x21\xf9\x04", 3);
    out += char(0x04);  // keep the frame in place; no transparent colour
    put16(out, delay);
    out += char(0);
    out += char(0);
    out += char(0x2c);
    put16(out, 0);
    put16(out, 0);
    put16(out, size.width());
    put16(out, size.height());
    out += char(0);
    lineBuffer.resize(qsizetype(size.width()) * size.height());
    for (int y = 0; y < size.height(); ++y) {
      const uchar* line = indexed.constScanLine(i * size.height() + y);
      std::copy(line, line + size.width(), reinterpret_cast<uchar*>(lineBuffer.data()) + qsizetype(y) * size.width());
    }
    const QByteArray codes = compress(reinterpret_cast<const uchar*>(lineBuffer.constData()), lineBuffer.size());
    out += char(8);
    for (qsizetype at = 0; at < codes.size(); at += 255) {
      const qsizetype n = std::min<qsizetype>(255, codes.size() - at);
      out += char(n);
      out += codes.mid(at, n);
    }
    out += char(0);
  }
  out += char(0x3b);
  return out;
}
