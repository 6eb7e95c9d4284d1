/*
 * Splits a name into runs of valid UTF-8 and single bytes that belong to none, and joins them
 * again. sequenceAt decides where text stops; both conversions hold back a run of text and convert
 * it in one go when a lone byte or the end comes. nameShown goes back to the bytes first, so that
 * the UTF-8 decoder puts its own replacement for the lone ones.
 */
#include "platform/files/NativeName.h"

namespace {

// Bytes below 0x80 are text by themselves, so only 0x80 to 0xFF need codes: a lone 0xE9 becomes
// 0xDCE9.
constexpr char16_t kFirstByteCode = 0xDC80;
constexpr char16_t kLastByteCode = 0xDCFF;

bool isContinuation(unsigned char byte)
{
  return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence of a character that starts at the offset, or 0 when the bytes
// there are none (a stray byte, a sequence cut short, too long a form, a surrogate, past U+10FFFF).
qsizetype sequenceAt(const QByteArray& bytes, qsizetype at)
{
  const auto lead = static_cast<unsigned char>(bytes[at]);
  const qsizetype left = bytes.size() - at;
  auto next = [&](qsizetype i) { return static_cast<unsigned char>(bytes[at + i]); };
  if (lead < 0x80)
    return 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    return left >= 2 && isContinuation(next(1)) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (left < 3 || !isContinuation(next(1)) || !isContinuation(next(2)))
      return 0;
    // The second byte settles it: E0 80..9F would spell a code below U+0800, ED A0..BF a
    // surrogate.
    if ((lead == 0xE0 && next(1) < 0xA0) || (lead == 0xED && next(1) >= 0xA0))
      return 0;
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (left < 4 || !isContinuation(next(1)) || !isContinuation(next(2)) || !isContinuation(next(3)))
      return 0;
    if ((lead == 0xF0 && next(1) < 0x90) || (lead == 0xF4 && next(1) >= 0x90))
      return 0;
    return 4;
  }
  return 0;
}

bool isByteCode(QChar c)
{
  return c.unicode() >= kFirstByteCode && c.unicode() <= kLastByteCode;
}

}  // namespace

QString nameFromNative(const QByteArray& bytes)
{
  QString name;
  name.reserve(bytes.size());
  qsizetype textFrom = 0;
  qsizetype at = 0;
  while (at < bytes.size()) {
    const qsizetype length = sequenceAt(bytes, at);
    if (length > 0) {
      at += length;
      continue;
    }
    name += QString::fromUtf8(bytes.constData() + textFrom, at - textFrom);
    name += QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[at])));
    textFrom = ++at;
  }
  name += QString::fromUtf8(bytes.constData() + textFrom, at - textFrom);
  return name;
}

QByteArray nativeName(const QString& name)
{
  QByteArray bytes;
  bytes.reserve(name.size());
  qsizetype textFrom = 0;
  for (qsizetype i = 0; i < name.size(); ++i) {
    const QChar c = name[i];
    // The low half of a pair can fall among the byte codes: U+1F480 is D83D DC80, and without this
    // skip its second half would turn into the byte 0x80.
    if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
      ++i;  // a pair: one character of text
      continue;
    }
    if (!isByteCode(c))
      continue;
    bytes += QStringView(name).mid(textFrom, i - textFrom).toUtf8();
    bytes += char(c.unicode() - 0xDC00);
    textFrom = i + 1;
  }
  bytes += QStringView(name).mid(textFrom).toUtf8();
  return bytes;
}

QString nameShown(const QString& name)
{
  return QString::fromUtf8(nativeName(name));
}
