// The editor's preferences: values by selector, with a table of defaults, kept in the user-interface
// block of the document. The flags the message paths read on every parameter are mirrored into
// bits (and the device number into a byte), so that reading them costs no map look-up and takes no
// lock; they may be read on any thread.
#pragma once

#include "platform/com/ComBase.h"
#include "platform/threads/TMutex.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QUuid>
#include <QVariant>

#include <atomic>

class QDataStream;
class TMemAPIBasic;

// The selectors. kPref_ConsoleId is the first; kTotalPreferenceEntries is one past the last.
enum ESystemPreference {
  kPref_ConsoleId = 1,  // device number, the n of every System Exclusive status byte
  kPref_ChannelSelectPc2Console,  // send the editor's channel selection to the device
  kPref_ChannelSelectConsole2Pc,  // follow the device's channel selection
  kPref_LayerSelectPc2Console,  // send the editor's layer selection to the device
  kPref_LayerSelectConsole2Pc,  // follow the device's layer selection
  kPref_ConfirmPatchChange,  // confirm patch changes in the choice popups
  kPref_ConfirmLibraryStore,  // confirm library store
  kPref_ConfirmLibraryRecall,  // confirm library recall
  kPref_InputPort,  // input MIDI port identifier, a UUID in text form
  kPref_OutputPort,  // output MIDI port identifier
  kPref_WindowControlFromConsole,  // let the device open and close editor windows
  kPref_SurroundMode,  // surround mode (1) or stereo (0)
  kPref_InputPortName,  // input port name
  kPref_OutputPortName,  // output port name
  kTotalPreferenceEntries
};

// One row of the defaults table: the selector and its default (an invalid value for none).
struct TSystemPreferenceDefault {
  int selector;
  enum EKind { kInt, kNullUuidText, kNone } kind;
  int value;
};
extern const TSystemPreferenceDefault s_systemPreferenceDefaults[];
extern const int s_systemPreferenceDefaultCount;

class TSystemPreferences {
public:
  // Selector and value pairs in stream order, as read from a stream before they are applied.
  using TStoredValues = QList<QPair<int, QVariant>>;

  TSystemPreferences();
  ~TSystemPreferences();
  TSystemPreferences(const TSystemPreferences&) = delete;
  TSystemPreferences& operator=(const TSystemPreferences&) = delete;

  void initDefaults();
  // The default of the selector; an invalid value for a selector without one or outside 1..14.
  QVariant getDefault(int selector) const;
  void setDefault(int selector, const QVariant& value);
  // The stored value when the selector has one, else its default.
  QVariant getProperty(int selector) const;
  // 0; a value equal to the stored one changes nothing; an invalid value removes the stored one. A selector
  // outside 1..14, or a value the document cannot store, is refused with E_INVALIDARG and changes nothing.
  HRESULT setProperty(int selector, const QVariant& value);
  // Whether the selector has a stored value.
  bool hasProperty(int selector) const;
  // The port identifier of selector 10 (output) or 9 (input).
  QUuid getGUID(bool output) const;
  // Whether a port was set up: an identifier is stored for either port (by System Setup's OK, "Not
  // Assigned" included, by the host's ports taken as a first setup, or by a session that holds one),
  // as opposed to the null identifier of the defaults, which no setup wrote. A load that keeps the
  // ports keeps this too.
  bool portsChosen() const;

  // The stream form: the number of stored selectors as an int variant, then for each stored
  // selector in ascending order its value variant and the selector as a 32-bit integer. keepPorts
  // is not used when writing. 0, or E_FAIL when the stream failed.
  HRESULT saveViaStream(QDataStream& stream, bool keepPorts) const;
  // Reads the stream form and applies it (see applyStoredValues). A stream that is not a whole
  // preference block (bad count, a selector outside 1..14, data that ends early) gives E_FAIL and
  // changes nothing.
  HRESULT loadViaStream(QDataStream& stream, bool keepPorts);
  // The two halves of a load, for a document that is read whole before anything of it is taken
  // over. readStoredValues checks and reads one block, false (stream status set) for a bad one.
  static bool readStoredValues(QDataStream& stream, TStoredValues& values);
  // Replaces every stored value by the given ones without marking the document dirty. With
  // keepPorts the port identifiers (selectors 9 and 10) stay as they were, stored or at their
  // defaults.
  void applyStoredValues(const TStoredValues& values, bool keepPorts);

  // The mirrors.
  quint8 consoleDeviceId() const { return m_deviceNumber.load(std::memory_order_relaxed); }
  bool channelSelect_pc2console() const { return flag(kChannelPc2Console); }
  bool channelSelect_console2pc() const { return flag(kChannelConsole2Pc); }
  bool layerSelect_pc2console() const { return flag(kLayerPc2Console); }
  bool layerSelect_console2pc() const { return flag(kLayerConsole2Pc); }
  bool windowControlFromConsole() const { return flag(kWindowControl); }
  bool surroundModeActive() const { return flag(kSurround); }

  // The server whose document a change marks dirty.
  void setDocServer(TMemAPIBasic* server) { m_docServer = server; }
  TMemAPIBasic* docServer() const { return m_docServer; }

private:
  // Flag bits, from the highest down: selectors 2, 3, 4, 5, 11, 12.
  enum : quint8 {
    kChannelPc2Console = 0x80,
    kChannelConsole2Pc = 0x40,
    kLayerPc2Console = 0x20,
    kLayerConsole2Pc = 0x10,
    kWindowControl = 0x08,
    kSurround = 0x04,
  };
  bool flag(quint8 bit) const { return (m_flags.load(std::memory_order_relaxed) & bit) != 0; }
  void setFlag(quint8 bit, bool on);
  void updateMirror(int selector, const QVariant& value);
  static bool validSelector(int selector);

  std::atomic<quint8> m_flags{kChannelPc2Console | kChannelConsole2Pc | kLayerPc2Console | kLayerConsole2Pc |
                              kWindowControl};
  std::atomic<quint8> m_deviceNumber{0};
  QMap<int, QVariant> m_values;  // under m_mutex
  QMap<int, QVariant> m_defaults;  // under m_mutex
  TMemAPIBasic* m_docServer = nullptr;
  std::atomic<int> m_loadDepth{0};
  mutable TMutex m_mutex;
};
