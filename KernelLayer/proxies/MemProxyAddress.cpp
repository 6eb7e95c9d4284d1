// The grammar of symbolic parameter addresses: a primary address (channel, names) and up to eight
// further ranges (count, channel code, optional mode, names), separated by ";".
#include "KernelLayer/proxies/MemProxy.h"

#include "KernelLayer/support/LoggingCategories.h"
#include "memAPI2/elementLUT/NS_LookupUtility.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QByteArray>

#include <atomic>
#include <new>

namespace {

// A range cut short at the text's end is left out, and said once a run: every address comes from
// the editor's own tables, so a warning is enough to find the table, and any text stays safe.
void sayRangeCutShort(const QByteArray& text)
{
  static std::atomic<bool> said{false};
  if (!said.exchange(true))
    qCWarning(lcTovraAddress, "The named address \"%s\" ends inside a range: that range is left out.",
              text.constData());
}

// Reads the text without ever going past its end.
class TAddressReader {
public:
  explicit TAddressReader(const QByteArray& text) : m_text(text) {}

  int remaining() const { return int(m_text.size()) - m_pos; }
  bool atEnd() const { return remaining() <= 0; }
  char peek() const { return atEnd() ? '\0' : m_text.at(m_pos); }
  void skip()
  {
    if (!atEnd())
      ++m_pos;
  }

  // Two hexadecimal digits, high digit first, as a signed byte; lower-case digits count as
  // upper-case. False (two characters consumed) when either is no digit.
  bool readByte(int& value)
  {
    if (remaining() < 2) {
      m_pos = int(m_text.size());
      return false;
    }
    const int high = digit(m_text.at(m_pos));
    const int low = digit(m_text.at(m_pos + 1));
    m_pos += 2;
    if (high < 0 || low < 0)
      return false;
    value = int(qint8(quint8(high << 4 | low)));
    return true;
  }

  // Up to ";", "/" or the end.
  QByteArray readName()
  {
    const int start = m_pos;
    while (!atEnd() && peek() != ';' && peek() != '/')
      ++m_pos;
    return m_text.mid(start, m_pos - start);
  }

  // Element name, optional value name and an ignored third name; a ";" after them is consumed.
  // False when the names do not resolve; named is false for a range that gives none (it binds
  // nothing on its channels).
  bool readNames(NS_LookupUtility::element_s& address, bool& named)
  {
    const QByteArray element = readName();
    QByteArray value;
    bool hasValue = false;
    if (peek() == '/') {
      skip();
      value = readName();
      hasValue = true;
      if (peek() == '/') {
        skip();
        readName();
      }
    }
    if (peek() == ';')
      skip();
    named = !element.isEmpty() || hasValue;
    if (element.isEmpty() || (hasValue && value.isEmpty()))
      return false;
    return NS_LookupUtility::lookup(address, element.constData(), hasValue ? value.constData() : nullptr);
  }

private:
  static int digit(char c)
  {
    if (c >= '0' && c <= '9')
      return c - '0';
    if (c >= 'A' && c <= 'F')
      return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
      return c - 'a' + 10;
    return -1;
  }

  const QByteArray& m_text;
  int m_pos = 0;
};

// The parameter code of the marker that may follow a range's channel code, read past: "=" a pair
// range (its count doubles), "@", "^", "#" (the parameter index still to subtract); 0 for none.
int readRangeMarker(TAddressReader& reader, int& rangeCount)
{
  int paramCode = 0;
  switch (reader.peek()) {
  case '=':
    paramCode = -2;
    rangeCount *= 2;
    reader.skip();
    break;
  case '@':
    paramCode = -3;
    reader.skip();
    break;
  case '^':
    paramCode = -4;
    reader.skip();
    break;
  case '#':
    paramCode = -1000;
    reader.skip();
    break;
  default:
    break;
  }
  return paramCode;
}

// The further ranges after the primary address, at most the table's room; how many were read. What
// a range left out (cut short, unresolved) goes into parse.
int readRanges(TAddressReader& reader, const QByteArray& text, TOptionalAddrs* segments,
               TMemProxy::EAddressParse& parse)
{
  int count = 0;
  int runningStart = TMemProxy::kPrimaryChannels;
  while (!reader.atEnd() && count < TMemProxy::kMaxSegments) {
    if (reader.remaining() < 2) {
      sayRangeCutShort(text);
      parse = TMemProxy::kAddressCutShort;
      break;
    }
    int rangeCount = 0;
    int channelCode = 0;
    bool ok = reader.readByte(rangeCount);
    if (rangeCount == -3)
      rangeCount = 16;
    if (reader.remaining() < 2) {
      sayRangeCutShort(text);
      parse = TMemProxy::kAddressCutShort;
      break;
    }
    ok = reader.readByte(channelCode) && ok;
    int paramCode = readRangeMarker(reader, rangeCount);
    NS_LookupUtility::element_s address{0, 0, 0};
    bool named = false;
    if (!reader.readNames(address, named) || !ok) {
      address = {0, 0, 0};
      paramCode = 0;
      if (named || !ok)
        parse = TMemProxy::kAddressUnresolved;
    } else if (paramCode == -1000) {
      paramCode -= address.valueIndex;
    } else if (paramCode == 0) {
      paramCode = address.valueIndex;
    }
    TOptionalAddrs& r = segments[count++];
    r.start = qint16(runningStart);
    r.count = qint16(rangeCount);
    r.element = qint16(address.elementIndex);
    r.channelCode = qint16(channelCode);
    r.paramCode = qint16(paramCode);
    r.library = address.libraryBase;
    runningStart += rangeCount;
  }
  return count;
}

}  // namespace

void TMemProxy::parseSymbolicAddress()
{
  // Parsed before: only the channel code that a binding replaced is restored.
  if (m_rangeCount > 0 && m_optional) {
    m_channel = m_optional[0].channelCode;
    return;
  }
  m_rangeStart = 0;
  m_channel = -3;
  m_paramIndex = -1;
  m_library = 1;
  m_rangeCount = 0;
  delete[] m_optional;
  m_optional = nullptr;
  m_addressParse = kAddressWhole;
  const QByteArray text = m_namedAddress.toLatin1();
  if (text.size() < 2) {
    if (!text.isEmpty())
      m_addressParse = kAddressCutShort;
    return;
  }

  TAddressReader reader(text);
  int channel = 0;
  const bool channelRead = reader.readByte(channel);
  NS_LookupUtility::element_s primary{0, 0, 0};
  bool named = false;
  const bool primaryResolved = reader.readNames(primary, named) && channelRead;
  if (!primaryResolved) {
    primary = {0, 0, 0};
    if (named || !channelRead)
      m_addressParse = kAddressUnresolved;
  }
  m_channel = qint16(channelRead ? channel : -2);
  if (channelRead && channel == kAbsoluteChannel56) {
    m_rangeStart = kAbsoluteChannel56;
    m_channel = 0;
  }
  m_elementIndex = qint16(primary.elementIndex);
  m_paramIndex = qint16(primary.valueIndex);
  m_library = primary.libraryBase;

  TOptionalAddrs segments[kMaxSegments];
  const int count = readRanges(reader, text, segments, m_addressParse);
  if (!reader.atEnd() && count == kMaxSegments)
    m_addressParse = kAddressTooManyRanges;

  m_optional = new (std::nothrow) TOptionalAddrs[count + 1];
  if (!SYS_ASSERT(m_optional, "m_optional"))
    return;
  TOptionalAddrs& p = m_optional[0];
  p.start = 0;
  p.count = kPrimaryChannels;
  p.element = m_elementIndex;
  p.channelCode = m_channel;
  p.paramCode = m_paramIndex;
  p.library = m_library;
  for (int i = 0; i < count; ++i)
    m_optional[i + 1] = segments[i];
  m_rangeCount = count + 1;
}
