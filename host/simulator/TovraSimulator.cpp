/*
 * Answers the editor's messages from one table of values, m_memory, keyed by packed address. A
 * message is offered to the bulk store first, then to the library functions, and is read as a
 * parameter change or request last. Changes pass through store, which asks refusalLocked and
 * brings in the starting words of a new effect type, while images and presets write the table
 * directly. Effect words are held as signed values and turned into the model's masked form only in
 * records. The public methods that touch this state take m_mutex; the private helpers they call
 * expect it to be held.
 */
#include "TovraSimulator.h"

#include "KernelLayer/EffectDisp/fx_tables.h"
#include "SimulatorPowerOnImage.h"
#include "SimulatorSysEx.h"
#include "SimulatorValueImage.h"
#include "memAPI2/EffectUnitNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/effects/fx_typePlacement.h"
#include "memAPI2/effects/fx_typeStart.h"

#include <QMutexLocker>

#include <iterator>

namespace {

using SimulatorSysEx::at;
using SimulatorSysEx::kBulkModel;
using SimulatorSysEx::kMaker;
using SimulatorSysEx::kModel;
using SimulatorSysEx::kSubModel;
constexpr int kShortElementLimit = 127;

// The effect element: its units, parameter words, type and tempo.

// The device address of a parameter of an element: the last library base whose first element is
// not above it, and the element's index there.
constexpr TovraSimulator::Address addressOf(quint32 element, int param, int channel)
{
  // The scan keeps the last base that matches, so it depends on kLibraryBaseFirst being in
  // ascending order. Bases count from 1 on the wire, hence the 1 added to the table index.
  int base = 0;
  for (int b = 0; b < int(std::size(Elem::kLibraryBaseFirst)); ++b)
    if (Elem::kLibraryBaseFirst[b] <= element)
      base = b;
  return TovraSimulator::Address{quint8(base + 1), quint16(element - Elem::kLibraryBaseFirst[base]), quint8(param),
                                 quint8(channel)};
}

}  // namespace

const int TovraSimulator::kEffectUnits = EffectUnit::kCount;
const int TovraSimulator::kFirstWord = Param::kEffect::kEffectParam1;
const int TovraSimulator::kEffectMix = Param::kEffect::kEffectMix;
const int TovraSimulator::kEffectType = Param::kEffect::kEffectType;
const int TovraSimulator::kTempo = Param::kEffect::kEffectBPM;
const TovraSimulator::Address TovraSimulator::kRecalledEntry =
    addressOf(Elem::kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibNow, 0);
const TovraSimulator::Address TovraSimulator::kEditFlag =
    addressOf(Elem::kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibEditFlag, 0);
const TovraSimulator::Address TovraSimulator::kCompareState =
    addressOf(Elem::kBackupSurroundFast, Param::kBackupSurroundFast::kSurroundFast, 0);
const TovraSimulator::Address TovraSimulator::kAddOnInstalled =
    addressOf(Elem::kEffectAddOnEnable, Param::kEffectAddOnEnable::kAddOnEnable, 0);

TovraSimulator::Address TovraSimulator::wireAddress(quint32 element, int param, int channel)
{
  return addressOf(element, param, channel);
}

TovraSimulator::Address TovraSimulator::effectAddress(int param, int unit)
{
  return addressOf(Elem::kEffect, param, unit);
}

// The device number shares a byte with the message's status, so only its low four bits are kept:
// 17 becomes 1.
TovraSimulator::TovraSimulator(int deviceNumber) : m_device(deviceNumber & 0x0F), m_bulk(deviceNumber)
{
  loadPowerOnImage();
}

void TovraSimulator::loadPowerOnImage()
{
  using namespace SimulatorPowerOnImage;
  // The values go in before anything else, because the loop over the effect words below needs each
  // unit's type from the memory to know which words carry a sign.
  for (int i = 0; i < kValueCount; ++i) {
    const Value& v = kValues[i];
    m_memory.insert(key(Address{v.base, v.element, v.param, v.channel}), v.value);
  }
  // The model keeps a word that carries a sign in its 14 bits; the device holds the value.
  for (int unit = 0; unit < kEffectUnits; ++unit) {
    const int type = m_memory.value(key(effectAddress(kEffectType, unit)), 0) & 0xFF;
    for (int w = 0; w < kFxNumWords; ++w) {
      const quint64 k = key(effectAddress(kFirstWord + w, unit));
      if (m_memory.contains(k))
        m_memory.insert(k, FxTables::wordValue(type, w, m_memory.value(k)));
    }
  }
  for (int i = 0; i < kImageCount; ++i) {
    const Image& image = kImages[i];
    const QByteArray bytes(image.bytes, image.size);
    if (image.letter == 0)
      continue;
    // A record made from values is held as a base: make writes the fields over it, and without it
    // there would be nothing to dump, since make returns an empty held record unchanged.
    if (isEffectImage(image.letter, image.index))
      loadEffectImage(image.index, bytes);
    else if (SimulatorValueImage::madeFromValues(image.letter, image.index))
      m_heldRecords.insert(imageKey(image.letter, image.index), bytes);
    else
      m_bulk.setImage(image.letter, image.index, bytes);
  }
  m_library.setRecalled(0, m_memory.value(key(kRecalledEntry), 0));
}

bool TovraSimulator::takesType(int unit, int type) const
{
  // The add-on switches lie side by side in the channels of one parameter, so type 18 is looked up
  // at channel 18. A switch the memory does not hold reads 0, not installed.
  Address installed = kAddOnInstalled;
  installed.channel = quint8(type);
  const bool addOn = m_memory.value(key(installed), 0) != 0;
  const FxPlacement placement = fx_typePlacement(unit, type, addOn);
  return placement == FxPlacement::Anywhere || placement == FxPlacement::WhereUnitRuns;
}

QString TovraSimulator::refusal(const Address& address, qint32 value) const
{
  // The lock is taken here and not in refusalLocked, because store calls that one with the mutex
  // already held.
  QMutexLocker locker(&m_mutex);
  return refusalLocked(address, value);
}

QString TovraSimulator::refusalLocked(const Address& a, qint32 value) const
{
  const Address typeAddress = effectAddress(kEffectType, a.channel);
  // The type the unit holds now decides which parameter a word belongs to, and so its range. Only
  // the low byte counts as the type.
  const int held = m_memory.value(key(typeAddress), 0) & 0xFF;
  if (a.channel < kEffectUnits && key(a) == key(typeAddress)) {
    const int type = value & 0xFF;
    // The type already held is accepted before takesType is asked, so sending a unit its own type
    // again is not refused, whatever its placement.
    if (type == held || takesType(a.channel, type))
      return QString();
    const QString name =
        type < kFxNumTypes ? QStringLiteral(" (%1)").arg(QString::fromLatin1(fx_type[type].name).trimmed()) : QString();
    return QStringLiteral("the device does not take effect type %1%2 in effect unit %3; it cannot run there, and the "
                          "device refuses it as a change and as a recall")
        .arg(value)
        .arg(name)
        .arg(a.channel);
  }
  // A word of one parameter of the unit's effect type takes what the type's record of it allows; a
  // word of two, and one of no parameter, holds what its 14 bits hold.
  const int word = effectWordAt(a);
  // The tests run in this order because held must be known to lie below kFxNumTypes before it is
  // used to look into the tables.
  if (word < 0 || held >= kFxNumTypes || FxTables::entry(held, word) >= kFxNumPrmCtl ||
      FxTables::isSecondWord(held, word))
    return QString();
  const FX_PRMCTL& record = FxTables::record(held, word);
  // A parameter whose maximum reaches kFxTwoWordMax has no range checked here. For the others both
  // ends are allowed, and the comparison is signed, so a minimum below 0 works.
  if (record.max >= kFxTwoWordMax || (value >= record.min && value <= record.max))
    return QString();
  return QStringLiteral("the device refuses it: %1 of the %2 in effect unit %3 takes %4 to %5")
      .arg(QString::fromLatin1(record.name).trimmed(), QString::fromLatin1(fx_type[held].name).trimmed())
      .arg(a.channel)
      .arg(record.min)
      .arg(record.max);
}

bool TovraSimulator::store(const Address& a, qint32 value, QList<Address>* changed)
{
  const auto put = [&](const Address& at, qint32 v) {
    const quint64 k = key(at);
    // A value the device has never held reads 0.
    if (changed && m_memory.value(k, 0) != v)
      changed->append(at);
    m_memory.insert(k, v);
  };
  // A type that cannot run in the unit is refused, and the unit keeps its type and words; so is a
  // word outside its parameter's range, and the word keeps its value.
  if (!refusalLocked(a, value).isEmpty())
    return false;
  const Address typeAddress = effectAddress(kEffectType, a.channel);
  // Worked out before put overwrites the old type. Only the low bytes are compared, so 0x105
  // written over 5 is stored but counts as no type change and leaves the words alone.
  const bool typeChange =
      a.channel < kEffectUnits && key(a) == key(typeAddress) && (m_memory.value(key(a), 0) & 0xFF) != (value & 0xFF);
  put(a, value);
  if (!typeChange)
    return true;
  quint16 words[kFxNumWords] = {};
  const int type = value & 0xFF;
  // A type without starting words is still taken; the unit's words and tempo then stay as they
  // were.
  if (!FxTypeStart::words(type, words))
    return true;
  // These go through put and not through store, so they are not checked against a range again.
  // They are converted by the new type, which decides which of them are signed.
  for (int w = 0; w < kFxNumWords; ++w)
    put(effectAddress(kFirstWord + w, a.channel), FxTables::wordValue(type, w, words[w]));
  // The new tempo is derived from the one the unit holds, so the old value is read before it is
  // replaced.
  const Address tempo = effectAddress(kTempo, a.channel);
  put(tempo, FxTypeStart::tempo(type, m_memory.value(key(tempo), 0)));
  return true;
}

QList<TovraSimulator::Address> TovraSimulator::changeAtDevice(const Address& address, qint32 value)
{
  QMutexLocker locker(&m_mutex);
  QList<Address> changed;
  if (!store(address, value, &changed))
    return {};
  // The address itself is reported also when its value stays.
  if (changed.isEmpty() || key(changed.first()) != key(address))
    changed.prepend(address);
  return changed;
}

void TovraSimulator::setBulkImage(char letter, int wireIndex, const QByteArray& image)
{
  QMutexLocker locker(&m_mutex);
  // bulkImage, hasBulkImage and handle sort images by the same two tests in the same order. They
  // must agree, or an image would be written to one place and read from another.
  if (isEffectImage(letter, wireIndex))
    takeEffectImage(wireIndex, image);
  else if (SimulatorValueImage::madeFromValues(letter, wireIndex))
    takeValueImage(letter, wireIndex, image);
  else
    m_bulk.setImage(letter, wireIndex, image);
}

quint32 TovraSimulator::imageKey(char letter, int wireIndex)
{
  // The mask keeps a negative index out of the letter's bits: -1 becomes 0xFFFF.
  return (quint32(quint8(letter)) << 16) | quint32(wireIndex & 0xFFFF);
}

// Takes the words as consecutive value indexes from kFirstWord, so the address two above it gives
// 2. Channels beyond the effect units are turned away first.
int TovraSimulator::effectWordAt(const Address& a)
{
  if (a.channel >= kEffectUnits)
    return -1;
  const Address first = effectAddress(kFirstWord, a.channel);
  const int word = int(a.value) - int(first.value);
  return a.base == first.base && a.element == first.element && word >= 0 && word < kFxNumWords ? word : -1;
}

QByteArray TovraSimulator::valueImage(char letter, int wireIndex) const
{
  const quint32 k = imageKey(letter, wireIndex);
  // A record that could not be read hides the made one until takeValueImage reads a good one for
  // the same key.
  if (m_unreadRecords.contains(k))
    return m_unreadRecords.value(k);
  return SimulatorValueImage::make(letter, wireIndex, m_heldRecords.value(k),
                                   [this](const SimulatorValueImage::Field& f) {
                                     const Address at{f.base, f.element, f.param, f.channel};
                                     // A value the memory does not hold is written as 0, over
                                     // whatever the held record has in that place.
                                     const qint32 v = m_memory.value(key(at), 0);
                                     // A record holds an effect word as the model keeps it.
                                     return effectWordAt(at) >= 0 ? v & kFxWordMask : v;
                                   });
}

void TovraSimulator::takeValueImage(char letter, int wireIndex, const QByteArray& image)
{
  const quint32 k = imageKey(letter, wireIndex);
  QList<Address> words;
  // Works in two passes. The callback stores the raw fields and notes which are effect words;
  // their signs can be settled only afterwards, since a unit's type may come later in the record
  // than its words. The values are inserted directly, so refusalLocked is not asked about them.
  const bool read = SimulatorValueImage::take(letter, wireIndex, image, m_heldRecords.value(k),
                                              [&](const SimulatorValueImage::Field& f, qint32 value) {
                                                const Address at{f.base, f.element, f.param, f.channel};
                                                m_memory.insert(key(at), value);
                                                if (effectWordAt(at) >= 0)
                                                  words.append(at);
                                              });
  if (!read) {
    // Kept as it came and dumped as it came; the values stay as they were.
    m_unreadRecords.insert(k, image);
    return;
  }
  // The device holds an effect word as its value, by the type the record gave the unit.
  for (const Address& at : words) {
    const int type = m_memory.value(key(effectAddress(kEffectType, at.channel)), 0) & 0xFF;
    m_memory.insert(key(at), FxTables::wordValue(type, effectWordAt(at), m_memory.value(key(at)) & kFxWordMask));
  }
  // From here on dumps are made from the values again, with this record as the base for the bytes
  // no field covers.
  m_unreadRecords.remove(k);
  m_heldRecords.insert(k, image);
}

QByteArray TovraSimulator::bulkImage(char letter, int wireIndex) const
{
  QMutexLocker locker(&m_mutex);
  if (isEffectImage(letter, wireIndex))
    return effectImage(wireIndex);
  if (SimulatorValueImage::madeFromValues(letter, wireIndex))
    return valueImage(letter, wireIndex);
  return m_bulk.image(letter, wireIndex);
}

bool TovraSimulator::hasBulkImage(char letter, int wireIndex) const
{
  QMutexLocker locker(&m_mutex);
  // The image is built just to see whether it is empty, so the answer agrees with what bulkImage
  // would return.
  if (isEffectImage(letter, wireIndex))
    return !effectImage(wireIndex).isEmpty();
  if (SimulatorValueImage::madeFromValues(letter, wireIndex))
    return !valueImage(letter, wireIndex).isEmpty();
  return m_bulk.hasImage(letter, wireIndex);
}

void TovraSimulator::setIndexTable(int code, const QByteArray& table)
{
  QMutexLocker locker(&m_mutex);
  m_bulk.setIndexTable(code, table);
}

void TovraSimulator::setBulkFaults(const SimulatorBulkStore::Faults& faults)
{
  QMutexLocker locker(&m_mutex);
  m_bulk.setFaults(faults);
}

int TovraSimulator::bulkDumpsTaken() const
{
  QMutexLocker locker(&m_mutex);
  return m_bulk.dumpsTaken();
}

QList<QByteArray> TovraSimulator::received() const
{
  QMutexLocker locker(&m_mutex);
  return m_received;
}

void TovraSimulator::clearReceived()
{
  QMutexLocker locker(&m_mutex);
  m_received.clear();
}

// Packs base, element, value index and channel from high to low: {1, 2, 3, 4} gives 0x100020304.
// Keys therefore sort in that order, and the edit flag test in handle relies on it when it
// compares a range of value indexes within one element.
quint64 TovraSimulator::key(const Address& a)
{
  return (quint64(a.base) << 32) | (quint64(a.element) << 16) | (quint64(a.value) << 8) | a.channel;
}

qint32 TovraSimulator::value(const Address& address) const
{
  QMutexLocker locker(&m_mutex);
  return m_memory.value(key(address), 0);
}

void TovraSimulator::setValue(const Address& address, qint32 value)
{
  QMutexLocker locker(&m_mutex);
  m_memory.insert(key(address), value);
}

int TovraSimulator::changesTaken() const
{
  QMutexLocker locker(&m_mutex);
  return m_changes;
}

int TovraSimulator::requestsAnswered() const
{
  QMutexLocker locker(&m_mutex);
  return m_requests;
}

int TovraSimulator::functionsAnswered() const
{
  QMutexLocker locker(&m_mutex);
  return m_functions;
}

QByteArray TovraSimulator::presenceReply() const
{
  QByteArray m;
  // The third byte carries the device number, so device 3 answers with 0x13.
  for (int b : {0xF0, int(kMaker), 0x10 | m_device, int(kModel), int(kSubModel), 0x7F, 0xF7})
    m.append(char(b));
  return m;
}

QByteArray TovraSimulator::changeMessage(const Address& a, qint32 value) const
{
  QByteArray m;
  m.append(char(0xF0)).append(char(kMaker)).append(char(0x10 | m_device)).append(char(kModel)).append(char(kSubModel));
  m.append(char(a.base & 0x7F));
  // Elements count from 1 on the wire, and 0 announces the long form. Element 126 is sent as the
  // single byte 7F; element 127 has number 128 and goes out as 00 00 01, the part above 127 in two
  // 7-bit bytes.
  const int number = a.element + 1;
  if (number <= kShortElementLimit) {
    m.append(char(number));
  } else {
    const int k = number - kShortElementLimit;
    m.append(char(0)).append(char((k >> 7) & 0x7F)).append(char(k & 0x7F));
  }
  m.append(char(a.value & 0x7F)).append(char(a.channel & 0x7F));
  // The value travels as 28 bits in four 7-bit bytes, highest first: 300 becomes 00 00 02 2C and
  // -1 becomes 7F 7F 7F 7F.
  const quint32 bits = quint32(value) & 0x0FFFFFFFu;
  for (int shift : {21, 14, 7, 0})
    m.append(char((bits >> shift) & 0x7F));
  m.append(char(0xF7));
  return m;
}

// The inverse of changeMessage, which also reads requests. request is written before the last
// checks are done, so the outputs mean something only when the result is true.
bool TovraSimulator::parse(const QByteArray& m, bool& request, Address& a, qint32& value) const
{
  // Shortest form: a request with a short element number (10 bytes).
  if (m.size() < 10 || at(m, 0) != 0xF0 || at(m, 1) != kMaker || at(m, 3) != kModel || at(m, 4) != kSubModel)
    return false;
  if (at(m, m.size() - 1) != 0xF7 || (at(m, 2) & 0x0F) != m_device)
    return false;
  const quint8 status = at(m, 2) & 0xF0;
  if (status != 0x10 && status != 0x30)
    return false;
  request = status == 0x30;
  const quint8 base = at(m, 5);
  if (base < 1 || base > 4)
    return false;
  int pos = 6;
  int number = at(m, pos);
  const bool longForm = number == 0;
  // A request has 10 bytes, a change 4 more for its value, and the long element form 2 more: 10,
  // 14, 12 or 16. The exact match keeps the reads below inside the message.
  const int expected = (request ? 10 : 14) + (longForm ? 2 : 0);
  if (m.size() != expected)
    return false;
  // Everything between the status part and F7 must be 7-bit data. A set high bit would otherwise
  // spill into the neighbouring bits when the bytes are joined.
  for (int i = 5; i < m.size() - 1; ++i)
    if (at(m, i) & 0x80)
      return false;
  if (longForm) {
    // The bytes 00 00 01 give 1 + 127 = 128, which is element 127 once the 1 is taken off below.
    number = ((at(m, 7) << 7) | at(m, 8)) + kShortElementLimit;
    pos = 9;
  } else {
    pos = 7;
  }
  if (number < 1 || number > 0xFFFF)
    return false;
  a.base = base;
  a.element = quint16(number - 1);
  a.value = at(m, pos);
  a.channel = at(m, pos + 1);
  value = 0;
  if (!request) {
    // 7F 7F 7F 7F joins to 0x0FFFFFFF; shifted up by 4 and back down as a signed number it becomes
    // -1.
    quint32 bits = 0;
    for (int i = 0; i < 4; ++i)
      bits = (bits << 7) | at(m, pos + 2 + i);
    // 28 bits, sign-extended from bit 27.
    value = qint32(bits << 4) >> 4;
  }
  return true;
}

QList<QByteArray> TovraSimulator::handle(const QByteArray& message)
{
  QList<QByteArray> replies;
  {
    QMutexLocker locker(&m_mutex);
    // The oldest message makes room first, so the list never grows past kReceivedKept.
    if (m_received.size() >= kReceivedKept)
      m_received.removeFirst();
    m_received.append(message);
    // Has to come before m_bulk.handle, which answers a request from the images it holds at that
    // moment.
    prepareBulkAnswer(message);
    // The count from before the call tells a dump from a request afterwards: only if it has moved
    // does lastTaken speak of this message. An effect or value image is then passed on to the
    // memory, while any other stays in the bulk store.
    const int taken = m_bulk.dumpsTaken();
    if (m_bulk.handle(message, replies)) {
      const SimulatorBulkStore::Taken last = m_bulk.lastTaken();
      if (m_bulk.dumpsTaken() != taken && isEffectImage(last.letter, last.wireIndex))
        takeEffectImage(last.wireIndex, m_bulk.takeImage(last.letter, last.wireIndex));
      else if (m_bulk.dumpsTaken() != taken && SimulatorValueImage::madeFromValues(last.letter, last.wireIndex))
        takeValueImage(last.letter, last.wireIndex, m_bulk.takeImage(last.letter, last.wireIndex));
      return replies;
    }
  }
  // The block above has released the mutex by now; a parameter message takes it again further
  // down.
  if (handleLibraryMessage(message, replies))
    return replies;
  bool request = false;
  Address address;
  qint32 value = 0;
  if (!parse(message, request, address, value))
    return {};
  QMutexLocker locker(&m_mutex);
  if (request) {
    ++m_requests;
    // An address that was never written is answered with 0. The lock can go before the reply is
    // built, because changeMessage reads only its arguments and the constant device number.
    const qint32 stored = m_memory.value(key(address), 0);
    locker.unlock();
    return {changeMessage(address, stored)};
  }
  // Counts a change even when store refuses it. A refused change leaves the edit flag alone, and
  // the editor gets no reply in either case.
  ++m_changes;
  // An edit of unit 0's program marks its edit buffer edited.
  if (store(address, value) && address.channel == 0 &&
      key(address) >= key(effectAddress(Param::kEffect::kEffectTitle1, 0)) &&
      key(address) <= key(effectAddress(kEffectType, 0)))
    m_memory.insert(key(kEditFlag), 1);
  return {};
}
