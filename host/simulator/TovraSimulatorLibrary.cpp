// The simulated device's effect library and edit buffers on its one memory: the library functions,
// undo and compare, and the bulk images as views of the one memory (the effect library's of the
// entries and edit buffers, the setup memory's and the program change table's of the values).

#include "KernelLayer/EffectDisp/fx_tables.h"
#include "SimulatorEffectRecord.h"
#include "SimulatorSysEx.h"
#include "SimulatorValueImage.h"
#include "TovraSimulator.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/effects/fx_typeStart.h"
#include "memAPI2/effects/fx_types.h"

#include <QMutexLocker>

namespace {

using Entry = SimulatorEffectLibrary::Entry;
using SimulatorSysEx::at;
using SimulatorSysEx::kBulkModel;
using SimulatorSysEx::kMaker;
using SimulatorSysEx::kModel;
using SimulatorSysEx::kSubModel;

// Library messages: the function bytes, the code bytes' effect-library column (the low five bits),
// the identifiers, and the undo and compare codes.
constexpr quint8 kFunction = 0x10;
constexpr quint8 kAttributeFunction = 0x14;
constexpr quint8 kUndoCompare = 0x11;
constexpr quint8 kEffectLibraryColumn = 0x04;
constexpr int kRecall = 0x1000;
constexpr int kStore = 0x1020;
constexpr int kTitle = 0x1040;
constexpr int kClear = 0x1060;
constexpr int kProtect = 0x1400;
constexpr int kColour = 0x1460;
constexpr quint8 kUndoCode = 0x24;
constexpr quint8 kCompareCode = 0x44;
constexpr int kWireEditEntry = 8192;

// Bulk messages of the effect library: the request's layout, the category letter, the wire index of
// unit 0's current data (the other units' follow) and the entries below it, sent one lower.
constexpr quint8 kBulkRequestStatus = 0x20;
constexpr int kBulkRequestLength = 16;
constexpr int kBulkLetterByte = 12;
constexpr char kEffectLetter = 'E';
constexpr int kCurrentDataIndex = 256;

// A character of the unit's program title in the memory.
TovraSimulator::Address titleAddress(int unit, int character)
{
  return TovraSimulator::effectAddress(Param::kEffect::kEffectTitle1 + character, unit);
}

}  // namespace

SimulatorEffectLibrary TovraSimulator::library() const
{
  QMutexLocker locker(&m_mutex);
  return m_library;
}

void TovraSimulator::setLibraryEntry(int number, const Entry& entry)
{
  QMutexLocker locker(&m_mutex);
  m_library.setEntry(number, entry);
}

Entry TovraSimulator::editBuffer(int unit) const
{
  QMutexLocker locker(&m_mutex);
  return editBufferLocked(unit);
}

Entry TovraSimulator::editBufferLocked(int unit) const
{
  Entry e;
  e.valid = true;
  const EditExtras extras = m_editExtras.value(unit);
  e.colour = extras.colour;
  e.version = extras.version;
  for (int c = 0; c < SimulatorEffectLibrary::kTitleLength; ++c)
    e.title[c] = char(m_memory.value(key(titleAddress(unit, c)), ' '));
  for (int w = 0; w < SimulatorEffectLibrary::kMixWord; ++w)
    e.words[w] = m_memory.value(key(effectAddress(kFirstWord + w, unit)), 0) & kFxWordMask;
  e.words[SimulatorEffectLibrary::kMixWord] = m_memory.value(key(effectAddress(kEffectMix, unit)), 0);
  e.words[SimulatorEffectLibrary::kTypeWord] = m_memory.value(key(effectAddress(kEffectType, unit)), 0) & 0xFF;
  return e;
}

bool TovraSimulator::loadEditBuffer(int unit, const Entry& program)
{
  if (unit < 0 || unit >= kEffectUnits)
    return false;
  const int type = program.words.value(SimulatorEffectLibrary::kTypeWord) & 0xFF;
  const Address typeAddress = effectAddress(kEffectType, unit);
  const bool typeChange = (m_memory.value(key(typeAddress), 0) & 0xFF) != type;
  if (typeChange && !takesType(unit, type))
    return false;
  m_memory.insert(key(typeAddress), type);
  for (int w = 0; w < SimulatorEffectLibrary::kMixWord; ++w)
    m_memory.insert(key(effectAddress(kFirstWord + w, unit)),
                    FxTables::wordValue(type, w, program.words.value(w) & kFxWordMask));
  m_memory.insert(key(effectAddress(kEffectMix, unit)), program.words.value(SimulatorEffectLibrary::kMixWord));
  if (typeChange) {
    const Address tempo = effectAddress(kTempo, unit);
    m_memory.insert(key(tempo), FxTypeStart::tempo(type, m_memory.value(key(tempo), 0)));
  }
  EditExtras& extras = m_editExtras[unit];
  extras.colour = program.colour;
  extras.version = program.version;
  const QByteArray title = SimulatorEffectLibrary::paddedTitle(program.title);
  for (int c = 0; c < SimulatorEffectLibrary::kTitleLength; ++c)
    m_memory.insert(key(titleAddress(unit, c)), quint8(title.at(c)));
  return true;
}

bool TovraSimulator::recall(int number, int unit)
{
  if (!m_library.recallable(number) || unit < 0 || unit >= kEffectUnits)
    return false;
  // A recall while comparing starts from the edit buffer kept apart.
  if (unit == 0 && m_library.comparing())
    toggleCompare();
  const UndoRecord before{true, unit, number, editBufferLocked(unit), m_library.recalled(unit)};
  Entry program = m_library.entry(number);
  program.protect = false;
  if (!loadEditBuffer(unit, program))
    return false;
  noteOperation(before);
  return true;
}

bool TovraSimulator::storeEntry(int unit, int number)
{
  if (unit < 0 || unit >= kEffectUnits)
    return false;
  // A store while comparing stores the edit buffer, not the entry shown.
  const Entry edit = unit == 0 && m_library.comparing() ? m_compareKept : editBufferLocked(unit);
  const Entry before = m_library.entry(number);
  if (!m_library.store(number, edit))
    return false;
  noteOperation({false, unit, number, before, m_library.recalled(unit)});
  return true;
}

void TovraSimulator::noteOperation(const UndoRecord& undo)
{
  m_undo = undo;
  m_haveUndo = true;
  m_library.setRecalled(undo.unit, undo.number);
  if (undo.unit == 0) {
    m_memory.insert(key(kRecalledEntry), undo.number);
    m_memory.insert(key(kEditFlag), 0);
  }
}

bool TovraSimulator::setTitle(int number, const QByteArray& title)
{
  if (number == SimulatorEffectLibrary::kEditEntry) {
    Entry edit = editBufferLocked(0);
    edit.title = title;
    return loadEditBuffer(0, edit);
  }
  if (!m_library.setTitle(number, title))
    return false;
  // The edit buffer's title follows the entry it was recalled from or stored into.
  if (m_library.recalled(0) == number) {
    Entry edit = editBufferLocked(0);
    edit.title = title;
    loadEditBuffer(0, edit);
  }
  return true;
}

bool TovraSimulator::clearEntry(int number)
{
  if (number != SimulatorEffectLibrary::kEditEntry)
    return m_library.clear(number);
  // The edit buffer keeps its program; clearing it takes its title and colour.
  Entry edit = editBufferLocked(0);
  edit.title = QByteArray();
  edit.colour = 0;
  return loadEditBuffer(0, edit);
}

bool TovraSimulator::setColour(int number, int colour)
{
  if (colour > 0xFF)
    return false;
  if (number != SimulatorEffectLibrary::kEditEntry) {
    if (!m_library.setColour(number, quint8(colour)))
      return false;
    // The edit buffer's colour follows the entry it was recalled from or stored into, as its title
    // does.
    if (m_library.recalled(0) == number)
      m_editExtras[0].colour = quint8(colour);
    return true;
  }
  m_editExtras[0].colour = quint8(colour);
  return true;
}

bool TovraSimulator::undo()
{
  if (!m_haveUndo)
    return false;
  m_haveUndo = false;
  if (m_undo.recall)
    loadEditBuffer(m_undo.unit, m_undo.before);
  else
    m_library.setEntry(m_undo.number, m_undo.before);
  m_library.setRecalled(m_undo.unit, m_undo.recalledBefore);
  if (m_undo.unit == 0)
    m_memory.insert(key(kRecalledEntry), m_undo.recalledBefore);
  return true;
}

void TovraSimulator::toggleCompare()
{
  if (!m_library.comparing()) {
    // The edit buffer goes aside and the recalled entry (when it still holds a program) shows.
    m_compareKept = editBufferLocked(0);
    const int recalled = m_library.recalled(0);
    if (m_library.recallable(recalled)) {
      Entry shown = m_library.entry(recalled);
      shown.protect = false;
      loadEditBuffer(0, shown);
    }
    m_library.setComparing(true);
  } else {
    loadEditBuffer(0, m_compareKept);
    m_library.setComparing(false);
  }
  m_memory.insert(key(kCompareState), m_library.comparing() ? 1 : 0);
}

bool TovraSimulator::handleLibraryMessage(const QByteArray& m, QList<QByteArray>& replies)
{
  if (m.size() < 10 || at(m, 0) != 0xF0 || at(m, 1) != kMaker || at(m, 2) != (0x10 | m_device) || at(m, 3) != kModel ||
      at(m, 4) != kSubModel || at(m, m.size() - 1) != 0xF7)
    return false;
  const quint8 function = at(m, 5);
  if (function != kFunction && function != kAttributeFunction && function != kUndoCompare)
    return false;
  for (int i = 5; i < m.size() - 1; ++i)
    if (at(m, i) & 0x80)
      return true;  // not a message of this device: dropped
  const quint8 code = at(m, 6);
  QMutexLocker locker(&m_mutex);
  if (function == kUndoCompare) {
    if (m.size() != 12)
      return true;
    bool done = false;
    if (code == kUndoCode) {
      done = undo();
    } else if (code == kCompareCode) {
      toggleCompare();
      done = true;
    }
    if (done) {
      ++m_functions;
      replies.append(m);
    }
    return true;
  }
  // Only the effect library has function codes on this device.
  if ((code & 0x1F) != kEffectLibraryColumn)
    return true;
  const int id = (function << 8) | (code & 0xE0);
  const int wireIndex = (at(m, 7) << 7) | at(m, 8);
  if (wireIndex > kWireEditEntry)
    return true;
  const int number = wireIndex == kWireEditEntry ? SimulatorEffectLibrary::kEditEntry : wireIndex;
  const int expected = id == kTitle ? 10 + SimulatorEffectLibrary::kTitleLength : id == kClear ? 10 : 12;
  if (m.size() != expected)
    return true;
  const int value = m.size() == 12 ? (at(m, 9) << 7) | at(m, 10) : 0;
  bool done = false;
  switch (id) {
  case kRecall:
    done = recall(number, value);
    break;
  case kStore:
    done = storeEntry(value, number);
    break;
  case kTitle:
    done = setTitle(number, m.mid(9, SimulatorEffectLibrary::kTitleLength));
    break;
  case kClear:
    done = clearEntry(number);
    break;
  case kProtect:
    done = number != SimulatorEffectLibrary::kEditEntry && m_library.setProtect(number, value != 0);
    break;
  case kColour:
    done = setColour(number, value);
    break;
  default:
    break;
  }
  if (done) {
    // What the entry holds now is a program or nothing.
    if (number != SimulatorEffectLibrary::kEditEntry)
      m_unreadImages.remove(number - 1);
    ++m_functions;
    replies.append(m);
  }
  return true;
}

bool TovraSimulator::isEffectImage(char letter, int wireIndex)
{
  return letter == kEffectLetter && wireIndex >= 0 && wireIndex < kCurrentDataIndex + kEffectUnits;
}

QByteArray TovraSimulator::effectImage(int wireIndex) const
{
  if (m_unreadImages.contains(wireIndex))
    return m_unreadImages.value(wireIndex);
  if (wireIndex >= kCurrentDataIndex)
    return SimulatorEffectRecord::record(editBufferLocked(wireIndex - kCurrentDataIndex));
  return SimulatorEffectRecord::record(m_library.entry(wireIndex + 1));
}

void TovraSimulator::takeEffectImage(int wireIndex, const QByteArray& image)
{
  Entry program;
  const bool held = SimulatorEffectRecord::entry(image, program);
  m_unreadImages.remove(wireIndex);
  if (!held && !image.isEmpty()) {
    // Kept as it came and dumped as it came; the entry or edit buffer holds no program from it.
    m_unreadImages.insert(wireIndex, image);
    if (wireIndex < kCurrentDataIndex)
      m_library.setEntry(wireIndex + 1, Entry());
    return;
  }
  if (wireIndex >= kCurrentDataIndex) {
    if (held)
      loadEditBuffer(wireIndex - kCurrentDataIndex, program);
    return;
  }
  // An empty dump clears the entry; a record that is no program changes nothing.
  if (held || image.isEmpty())
    m_library.setEntry(wireIndex + 1, held ? program : Entry());
}

void TovraSimulator::loadEffectImage(int number, const QByteArray& image)
{
  Entry program;
  if (!SimulatorEffectRecord::entry(image, program))
    return;
  if (number >= kCurrentDataIndex) {
    EditExtras& extras = m_editExtras[number - kCurrentDataIndex];
    extras.colour = program.colour;
    extras.version = program.version;
    return;
  }
  program.protect = true;
  m_library.setEntry(number, program);
}

void TovraSimulator::prepareBulkAnswer(const QByteArray& m)
{
  if (m.size() != kBulkRequestLength || at(m, 0) != 0xF0 || at(m, 1) != kMaker ||
      at(m, 2) != (kBulkRequestStatus | m_device) || at(m, 3) != kBulkModel)
    return;
  const char letter = char(at(m, kBulkLetterByte));
  const int wireIndex = (at(m, kBulkLetterByte + 1) << 7) | at(m, kBulkLetterByte + 2);
  const bool values = SimulatorValueImage::madeFromValues(letter, wireIndex);
  if (!isEffectImage(letter, wireIndex) && !values)
    return;
  const QByteArray image = values ? valueImage(letter, wireIndex) : effectImage(wireIndex);
  if (image.isEmpty())
    m_bulk.removeImage(letter, wireIndex);
  else
    m_bulk.setImage(letter, wireIndex, image);
}
