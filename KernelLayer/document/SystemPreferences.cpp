/*
 * Stores the preferences by selector in two maps, the values set explicitly in m_values and the
 * fallbacks in m_defaults, both guarded by m_mutex. getProperty looks in the first and then the
 * second, while setProperty also copies some selectors into m_deviceNumber and the bits of m_flags
 * and marks the document dirty. Saving writes the explicit values without the defaults. Loading
 * reads the whole stream into a list first and then applies it through setProperty, with
 * m_loadDepth raised so that the load does not count as an edit.
 */
#include "KernelLayer/document/SystemPreferences.h"

#include "KernelLayer/document/VariantStream.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/LoggingCategories.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QDataStream>
#include <QIODevice>
#include <QMutexLocker>
#include <QtDebug>

namespace {

using NS_VariantStream::streamOk;

constexpr const char* kSelectorCheck = "(selector >= kPref_ConsoleId && selector < kTotalPreferenceEntries)";

// The least a stored entry takes: a variant's type and its smallest value, and the selector.
constexpr qint64 kLeastEntryBytes = 8;

// A kNone row gives an invalid value, the same answer getDefault has for a selector without a row.
QVariant defaultValue(const TSystemPreferenceDefault& row)
{
  switch (row.kind) {
  case TSystemPreferenceDefault::kInt:
    return QVariant(row.value);
  case TSystemPreferenceDefault::kNullUuidText:
    return QVariant(QUuid().toString());
  case TSystemPreferenceDefault::kNone:
    break;
  }
  return QVariant();
}

}  // namespace

TSystemPreferences::TSystemPreferences()
{
  initDefaults();
}

TSystemPreferences::~TSystemPreferences()
{
  QMutexLocker lock(&m_mutex);
  m_values.clear();
  m_defaults.clear();
}

bool TSystemPreferences::validSelector(int selector)
{
  // The upper bound is exclusive: kTotalPreferenceEntries itself is no selector.
  return selector >= kPref_ConsoleId && selector < kTotalPreferenceEntries;
}

void TSystemPreferences::initDefaults()
{
  for (int i = 0; i < s_systemPreferenceDefaultCount; ++i)
    setDefault(s_systemPreferenceDefaults[i].selector, defaultValue(s_systemPreferenceDefaults[i]));
}

QVariant TSystemPreferences::getDefault(int selector) const
{
  if (!SYS_ASSERT(validSelector(selector), kSelectorCheck))
    return QVariant();
  QMutexLocker lock(&m_mutex);
  return m_defaults.value(selector);
}

// Changes the map alone. A mirrored selector follows its new default when setProperty next removes
// its stored value or applyStoredValues resets the mirrors.
void TSystemPreferences::setDefault(int selector, const QVariant& value)
{
  if (!SYS_ASSERT(validSelector(selector), kSelectorCheck))
    return;
  QMutexLocker lock(&m_mutex);
  m_defaults.insert(selector, value);
}

// The lock is released before getDefault is called, because that takes m_mutex itself. An invalid
// selector is not found among the stored values, since setProperty refuses it, and so ends at
// getDefault's assertion with an invalid result.
QVariant TSystemPreferences::getProperty(int selector) const
{
  qCDebug(lcTovraPreferences, "TSystemPreferences::getProperty - 1");
  QVariant result;
  bool stored = false;
  {
    qCDebug(lcTovraPreferences, "TSystemPreferences::getProperty - 2");
    QMutexLocker lock(&m_mutex);
    const auto it = m_values.constFind(selector);
    if (it != m_values.constEnd()) {
      result = it.value();
      stored = true;
    }
  }
  if (stored) {
    qCDebug(lcTovraPreferences, "TSystemPreferences::getProperty - 3a");
  } else {
    qCDebug(lcTovraPreferences, "TSystemPreferences::getProperty - 3b");
    result = getDefault(selector);
  }
  qCDebug(lcTovraPreferences, "TSystemPreferences::getProperty - 4");
  return result;
}

bool TSystemPreferences::hasProperty(int selector) const
{
  QMutexLocker lock(&m_mutex);
  return m_values.contains(selector);
}

// Setting the value already stored returns 0 without marking the document dirty. Setting a value
// equal to the default does store it, so hasProperty becomes true and the value is saved.
HRESULT TSystemPreferences::setProperty(int selector, const QVariant& value)
{
  if (!SYS_ASSERT(validSelector(selector), kSelectorCheck))
    return E_INVALIDARG;
  // The document could not be saved with a value its stream does not know.
  if (!SYS_ASSERT(NS_VariantStream::storable(value), "NS_VariantStream::storable(value)"))
    return E_INVALIDARG;
  {
    QMutexLocker lock(&m_mutex);
    // A selector without a stored value compares as an invalid value.
    if (!value.isValid()) {
      // An invalid value is no stored value: the selector is back at its default, so that what
      // is saved loads back the same.
      if (!m_values.contains(selector))
        return 0;
      m_values.remove(selector);
      // The mirror has to fall back together with the map, or its readers would still see the
      // removed value.
      updateMirror(selector, m_defaults.value(selector));
    } else {
      if (m_values.value(selector) == value)
        return 0;
      m_values.insert(selector, value);
      updateMirror(selector, value);
    }
  }
  // m_mutex is released by now, so a preference read from within setDocumentDirty does not wait on
  // a lock this thread holds.
  if (m_docServer && m_loadDepth.load() == 0)
    m_docServer->setDocumentDirty(true);
  return 0;
}

// One atomic operation per change, so that two threads setting different bits do not lose each
// other's. The inverted bit is cast back because ~ works on an int: 0x04 gives 0xFB.
void TSystemPreferences::setFlag(quint8 bit, bool on)
{
  if (on)
    m_flags.fetch_or(bit);
  else
    m_flags.fetch_and(quint8(~bit));
}

// Both callers hold m_mutex, which keeps mirror and map changing in the same order.
void TSystemPreferences::updateMirror(int selector, const QVariant& value)
{
  // An invalid value or one that is no number counts as 0, which clears the flag or the device
  // number.
  const int number = value.toInt();
  switch (selector) {
  case kPref_ConsoleId:
    // The low byte is kept: 258 is stored as 2.
    m_deviceNumber.store(quint8(number & 0xFF));
    break;
  case kPref_ChannelSelectPc2Console:
    setFlag(kChannelPc2Console, number != 0);
    break;
  case kPref_ChannelSelectConsole2Pc:
    setFlag(kChannelConsole2Pc, number != 0);
    break;
  case kPref_LayerSelectPc2Console:
    setFlag(kLayerPc2Console, number != 0);
    break;
  case kPref_LayerSelectConsole2Pc:
    setFlag(kLayerConsole2Pc, number != 0);
    break;
  case kPref_WindowControlFromConsole:
    setFlag(kWindowControl, number != 0);
    break;
  case kPref_SurroundMode:
    // Only the low byte decides here, unlike the flags above: 256 leaves this one off but would
    // switch the others on.
    setFlag(kSurround, (number & 0xFF) != 0);
    break;
  default:
    break;
  }
}

QUuid TSystemPreferences::getGUID(bool output) const
{
  // Text that is no UUID gives a null QUuid, as does the text of a kNullUuidText default, so
  // callers see one form of "no port".
  return QUuid::fromString(getProperty(output ? kPref_OutputPort : kPref_InputPort).toString());
}

bool TSystemPreferences::portsChosen() const
{
  QMutexLocker lock(&m_mutex);
  // Asks whether an identifier is stored, not what it is: one port suffices, and a stored null
  // identifier counts as well.
  return m_values.contains(kPref_InputPort) || m_values.contains(kPref_OutputPort);
}

HRESULT TSystemPreferences::saveViaStream(QDataStream& stream, bool) const
{
  QMap<int, QVariant> values;
  {
    QMutexLocker lock(&m_mutex);
    // The writing works on a copy, so a slow stream does not hold up other threads' access and the
    // count agrees with the entries that follow it.
    values = m_values;
  }
  NS_VariantStream::writeVariant(stream, QVariant(int(values.size())));
  for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
    // The value goes before its selector, and the selector is a bare qint32 and no variant;
    // readStoredValues depends on this order.
    NS_VariantStream::writeVariant(stream, it.value());
    stream << qint32(it.key());
  }
  return streamOk(stream) ? HRESULT(0) : E_FAIL;
}

// Changes no preference. The list is handed over after the last entry has been read, so on failure
// the caller has an empty one. A selector that occurs twice is kept twice, and the later entry
// wins when they are applied.
bool TSystemPreferences::readStoredValues(QDataStream& stream, TStoredValues& values)
{
  values.clear();
  QVariant count;
  if (!NS_VariantStream::readVariant(stream, count))
    return false;
  bool ok = false;
  const int entries = count.toInt(&ok);
  // The stored type must be int; a text such as "3" would convert but is refused.
  bool fits = ok && count.typeId() == QMetaType::Int && entries >= 0;
  // A count beyond what the stream can still hold is refused before anything is read.
  const QIODevice* device = stream.device();
  // With 40 bytes left 5 entries pass (5 * 8 = 40) and 6 are refused (48). The product is taken in
  // 64 bits so that a huge count cannot wrap round to a small one. A sequential device reports
  // just what has arrived so far, so there a short stream shows up as a failed read in the loop.
  if (fits && device && !device->isSequential())
    fits = qint64(entries) * kLeastEntryBytes <= device->bytesAvailable();
  if (!fits) {
    stream.setStatus(QDataStream::ReadCorruptData);
    return false;
  }
  TStoredValues read;
  for (int i = 0; i < entries; ++i) {
    QVariant value;
    qint32 selector = 0;
    if (!NS_VariantStream::readVariant(stream, value))
      return false;
    stream >> selector;
    if (!streamOk(stream))
      return false;
    if (!validSelector(selector)) {
      stream.setStatus(QDataStream::ReadCorruptData);
      return false;
    }
    read.append(qMakePair(int(selector), value));
  }
  values = read;
  return true;
}

void TSystemPreferences::applyStoredValues(const TStoredValues& values, bool keepPorts)
{
  // The ports kept as they are: a stored identifier again, one at its default (an invalid value here)
  // left at it, so that keeping them never makes a setup of ports nobody chose.
  QVariant input, output;
  {
    QMutexLocker lock(&m_mutex);
    // Both ports must be read before the clear below, which drops them with the rest.
    input = m_values.value(kPref_InputPort);
    output = m_values.value(kPref_OutputPort);
    m_values.clear();
    // A selector the stream does not carry is back at its default, in its mirror too.
    for (int selector = kPref_ConsoleId; selector < kTotalPreferenceEntries; ++selector)
      updateMirror(selector, m_defaults.value(selector));
  }
  // A counter and not a flag: when two loads overlap, the end of the first takes it from 2 to 1
  // and setProperty still leaves the document's dirty mark alone.
  m_loadDepth.fetch_add(1);
  for (const auto& [selector, value] : values) {
    if (keepPorts && (selector == kPref_InputPort || selector == kPref_OutputPort))
      continue;
    setProperty(selector, value);
  }
  if (keepPorts) {
    setProperty(kPref_InputPort, input);
    setProperty(kPref_OutputPort, output);
  }
  m_loadDepth.fetch_sub(1);
}

HRESULT TSystemPreferences::loadViaStream(QDataStream& stream, bool keepPorts)
{
  TStoredValues values;
  // The stream is read to its last entry before anything is applied, so a corrupt one leaves the
  // present preferences as they were.
  if (!readStoredValues(stream, values))
    return E_FAIL;
  applyStoredValues(values, keepPorts);
  return 0;
}
