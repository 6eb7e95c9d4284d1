#include "TTableWriter.h"

#include "TManifest.h"

#include <QtCore/QtEndian>

namespace {

void appendBytes(QByteArray& out, const QByteArray& bytes)
{
  static const char hex[] = "0123456789abcdef";
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (i % 20 == 0)
      out += "\n   ";
    const auto b = quint8(bytes[i]);
    out += " 0x";
    out += hex[b >> 4];
    out += hex[b & 15];
    out += ',';
  }
  out += '\n';
}

QByteArray quoted(const QString& text)
{
  QByteArray out = "\"";
  for (char c : text.toUtf8()) {
    const auto b = quint8(c);
    if (b < 0x20 || b >= 0x7f || c == '"' || c == '\\' || c == '?')
      out += QByteArray("\\") + QByteArray::number(b, 8).rightJustified(3, '0');
    else
      out += c;
  }
  return out + "\"";
}

}  // namespace

QByteArray TTableWriter::rawLines(const QImage& image, int depth)
{
  const int w = image.width();
  const int h = image.height();
  const int bytesPerLine = depth == 32 ? w * 4 : (w + 3) / 4 * 4;
  QByteArray raw(qsizetype(bytesPerLine) * h, '\0');
  for (int y = 0; y < h; ++y) {
    auto* out = reinterpret_cast<uchar*>(raw.data()) + qsizetype(y) * bytesPerLine;
    const uchar* in = image.constScanLine(y);
    if (depth == 32) {
      const auto* px = reinterpret_cast<const QRgb*>(in);
      for (int x = 0; x < w; ++x)
        qToBigEndian<quint32>(px[x], out + 4 * x);
    } else {
      std::copy(in, in + w, out);
    }
  }
  return raw;
}

QImage TTableWriter::toIndexed(const QImage& image)
{
  // From an opaque format the toolkit keeps up to 256 colours exactly; from ARGB it always reduces
  // to a fixed colour cube.
  QImage indexed = image.convertToFormat(QImage::Format_RGB32)
                       .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  QList<QRgb> table = indexed.colorTable();
  while (table.size() < 256)
    table.append(qRgb(0, 0, 0));
  indexed.setColorTable(table);
  return indexed;
}

void TTableWriter::add(const TImageSpec& spec, const QImage& drawn)
{
  const int index = m_count++;
  const QImage image = spec.depth == 8 ? toIndexed(drawn) : drawn;
  const QByteArray packed = qCompress(rawLines(image, spec.depth), 9);

  const QByteArray dataName = "image_" + QByteArray::number(index) + "_data";
  m_data += "// " + spec.name.toUtf8() + "\nconst quint8 " + dataName + "[] = {";
  appendBytes(m_data, packed);
  m_data += "};\n";

  QByteArray colours = "nullptr";
  int colourCount = 0;
  if (spec.depth == 8) {
    const QByteArray tableName = "image_" + QByteArray::number(index) + "_colors";
    m_data += "const quint32 " + tableName + "[256] = {";
    const QList<QRgb> table = image.colorTable();
    for (int i = 0; i < 256; ++i) {
      if (i % 8 == 0)
        m_data += "\n   ";
      m_data += " 0x" + QByteArray::number(table[i], 16).rightJustified(8, '0') + "u,";
    }
    m_data += "\n};\n";
    colours = tableName;
    colourCount = 256;
  }

  m_records += "    {" + QByteArray::number(spec.width) + ", " + QByteArray::number(spec.height) + ", " +
               QByteArray::number(spec.depth) + ", " + dataName + ", " + QByteArray::number(packed.size()) + "u, " +
               QByteArray::number(colourCount) + ", " + colours + ", " + (spec.alpha ? "true" : "false") + ", " +
               quoted(spec.name) + "},\n";
}

void TTableWriter::addSequence(const TImageSpec& spec, int frames, const QByteArray& gif)
{
  const QByteArray dataName = "sequence_" + QByteArray::number(m_sequenceCount++) + "_data";
  m_data += "// " + spec.name.toUtf8() + "\nconst quint8 " + dataName + "[] = {";
  appendBytes(m_data, gif);
  m_data += "};\n";
  m_sequences += "    {" + QByteArray::number(spec.width) + ", " + QByteArray::number(spec.height) + ", " +
                 QByteArray::number(frames) + ", " + dataName + ", " + QByteArray::number(gif.size()) + "u, " +
                 quoted(spec.name) + "},\n";
}

QByteArray TTableWriter::source() const
{
  QByteArray out;
  out += "// The built-in images, drawn by the image generator from images.manifest. Generated: do not edit.\n";
  out += "#include \"EmbedImage.h\"\n#include \"EmbedSequence.h\"\n\nnamespace {\n";
  out += m_data;
  out += "} // namespace\n\n";
  out += "extern const EmbedImage embed_image_vec[] = {\n";
  out += m_records;
  out += "    {0, 0, 0, nullptr, 0u, 0, nullptr, false, nullptr},\n};\n";
  out += "extern const int embed_image_count = " + QByteArray::number(m_count) + ";\n\n";
  out += "extern const EmbedSequence embed_sequence_vec[] = {\n";
  out += m_sequences;
  out += "    {0, 0, 0, nullptr, 0u, nullptr},\n};\n";
  out += "extern const int embed_sequence_count = " + QByteArray::number(m_sequenceCount) + ";\n";
  return out;
}
