/*
 * Turns the device's memory into one checksummed byte string and back. encode() builds each
 * section in a writer of its own, appends it to the output with its length, and closes with the
 * CRC. decode() settles the length, the CRC and the version before it walks the sections, handing
 * each to its read function through a reader confined to that section. Failed reads are remembered
 * by the reader, and a refusal at any point goes through refuseMemory(), which empties whatever
 * had been decoded so far.
 */
#include "SimulatorMemoryFile.h"

namespace {

constexpr char kMemoryMagic[] = "TOVRADEV";
constexpr int kMemoryMagicLength = 8;
constexpr int kMemoryCrcLength = 4;
enum MemoryTag : quint8 {
  kTagValues = 1,
  kTagPrograms = 2,
  kTagUnits = 3,
  kTagImages = 4,
  kTagTables = 5,
  kTagSession = 6
};
// A session's check value is a digest of a few dozen bytes.
constexpr qsizetype kLongestSessionCheck = 64;
// The encoded size of a value: 1 + 2 + 1 + 1 + 4 bytes. It must follow the fields that encode()
// writes, since readValues() bounds its count with it.
constexpr int kMemoryValueBytes = 9;
// Comes to 6 + 16 + 136 = 158 bytes for a program.
constexpr int kMemoryProgramBytes =
    2 + 1 + 1 + 2 + SimulatorEffectLibrary::kTitleLength + 4 * SimulatorEffectLibrary::kDataWords;
constexpr int kMemoryUnitBytes = 6;

// The reflected CRC-32, worked bit by bit without a table; the ASCII digits "123456789" give
// 0xCBF43926.
quint32 memoryCrc(const char* data, qsizetype length)
{
  quint32 crc = 0xFFFFFFFFu;
  for (qsizetype i = 0; i < length; ++i) {
    crc ^= quint8(data[i]);
    // Subtracting the low bit from 0 makes a mask of all ones or all zeros, so the polynomial is
    // applied just when a 1 is shifted out.
    for (int k = 0; k < 8; ++k)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

class MemoryWriter {
public:
  void u8(quint32 v) { m_out.append(char(v & 0xFF)); }
  void u16(quint32 v)
  {
    u8(v >> 8);
    u8(v);
  }
  void u32(quint32 v)
  {
    u16(v >> 16);
    u16(v);
  }
  void bytes(const QByteArray& b) { m_out.append(b); }
  // The body is complete before it is added, so its length can be written ahead of it.
  void section(quint8 tag, const MemoryWriter& body)
  {
    u8(tag);
    u32(quint32(body.m_out.size()));
    bytes(body.m_out);
  }
  QByteArray m_out;
};

// Reads from a span; every read past its end fails and leaves the reader failed.
class MemoryReader {
public:
  MemoryReader(const char* data, qsizetype length) : m_data(data), m_length(length) {}
  bool ok() const { return m_ok; }
  qsizetype left() const { return m_length - m_at; }
  // Failure sticks: once a read has asked for too much, later ones fail too, even if they would
  // fit. Callers can therefore read a whole row of fields and test ok() once at the end.
  bool has(qsizetype n)
  {
    if (!m_ok || n < 0 || n > left())
      m_ok = false;
    return m_ok;
  }
  // Gives 0 without moving on when nothing is left, so a 0 means something only while ok() holds.
  quint32 u8() { return has(1) ? quint8(m_data[m_at++]) : 0; }
  quint32 u16()
  {
    // The high byte is read in a statement of its own because C++ does not fix which operand of |
    // is evaluated first, and both reads move the position.
    const quint32 hi = u8();
    return (hi << 8) | u8();
  }
  quint32 u32()
  {
    const quint32 hi = u16();
    return (hi << 16) | u16();
  }
  QByteArray bytes(qsizetype n)
  {
    if (!has(n))
      return {};
    const QByteArray b(m_data + m_at, n);
    m_at += n;
    return b;
  }
  // A count of records of at least `each` bytes that the bytes left can hold.
  bool count(quint32* n, qsizetype each)
  {
    *n = u32();
    // Dividing avoids the overflow that multiplying the count could bring. With 100 bytes left and
    // 9 per record, a count of 11 passes and 12 fails, so a damaged count cannot start a huge
    // loop.
    if (m_ok && qsizetype(*n) > left() / each)
      m_ok = false;
    return m_ok;
  }
  const char* here() const { return m_data + m_at; }
  void skip(qsizetype n)
  {
    if (has(n))
      m_at += n;
  }

private:
  const char* m_data;
  qsizetype m_length;
  qsizetype m_at = 0;
  bool m_ok = true;
};

bool readValues(MemoryReader& r, SimulatorMemoryFile::Memory& m)
{
  quint32 n = 0;
  if (!r.count(&n, kMemoryValueBytes))
    return false;
  for (quint32 i = 0; i < n; ++i) {
    SimulatorMemoryFile::Value v;
    v.base = quint8(r.u8());
    v.element = quint16(r.u16());
    v.param = quint8(r.u8());
    v.channel = quint8(r.u8());
    v.value = qint32(r.u32());
    m.values.append(v);
  }
  return r.ok();
}

bool readPrograms(MemoryReader& r, SimulatorMemoryFile::Memory& m)
{
  quint32 n = 0;
  if (!r.count(&n, kMemoryProgramBytes))
    return false;
  for (quint32 i = 0; i < n; ++i) {
    SimulatorMemoryFile::Program p;
    p.number = quint16(r.u16());
    p.entry.valid = true;
    const quint32 protect = r.u8();
    // Only 0 and 1 are accepted, the two values encode() writes.
    if (protect > 1)
      return false;
    p.entry.protect = protect != 0;
    p.entry.colour = quint8(r.u8());
    p.entry.version = quint16(r.u16());
    p.entry.title = r.bytes(SimulatorEffectLibrary::kTitleLength);
    for (int w = 0; w < SimulatorEffectLibrary::kDataWords; ++w)
      p.entry.words[w] = qint32(r.u32());
    // The 16-bit field can carry numbers the library has no place for, such as 0 or 9000; one of
    // them refuses the whole section.
    if (!SimulatorEffectLibrary::validNumber(p.number))
      return false;
    m.programs.append(p);
  }
  return r.ok();
}

bool readUnits(MemoryReader& r, SimulatorMemoryFile::Memory& m)
{
  quint32 n = 0;
  if (!r.count(&n, kMemoryUnitBytes))
    return false;
  for (quint32 i = 0; i < n; ++i) {
    SimulatorMemoryFile::Unit u;
    u.unit = quint8(r.u8());
    u.recalled = quint16(r.u16());
    u.colour = quint8(r.u8());
    u.version = quint16(r.u16());
    m.units.append(u);
  }
  return r.ok();
}

bool readImages(MemoryReader& r, SimulatorMemoryFile::Memory& m)
{
  quint32 n = 0;
  // An image without bytes still takes 8: kind, letter, a 2-byte index and a 4-byte length.
  if (!r.count(&n, 8))
    return false;
  for (quint32 i = 0; i < n; ++i) {
    SimulatorMemoryFile::Image image;
    image.kind = quint8(r.u8());
    if (image.kind > SimulatorMemoryFile::Image::Unread)
      return false;
    image.letter = char(r.u8());
    image.index = quint16(r.u16());
    const quint32 length = r.u32();
    // The count check covered just the fixed part of each image, so the length of its bytes needs
    // a check of its own.
    if (!r.ok() || qsizetype(length) > r.left())
      return false;
    image.bytes = r.bytes(qsizetype(length));
    m.images.append(image);
  }
  return r.ok();
}

bool readTables(MemoryReader& r, SimulatorMemoryFile::Memory& m)
{
  quint32 n = 0;
  // The least a table takes is its code and a 4-byte length.
  if (!r.count(&n, 5))
    return false;
  for (quint32 i = 0; i < n; ++i) {
    SimulatorMemoryFile::Table t;
    t.code = quint8(r.u8());
    const quint32 length = r.u32();
    if (!r.ok() || qsizetype(length) > r.left())
      return false;
    t.bytes = r.bytes(qsizetype(length));
    m.tables.append(t);
  }
  return r.ok();
}

// Compares the CRC stored at `at` with one computed over all the bytes before it.
bool crcHoldsAt(const QByteArray& bytes, qsizetype at)
{
  if (at + kMemoryCrcLength > bytes.size())
    return false;
  MemoryReader crc(bytes.constData() + at, kMemoryCrcLength);
  return crc.u32() == memoryCrc(bytes.constData(), at);
}

// How many bytes the memory the bytes start with takes: up to the first end of a section (or of the
// header) whose CRC holds after it; all of them when there is none (the checks then say what is
// wrong).
qsizetype memoryLength(const QByteArray& bytes)
{
  // The first candidate end is byte 10, behind the magic and the version: a memory without
  // sections would have its CRC there and take 14 bytes.
  qsizetype at = kMemoryMagicLength + 2;
  while (at + kMemoryCrcLength <= bytes.size()) {
    // Tested at each boundary before the bytes there are taken as a section, since a tag and a CRC
    // cannot be told apart by looking.
    if (crcHoldsAt(bytes, at))
      return at + kMemoryCrcLength;
    MemoryReader section(bytes.constData() + at, bytes.size() - at);
    section.u8();
    const quint32 length = section.u32();
    if (!section.ok() || qsizetype(length) > section.left())
      break;
    // Passes the tag and length (5 bytes) and then the body.
    at += 5 + qsizetype(length);
  }
  return bytes.size();
}

// Clears the memory because earlier sections may already have filled it by the time a later one
// fails.
SimulatorMemoryFile::Result refuseMemory(SimulatorMemoryFile::Result result, const QString& sentence,
                                         SimulatorMemoryFile::Memory& memory, QString* why)
{
  memory = SimulatorMemoryFile::Memory();
  if (why)
    *why = sentence;
  return result;
}

}  // namespace

namespace SimulatorMemoryFile {

QByteArray encode(const Memory& memory, const QByteArray& session)
{
  MemoryWriter out;
  out.bytes(QByteArray(kMemoryMagic, kMemoryMagicLength));
  out.u16(kVersion);
  MemoryWriter values;
  values.u32(quint32(memory.values.size()));
  for (const Value& v : memory.values) {
    values.u8(v.base);
    values.u16(v.element);
    values.u8(v.param);
    values.u8(v.channel);
    values.u32(quint32(v.value));
  }
  out.section(kTagValues, values);
  MemoryWriter programs;
  programs.u32(quint32(memory.programs.size()));
  for (const Program& p : memory.programs) {
    programs.u16(p.number);
    programs.u8(p.entry.protect ? 1 : 0);
    programs.u8(p.entry.colour);
    programs.u16(p.entry.version);
    // Padding or cutting to exactly 16 bytes keeps every program at the fixed size the reader
    // counts on.
    programs.bytes(SimulatorEffectLibrary::paddedTitle(p.entry.title));
    // A list shorter than 34 words is filled up with zeros, for value() gives 0 past its end.
    for (int w = 0; w < SimulatorEffectLibrary::kDataWords; ++w)
      programs.u32(quint32(p.entry.words.value(w)));
  }
  out.section(kTagPrograms, programs);
  MemoryWriter units;
  units.u32(quint32(memory.units.size()));
  for (const Unit& u : memory.units) {
    units.u8(u.unit);
    units.u16(u.recalled);
    units.u8(u.colour);
    units.u16(u.version);
  }
  out.section(kTagUnits, units);
  MemoryWriter images;
  images.u32(quint32(memory.images.size()));
  for (const Image& i : memory.images) {
    images.u8(i.kind);
    images.u8(quint8(i.letter));
    images.u16(i.index);
    images.u32(quint32(i.bytes.size()));
    images.bytes(i.bytes);
  }
  out.section(kTagImages, images);
  MemoryWriter tables;
  tables.u32(quint32(memory.tables.size()));
  for (const Table& t : memory.tables) {
    tables.u8(t.code);
    tables.u32(quint32(t.bytes.size()));
    tables.bytes(t.bytes);
  }
  out.section(kTagTables, tables);
  // No section is written for an empty check value, since decode() refuses a session section of
  // length 0.
  if (!session.isEmpty()) {
    MemoryWriter kept;
    // Cut to the 64 bytes decode() accepts; a longer check value would otherwise make a file that
    // cannot be read back.
    kept.bytes(session.left(kLongestSessionCheck));
    out.section(kTagSession, kept);
  }
  out.u32(memoryCrc(out.m_out.constData(), out.m_out.size()));
  return out.m_out;
}

Result decode(const QByteArray& bytes, Memory& memory, QString* why, qsizetype* used, QByteArray* session)
{
  // The results are reset before the first check, so a refusal leaves nothing of an earlier call
  // in them.
  memory = Memory();
  QByteArray keptWith;
  if (session)
    session->clear();
  if (used)
    *used = 0;
  if (bytes.isEmpty())
    return refuseMemory(kNotAMemoryFile, QStringLiteral("it is empty"), memory, why);
  // The shortest possible memory is 8 + 2 + 4 = 14 bytes; this also keeps the body length below
  // from going negative.
  if (bytes.size() < kMemoryMagicLength + 2 + kMemoryCrcLength ||
      !bytes.startsWith(QByteArray(kMemoryMagic, kMemoryMagicLength)))
    return refuseMemory(kNotAMemoryFile, QStringLiteral("it is not a memory file of the built-in device"), memory, why);
  if (bytes.size() > kMaxBytes)
    return refuseMemory(kDamaged, QStringLiteral("it is larger than a memory of the device can be"), memory, why);
  // A caller that passes no `used` has the CRC expected in the last four bytes, so bytes after the
  // memory make the check fail.
  const qsizetype whole = used ? memoryLength(bytes) : bytes.size();
  const qsizetype body = whole - kMemoryCrcLength;
  if (!crcHoldsAt(bytes, body))
    return refuseMemory(kDamaged, QStringLiteral("it is damaged (its check sum does not hold)"), memory, why);
  MemoryReader r(bytes.constData() + kMemoryMagicLength, body - kMemoryMagicLength);
  const quint32 version = r.u16();
  // Follows the CRC check, so a damaged version field is reported as damage and not as a newer
  // version.
  if (version > kVersion)
    return refuseMemory(kNewerVersion,
                        QStringLiteral("it was written by a newer version of the host (format %1, this one reads %2)")
                            .arg(version)
                            .arg(kVersion),
                        memory, why);
  if (version == 0)
    return refuseMemory(kDamaged, QStringLiteral("it is damaged (format 0)"), memory, why);
  while (r.ok() && r.left() > 0) {
    const quint32 tag = r.u8();
    const quint32 length = r.u32();
    if (!r.ok() || qsizetype(length) > r.left())
      return refuseMemory(kDamaged, QStringLiteral("it is damaged (a section runs past its end)"), memory, why);
    // The section gets a reader that ends where it ends, so a wrong count inside it cannot reach
    // into the next one.
    MemoryReader section(r.here(), qsizetype(length));
    // Moves past the section before it is read, which lets the default case continue straight to
    // the next tag.
    r.skip(qsizetype(length));
    bool read = true;
    switch (tag) {
    case kTagValues:
      read = readValues(section, memory);
      break;
    case kTagPrograms:
      read = readPrograms(section, memory);
      break;
    case kTagUnits:
      read = readUnits(section, memory);
      break;
    case kTagImages:
      read = readImages(section, memory);
      break;
    case kTagTables:
      read = readTables(section, memory);
      break;
    case kTagSession:
      // Accepts 1 to 64 bytes. The value waits in keptWith and reaches the caller only once the
      // whole memory has decoded.
      read = length > 0 && qsizetype(length) <= kLongestSessionCheck;
      keptWith = section.bytes(qsizetype(length));
      break;
    default:
      continue;  // a section this version does not know
    }
    // Bytes left over count as damage too: a values section with a count of 1 but 18 bytes of
    // records is refused.
    if (!read || section.left() != 0)
      return refuseMemory(kDamaged, QStringLiteral("it is damaged (a section does not hold what it says)"), memory,
                          why);
  }
  if (!r.ok())
    return refuseMemory(kDamaged, QStringLiteral("it is damaged (it is cut short)"), memory, why);
  if (used)
    *used = whole;
  if (session)
    *session = keptWith;
  return kOk;
}

}  // namespace SimulatorMemoryFile
