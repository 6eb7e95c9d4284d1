#pragma once
// The device end of the simulator: a Tovra4000 with one memory. Its parameter memory holds every
// value, each effect unit's edit buffer among them (the unit's title, words, mix and type); its
// effect library (SimulatorEffectLibrary) holds the programs of the entries with their titles,
// protection and colours, the entry each unit last recalled or stored, and the compare state; its
// bulk images of the effect library are views of the two, made when asked for and read back when
// written. A parameter change (F0 43 1n 1E 09 ...) writes the memory (one of unit 0's program sets
// its edit flag) and a parameter request
// (F0 43 3n 1E 09 ...) is answered with a parameter change of what it holds; the presence reply is
// F0 43 1n 1E 09 7F F7. The library function requests (recall, store, title, clear, protect, display
// colour: F0 43 1n 1E 09 10|14 code index ... F7) and the undo and compare requests
// (F0 43 1n 1E 09 11 24|44 00 00 00 00 F7) get a reply of the request's own layout once done: a
// recall loads the entry into the unit's edit buffer, a store writes the edit buffer into the entry,
// undo takes the last of them back, and compare shows the recalled entry in the edit buffer and then
// gives back the edit buffer it kept apart. A request it refuses (an empty entry recalled, a
// protected one changed, nothing to undo) gets no reply. A bulk request of the effect library
// (F0 43 2n 7E ... 'E' index F7) is answered with the entry's program (index one lower than the
// entry) or the edit buffer of a unit (256 and up), an empty dump for an empty entry; a bulk dump
// from the editor sets the entry or the edit buffer. The setup memory, the program change table and
// the scene memory's current scene (compressed as the device stores a scene) are made from the
// values when asked for, and a dump of any of them sets the values (SimulatorValueImage). Any other
// image is kept as it came (SimulatorBulkStore). Messages for another device number, and forms it does not know, are
// ignored. It starts as a device fresh from power-on: every value and current-data image as the
// parameter model's power-on reset gives them, the factory programs in the library
// (SimulatorPowerOnImage), its meters at silence. A unit that takes another effect type holds the
// new type's starting words, as the device does, so that no word it sends back lies outside the new
// type's ranges; a type that cannot run in the unit (a surround type, types 18 and 41 in units 2 and
// 3, an add-on not installed) it refuses, both as a change and as a recall: the unit keeps its type
// and words. An effect word outside the range its parameter has in the unit's effect type it refuses
// too, as a change from the editor and at the device: the word keeps its value. An effect parameter
// whose range reaches below 0 it holds as its value, which goes on the wire as a 28-bit two's
// complement. Thread-safe.

#include "SimulatorBulkStore.h"
#include "SimulatorEffectLibrary.h"
#include "SimulatorMemoryFile.h"
#include "platform/threads/TMutex.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

class TovraSimulator {
public:
  // The address of one value: library base (1 to 4), element index, value index and channel.
  struct Address {
    quint8 base = 0;
    quint16 element = 0;
    quint8 value = 0;
    quint8 channel = 0;
  };

  explicit TovraSimulator(int deviceNumber = 0);

  // One whole message (F0 .. F7) from the editor; the replies the device sends.
  QList<QByteArray> handle(const QByteArray& message);
  QByteArray presenceReply() const;

  qint32 value(const Address& address) const;
  // Stores a value as it stands (a test's preset).
  void setValue(const Address& address, qint32 value);
  // A value changed at the device: stored with the device's own rules (a new effect type brings
  // its starting words and tempo); every address whose value changed with it, the address first.
  // None when the device refuses the value (refusal()).
  QList<Address> changeAtDevice(const Address& address, qint32 value);
  // Why the device refuses the value at the address, as a change from the editor or at the device:
  // an effect type the unit cannot take, an effect word outside the range of its parameter in the
  // unit's effect type; empty when it takes it.
  QString refusal(const Address& address, qint32 value) const;
  int changesTaken() const;
  int requestsAnswered() const;
  int functionsAnswered() const;

  // The effect library (a copy, taken under the lock) and its changes from a test.
  SimulatorEffectLibrary library() const;
  void setLibraryEntry(int number, const SimulatorEffectLibrary::Entry& entry);
  // The program in the unit's edit buffer: its title, words, mix and type as the parameter memory
  // holds them, with its colour and data version.
  SimulatorEffectLibrary::Entry editBuffer(int unit) const;

  // The device address of a parameter of an element of the model, by the library base the element
  // lies in (the last whose first element is not above it).
  static Address wireAddress(quint32 element, int param, int channel = 0);
  // The effect units and the address of a parameter of a unit's effect element; the parameters of
  // an effect program there.
  static const int kEffectUnits;
  static Address effectAddress(int param, int unit);
  static const int kFirstWord;
  static const int kEffectMix;
  static const int kEffectType;
  static const int kTempo;
  // The device's own addresses of the state a library operation changes: the recalled entry and
  // its edit flag and the compare state.
  static const Address kRecalledEntry;
  static const Address kEditFlag;
  static const Address kCompareState;
  // Whether the add-on of an effect type is installed (kEffectAddOnEnable), the type as its channel.
  static const Address kAddOnInstalled;
  int deviceNumber() const { return m_device; }

  // The bulk side: images by category letter and wire index, index tables, injected faults, and
  // every message the simulator was handed, in order.
  void setBulkImage(char letter, int wireIndex, const QByteArray& image);
  QByteArray bulkImage(char letter, int wireIndex) const;
  bool hasBulkImage(char letter, int wireIndex) const;
  void setIndexTable(int code, const QByteArray& table);
  void setBulkFaults(const SimulatorBulkStore::Faults& faults);
  int bulkDumpsTaken() const;
  // The editor's latest messages, oldest first: at most kReceivedKept, so that a long run keeps no
  // more than that.
  static constexpr qsizetype kReceivedKept = 65536;
  QList<QByteArray> received() const;
  void clearReceived();

  // The whole memory as the device keeps it when switched off (its values, library, edit buffers'
  // colours and versions, bulk images and index tables; not an undo or a compare under way), and
  // the device given such a memory in place of all it holds.
  SimulatorMemoryFile::Memory memory() const;
  void restore(const SimulatorMemoryFile::Memory& memory);

  // The parameter change the device sends for a value.
  QByteArray changeMessage(const Address& address, qint32 value) const;
  // Reads the address of a change or request; false when the message is not one of this device.
  bool parse(const QByteArray& message, bool& request, Address& address, qint32& value) const;

private:
  static quint64 key(const Address& address);
  // Stores a value with the device's rules, adding to `changed` (when given) every address whose
  // value changed; false, and nothing stored, when the device refuses it. Under the lock.
  bool store(const Address& address, qint32 value, QList<Address>* changed = nullptr);
  QString refusalLocked(const Address& address, qint32 value) const;
  // Whether the effect unit takes the effect type, as the device judges it; under the lock.
  bool takesType(int unit, int type) const;
  void loadPowerOnImage();
  // A library function, undo or compare message of this device: true, with the reply (or none).
  bool handleLibraryMessage(const QByteArray& message, QList<QByteArray>& replies);
  // The library functions on the one memory; each false, changing nothing, when the device refuses.
  // Under the lock.
  bool recall(int number, int unit);
  bool storeEntry(int unit, int number);
  bool setTitle(int number, const QByteArray& title);
  bool clearEntry(int number);
  bool setColour(int number, int colour);
  bool undo();
  void toggleCompare();
  // The unit's edit buffer under the lock; loading one is refused (false, nothing changed) for an
  // effect type the unit cannot take.
  SimulatorEffectLibrary::Entry editBufferLocked(int unit) const;
  bool loadEditBuffer(int unit, const SimulatorEffectLibrary::Entry& program);
  // The effect library's bulk images as views of the library and the edit buffer: the image of a
  // wire index (empty for an entry without a program), and an image taken from the editor.
  static bool isEffectImage(char letter, int wireIndex);
  QByteArray effectImage(int wireIndex) const;
  void takeEffectImage(int wireIndex, const QByteArray& image);
  // A program of the power-on image: a factory entry, protected, or the edit buffer's colour and
  // version (its values are in the memory already).
  void loadEffectImage(int number, const QByteArray& image);
  // A bulk request of the effect library, the setup memory or the program change table: its image
  // made ready from the one memory.
  void prepareBulkAnswer(const QByteArray& message);
  // The records made from the values (SimulatorValueImage): the image of a letter and wire index,
  // and one taken from the editor. Under the lock.
  QByteArray valueImage(char letter, int wireIndex) const;
  void takeValueImage(char letter, int wireIndex, const QByteArray& image);
  // The effect word an address names (its number from 0), or -1 for another address.
  static int effectWordAt(const Address& address);
  static quint32 imageKey(char letter, int wireIndex);

  const int m_device;
  mutable TMutex m_mutex;
  QHash<quint64, qint32> m_memory;
  int m_changes = 0;
  int m_requests = 0;
  int m_functions = 0;
  SimulatorEffectLibrary m_library;
  // What an edit buffer holds besides the unit's values in the memory: the colour and data version
  // of the program last loaded.
  struct EditExtras {
    quint8 colour = 0;
    quint16 version = 0;
  };
  QHash<int, EditExtras> m_editExtras;
  // The last recall or store, which undo takes back once.
  struct UndoRecord {
    bool recall = false;
    int unit = 0;
    int number = 0;
    SimulatorEffectLibrary::Entry before;
    int recalledBefore = 0;
  };
  bool m_haveUndo = false;
  UndoRecord m_undo;
  // A recall or store done: kept for undo, its entry the unit's recalled one, the edit flag off.
  void noteOperation(const UndoRecord& undo);
  // Images of the effect library written that are no program (of another size or checksum), by wire
  // index, dumped back as they came.
  QHash<int, QByteArray> m_unreadImages;
  // The records made from the values: the last one taken (at first the power-on one), which keeps
  // what no value holds, and those written that are of another layout, dumped back as they came.
  QHash<quint32, QByteArray> m_heldRecords;
  QHash<quint32, QByteArray> m_unreadRecords;
  // The edit buffer kept apart while a compare shows the recalled entry.
  SimulatorEffectLibrary::Entry m_compareKept;
  SimulatorBulkStore m_bulk;
  QList<QByteArray> m_received;
};
