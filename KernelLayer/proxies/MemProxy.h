// The mix-in that turns a QObject into a bound parameter object: one parameter address written as
// a symbolic text (namedAddress), attached to one device server, registered as an observer of its
// parameter and answering every request about it through process().
//
// A bound class derives from its toolkit base first and TMemProxy second, puts
// TMEMPROXY_TOOLKIT_FACE after Q_OBJECT (the properties and slots the forms and the relays use by
// name), defines process() and calls unbindFromServer() first thing in its destructor.
#pragma once

#include "KernelLayer/proxies/MemOperation.h"
#include "KernelLayer/proxies/MemProxyBasic.h"
#include "memAPI2/ConsoleChannelNumbers.h"

#include <QString>

class QDataStream;
class QMouseEvent;
class QObject;
class CSimpleNotifier;

// One address range of a symbolic address (record 0 is the primary address).
struct TOptionalAddrs {
  qint16 start = 0;  // first absolute channel of the range
  qint16 count = 0;  // channels in the range
  qint16 element = 0;  // element index within its library base
  qint16 channelCode = 0;  // -2: the binding channel minus the start; otherwise a fixed channel
  qint16 paramCode = 0;  // -2 "=", -3 "@", -4 "^", -1000 - v "#", otherwise the parameter index
  quint8 library = 0;  // 1 to 5, 0 when the names did not resolve
};

// The range of a parameter as the server holds it.
struct TParamRange {
  int minimum = 0;
  int maximum = 0;
};

class TMemProxy : public TMemProxyBasic {
public:
  enum {
    kMaxSegments = 8,
    kPrimaryChannels = ConsoleChannel::kInputCount,
    kAbsoluteChannel56 = ConsoleChannel::kFirstStereo
  };

  TMemProxy();
  ~TMemProxy() override;

  // Binding (GUI thread): takes the server, resolves the range of the channel and connects or hides.
  void assignServer(TMemAPIBasic* server, int channel) override;
  void process(const UINT8* data, int operation, UInt32 flags) override = 0;

  // The object under the mouse: the object itself (composites answer their child).
  virtual TMemProxy* realMemoryProxy(QMouseEvent* event);
  // Registers the object's key with the server (silent count raised); the standard form of the
  // bound classes, replaced by those that watch other keys.
  virtual void connectMemAPI();
  // Unregisters the key when connected; clears the connected flag in every case.
  virtual void disconnectMemAPI();
  virtual void copyParameters(QDataStream& stream, unsigned long flags);
  virtual void pasteParameters(const QDataStream& stream, unsigned long flags);
  virtual void reset2defaults(unsigned long flags);
  virtual void reset2AltDefaults(unsigned long flags);
  // Value and range of the parameter; false (nothing written) while the address is not ready.
  virtual bool getInformation(double& value, double& minimum, double& maximum, bool& valid);
  virtual void setInformation(const double& value);
  // Shows and connects the object, or hides its widget (meters bind by channel).
  virtual void applyConnection(int channel);
  virtual bool disableAutoHide() const { return false; }
  // Meters bind by channel even without a range that holds it: a meter widget answers the first
  // channel it no longer binds (58 for level meters, 40 for threshold meters); -1 for all others.
  virtual int meterChannelLimit() const { return -1; }
  virtual QString namedAddress() const { return m_namedAddress; }
  // Stores the text, disconnects and re-parses; the object stays unbound until the next binding.
  virtual void setNamedAddress(const QString& text);
  virtual bool isUndoEnable() const { return m_undoEnable; }
  virtual void setUndoEnable(bool enable) { m_undoEnable = enable; }
  virtual int numDefaultKind() const { return m_numDefaultKind; }
  virtual void setNumDefaultKind(int kind) { m_numDefaultKind = kind; }
  virtual bool disabledUI() const { return (m_flags & kDisabledUI) != 0; }
  virtual void setDisabledUI(bool disabled);
  // Parses namedAddress into the range table; a second call only restores the primary channel code.
  virtual void parseSymbolicAddress();
  // How the last parse of the named address went: whole (an empty address too), or what it left out.
  enum EAddressParse : quint8 {
    kAddressWhole,
    kAddressUnresolved,  // a channel code, count or name that is none: that range binds nothing
    kAddressCutShort,  // the text ends inside a range: that range is left out
    kAddressTooManyRanges,  // more further ranges than the table holds: the rest are left out
  };
  EAddressParse addressParse() const { return m_addressParse; }
  // Sets the reload flag and re-reads the model: process(null, 0, 0).
  virtual void reloadMemoryAPIValues();

  qint16 mem_channel() const { return m_channel; }
  qint16 mem_index() const { return m_paramIndex; }
  qint16 mem_element() const { return m_elementIndex; }
  quint8 mem_library() const { return m_library; }
  int mem_absCh() const { return m_channel + m_rangeStart; }
  qint16 mem_rangeStart() const { return m_rangeStart; }
  // A complete address: channel, parameter index and element index 0 or above, names resolved.
  bool memAPIReady() const { return m_channel >= 0 && m_paramIndex >= 0 && m_elementIndex >= 0 && m_library != 0; }
  void incSilent() { ++m_silent; }
  void decSilent() { --m_silent; }
  quint8 silentCount() const { return m_silent; }

  // The parsed range table (record 0 the primary address).
  int rangeCount() const { return m_rangeCount; }
  const TOptionalAddrs* ranges() const { return m_optional; }

  // Set by connectMemAPI and reloadMemoryAPIValues: the next process announces its value even when
  // it did not change.
  bool reloadRequested() const { return m_reload; }
  void clrReloadRequested() { m_reload = false; }

  // Helpers of the bound classes' process and write paths.
  // The element number of the address, -1 while not ready.
  int elementNumber() const;
  // The observer key of the address (ready address and server).
  quint32 uniqueKey() const;
  // The model's value of the address, 0 while not ready or without a server.
  long readMemAPIValue() const;
  // The steps every process takes first: true when the object goes on with the operation here,
  // with a ready address, a valid server and on the GUI thread. Off the GUI thread the server is
  // asked for the object's one coalesced update (it later calls process(null, 0, 0) on the GUI
  // thread) and the answer is false, as it is without a ready address or a server.
  bool enterProcess();
  // What operation 4 takes for an object.
  enum class TAltDefault {
    Own,  // the parameter's alternative default; the current value where it has none
    None,  // the object has none: the current value
    OrDefault,  // the alternative default; the plain default where the parameter has none
  };
  // The value an operation gives the object's own parameter, after enterProcess: the current
  // value (the model's, unless the object gives its own) for a model change and an unknown
  // operation; the default; the alternative default as alt says; the value of a pasted record of
  // the object's element and parameter (any other record, or none, keeps the current value). A
  // copy writes the object's record with the current value and keeps it.
  long operationValue(const TMemOperation& operation, TAltDefault alt = TAltDefault::Own);
  long operationValue(const TMemOperation& operation, long current, TAltDefault alt);
  // The parameter's range as the server holds it, after enterProcess.
  TParamRange paramRange() const;
  // Gives a range control (the object itself, as a rule) the parameter's range, silently: the
  // control's own value change writes nothing back.
  template <class TControl>
  void applyParamRange(TControl& control)
  {
    const TParamRange range = paramRange();
    incSilent();
    control.setRange(range.minimum, range.maximum);
    decSilent();
  }
  // The last step of process for an object that announces its value: while the reload flag is
  // set, announce (the object's value-change handling) runs once more under a raised silent
  // count, so that the value is announced even when it did not change.
  template <class TAnnounce>
  void announceOnReload(TAnnounce&& announce)
  {
    if (!m_reload)
      return;
    incSilent();
    announce();
    decSilent();
  }
  // enterProcess and operationValue in one: false when the caller returns; otherwise value is the
  // value to apply inside a TMemSilentHelper.
  bool valueForOperation(const UINT8* data, int operation, long& value);
  // The object's own write path: writes with the library-addressed setIndParam only with a ready
  // address, a server and a silent count of 0; the server's result, or -1 when nothing was written.
  long writeMemAPIValue(long value);
  // The parameters first..last of the bound element at its channel, taken as one set by the
  // widgets that draw a whole element (ready address and server): observed and no longer
  // observed, set to their defaults, copied as one record each and pasted from such records (a
  // record of another element or parameter is passed over).
  void observeParamSet(int first, int last);
  void unobserveParamSet(int first, int last);
  void writeParamSetDefaults(int first, int last);
  void copyParamSet(QDataStream* stream, int first, int last) const;
  void pasteParamSet(QDataStream* stream, int first, int last);
  // The default, paste and copy of such a set (the three above); any other operation does
  // nothing here.
  void paramSetOperation(const TMemOperation& operation, int first, int last);

protected:
  // The standard connect: marks the next value for announcing, then, with a complete address and a
  // valid server, registers the object's key and runs inSilence, both with the silent count raised.
  template <class TSteps>
  void connectObserver(TSteps&& inSilence)
  {
    if (!registerSilently())
      return;
    inSilence();
    decSilent();
  }

  qint16 m_rangeStart = 0;
  qint16 m_elementIndex = -4;
  qint16 m_channel = -3;
  qint16 m_paramIndex = -1;
  quint8 m_library = 1;
  quint8 m_silent = 0;
  qint32 m_rangeCount = 0;
  TOptionalAddrs* m_optional = nullptr;
  QString m_namedAddress;
  bool m_undoEnable = true;
  qint32 m_numDefaultKind = 1;
  bool m_reload = false;
  EAddressParse m_addressParse = kAddressWhole;

private:
  // The first steps of connectObserver; true when the key is registered and the silent count raised.
  bool registerSilently();
  // The range of the binding channel c (c may be halved for the paired name elements).
  bool resolveForChannel(int& c);
};

// Holds the silent count up for its lifetime when the operation is ERegularCase; does nothing for
// any other operation.
class TMemSilentHelper {
public:
  TMemSilentHelper(unsigned char& counter, int operation)
      : m_counter(operation == TMemProxyBasic::ERegularCase ? &counter : nullptr)
  {
    if (m_counter)
      ++*m_counter;
  }
  ~TMemSilentHelper()
  {
    if (m_counter)
      --*m_counter;
  }
  TMemSilentHelper(const TMemSilentHelper&) = delete;
  TMemSilentHelper& operator=(const TMemSilentHelper&) = delete;

private:
  unsigned char* m_counter;
};

// Four user-assignable notifiers of a console channel strip, each with its number; owns them.
struct TUserAssignableInfo {
  struct TEntry {
    CSimpleNotifier* notifier = nullptr;
    int number = -1;
  };
  TEntry entries[4];
  TUserAssignableInfo() = default;
  ~TUserAssignableInfo();
  TUserAssignableInfo(const TUserAssignableInfo&) = delete;
  TUserAssignableInfo& operator=(const TUserAssignableInfo&) = delete;
};

inline bool isDefaultEffectiveObject(const TMemProxy* p)
{
  return p && p->numDefaultKind() > 0;
}
inline bool isAltDefaultEffectiveObject(const TMemProxy* p)
{
  return p && p->numDefaultKind() > 1;
}

// The toolkit face of every bound QObject class, placed right after Q_OBJECT: the read-write
// properties namedAddress, undoEnable and numDefaultKind, their slots, reloadMemoryAPIValues() and
// the slot process(const UINT8*,int,UInt32), which the class defines itself. Leaves the class in its
// private section.
#define TMEMPROXY_TOOLKIT_FACE                                                                                         \
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)                                             \
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)                                                    \
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)                                           \
public:                                                                                                                \
  QString namedAddress() const override                                                                                \
  {                                                                                                                    \
    return TMemProxy::namedAddress();                                                                                  \
  }                                                                                                                    \
  bool isUndoEnable() const override                                                                                   \
  {                                                                                                                    \
    return TMemProxy::isUndoEnable();                                                                                  \
  }                                                                                                                    \
  int numDefaultKind() const override                                                                                  \
  {                                                                                                                    \
    return TMemProxy::numDefaultKind();                                                                                \
  }                                                                                                                    \
public Q_SLOTS:                                                                                                        \
  void process(const UINT8* data, int operation, UInt32 flags) override;                                               \
  void setNamedAddress(const QString& text) override                                                                   \
  {                                                                                                                    \
    TMemProxy::setNamedAddress(text);                                                                                  \
  }                                                                                                                    \
  void setUndoEnable(bool enable) override                                                                             \
  {                                                                                                                    \
    TMemProxy::setUndoEnable(enable);                                                                                  \
  }                                                                                                                    \
  void setNumDefaultKind(int kind) override                                                                            \
  {                                                                                                                    \
    TMemProxy::setNumDefaultKind(kind);                                                                                \
  }                                                                                                                    \
  void reloadMemoryAPIValues() override                                                                                \
  {                                                                                                                    \
    TMemProxy::reloadMemoryAPIValues();                                                                                \
  }                                                                                                                    \
                                                                                                                       \
private:

// The face of bound widgets that can be shown disabled: the property disabledUI and its slot.
#define TMEMPROXY_DISABLED_UI_FACE                                                                                     \
  Q_PROPERTY(bool disabledUI READ disabledUI WRITE setDisabledUI)                                                      \
public:                                                                                                                \
  bool disabledUI() const override                                                                                     \
  {                                                                                                                    \
    return TMemProxy::disabledUI();                                                                                    \
  }                                                                                                                    \
public Q_SLOTS:                                                                                                        \
  void setDisabledUI(bool disabled) override                                                                           \
  {                                                                                                                    \
    TMemProxy::setDisabledUI(disabled);                                                                                \
  }                                                                                                                    \
                                                                                                                       \
private:
