#pragma once
// The device end of the simulator: a Tovra4000's parameter memory and its answers to the editor's
// single-parameter messages. It takes parameter changes (F0 43 1n 1E 09 ...), answers parameter
// requests (F0 43 3n 1E 09 ...) with a parameter change of the stored value, and makes the presence
// reply F0 43 1n 1E 09 7F F7. Its effect library answers the library function requests (recall,
// store, title, clear, protect, display colour: F0 43 1n 1E 09 10|14 code index ... F7) and the undo
// and compare requests (F0 43 1n 1E 09 11 24|44 00 00 00 00 F7) with a reply of the request's own
// layout once it has done what was asked; a request it refuses (an empty entry recalled, a
// protected one changed, nothing to undo) gets no reply. Messages for another device number, and
// forms it does not know, are ignored. It starts as a device fresh from power-on: every value and
// current-data image as the parameter model's power-on reset gives them (SimulatorPowerOnImage),
// its effect unit holding the factory program the model recalls there, its meters at silence. A unit
// that takes another effect type holds the new type's starting words, as the device does, so that
// no word it sends back lies outside the new type's ranges; a type that cannot run in the unit (a
// surround type, types 18 and 41 in units 2 and 3, an add-on not installed) it refuses, as the
// device refuses it both as a change and as a recall: the unit keeps its type and words. An effect parameter whose
// range reaches below 0 it holds as its value, which goes on the wire as a 28-bit two's complement. Thread-safe.

#include "SimulatorBulkStore.h"
#include "SimulatorEffectLibrary.h"
#include "platform/threads/TMutex.h"

#include <QByteArray>
#include <QHash>
#include <QList>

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
  // None when the device refuses the value (an effect type the unit cannot take).
  QList<Address> changeAtDevice(const Address& address, qint32 value);
  int changesTaken() const;
  int requestsAnswered() const;
  int functionsAnswered() const;

  // The effect library (a copy, taken under the lock) and its changes from a test.
  SimulatorEffectLibrary library() const;
  void setLibraryEntry(int number, const SimulatorEffectLibrary::Entry& entry);

  // The device's own addresses of the state a library operation changes: the recalled entry and
  // its edit flag (kBackupMemoryEfLibrary 0 and 2) and the compare state (kBackupSurroundFast).
  static constexpr Address kRecalledEntry{4, 16, 0, 0};
  static constexpr Address kEditFlag{4, 16, 2, 0};
  static constexpr Address kCompareState{4, 73, 0, 0};
  // Whether the add-on of an effect type is installed (kAddOnEnable), the type as its channel.
  static constexpr Address kAddOnInstalled{4, 88, 0, 0};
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

  // The parameter change the device sends for a value.
  QByteArray changeMessage(const Address& address, qint32 value) const;
  // Reads the address of a change or request; false when the message is not one of this device.
  bool parse(const QByteArray& message, bool& request, Address& address, qint32& value) const;

private:
  static quint64 key(const Address& address);
  // Stores a value with the device's rules, adding to `changed` (when given) every address whose
  // value changed; false, and nothing stored, when the device refuses it. Under the lock.
  bool store(const Address& address, qint32 value, QList<Address>* changed = nullptr);
  // Whether the effect unit takes the effect type, as the device judges it; under the lock.
  bool takesType(int unit, int type) const;
  void loadPowerOnImage();
  // A library function, undo or compare message of this device: true, with the reply (or none).
  bool handleLibraryMessage(const QByteArray& message, QList<QByteArray>& replies);

  const int m_device;
  mutable TMutex m_mutex;
  QHash<quint64, qint32> m_memory;
  int m_changes = 0;
  int m_requests = 0;
  int m_functions = 0;
  SimulatorEffectLibrary m_library;
  SimulatorBulkStore m_bulk;
  QList<QByteArray> m_received;
};
