/*
 * Carries a bound object from its parsed address to a registered observer key, and answers
 * requests on its parameter. assignServer drops the old keys, lets resolveForChannel turn the
 * range holding the channel into a concrete address, and ends in applyConnection, which connects
 * the object or hides its widget. Copy, paste, default and reload requests go out through
 * process(), for which enterProcess and operationValue supply the common steps. The silent count
 * ties these together: while it is raised, writeMemAPIValue writes nothing.
 */
#include "KernelLayer/proxies/MemProxy.h"

#include "KernelLayer/proxies/ParamInfo.h"
#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/support/AssertSources.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "memAPI2/MemElementNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QDataStream>
#include <QObject>
#include <QWidget>

TMemProxy::TMemProxy() = default;

TMemProxy::~TMemProxy()
{
  unbindFromServer();
  delete[] m_optional;
}

TMemProxy* TMemProxy::realMemoryProxy(QMouseEvent*)
{
  return this;
}

int TMemProxy::elementNumber() const
{
  TServerValues* s = server();
  if (!s || m_elementIndex < 0 || m_library == 0)
    return -1;
  return s->translateElementIndex(m_library, m_elementIndex);
}

quint32 TMemProxy::uniqueKey() const
{
  // Element 2, channel 3 and parameter 1 give 0x203001. An unresolved element is -1, which as
  // quint32 exceeds the key's 12 bits and trips the assertion, so check memAPIReady first.
  return TServerValues::buildUniqueKey(quint32(elementNumber()), m_paramIndex, quint32(m_channel));
}

long TMemProxy::readMemAPIValue() const
{
  TServerValues* s = server();
  if (!s || !memAPIReady())
    return 0;
  return s->getIndParam(quint32(elementNumber()), quint32(m_paramIndex), m_channel, 0);
}

bool TMemProxy::enterProcess()
{
  TServerValues* s = server();
  if (!memAPIReady() || !serverValid(s))
    return false;
  if (!mainThreadRunning()) {
    // The queued update arrives as a regular case with null data; the operation and data of the
    // present call are not carried over.
    s->postObserverEvent(this);
    return false;
  }
  return true;
}

long TMemProxy::operationValue(const TMemOperation& operation, TAltDefault alt)
{
  return operationValue(operation, readMemAPIValue(), alt);
}

long TMemProxy::operationValue(const TMemOperation& operation, long current, TAltDefault alt)
{
  TServerValues* s = server();
  if (!serverValid(s) || !memAPIReady())
    return current;
  const quint32 element = quint32(elementNumber());
  const auto plainDefault = [&] { return s->getIndParamDefault(element, quint32(m_paramIndex), m_channel); };
  switch (operation.code()) {
  case EDefaultCase:
    return plainDefault();
  case EAltDefaultCase: {
    if (alt == TAltDefault::None)
      return current;
    long alternative = 0;
    if (s->getIndParamAltDefault(element, quint32(m_paramIndex), m_channel, &alternative))
      return alternative;
    return alt == TAltDefault::OrDefault ? plainDefault() : current;
  }
  case EPasteCase:
    if (QDataStream* stream = operation.stream()) {
      TParamInfoReader record(stream);
      if (record.valid() && record.identicalElements(mem_element(), mem_index()))
        return record.value;
    }
    return current;
  case ECopyCase:
    TParamInfoWriter(*this, current, operation.stream(), -1);
    return current;
  default:
    return current;
  }
}

TParamRange TMemProxy::paramRange() const
{
  TServerValues* s = server();
  if (!serverValid(s) || !memAPIReady())
    return {};
  const quint32 element = quint32(elementNumber());
  return {int(s->getIndParamMin(element, quint32(m_paramIndex), m_channel)),
          int(s->getIndParamMax(element, quint32(m_paramIndex), m_channel))};
}

bool TMemProxy::valueForOperation(const UINT8* data, int operation, long& value)
{
  if (!enterProcess())
    return false;
  value = operationValue(TMemOperation(data, operation));
  return true;
}

long TMemProxy::writeMemAPIValue(long value)
{
  TServerValues* s = server();
  if (!s || !memAPIReady() || m_silent != 0)
    return -1;
  return s->setIndParam(m_library, m_elementIndex, m_paramIndex, m_channel, value, TServerValues::dirtyAllFlags());
}

bool TMemProxy::registerSilently()
{
  // Set ahead of the checks, so the mark stays even when nothing is registered.
  m_reload = true;
  TServerValues* s = server();
  if (!memAPIReady() || !serverValid(s))
    return false;
  // Left raised on success for connectObserver to lower after its own steps; on the false return
  // it was not raised and must not be lowered.
  incSilent();
  s->registerObserver(this, uniqueKey(), nullptr, false);
  return true;
}

void TMemProxy::connectMemAPI()
{
  connectObserver([] {});
}

void TMemProxy::disconnectMemAPI()
{
  // Every key the object holds goes, also one whose address fields a re-parse has reset since.
  TServerValues* s = server();
  if (connected() && serverValid(s))
    s->unregisterAllKeys(this);
  clrConnected();
}

void TMemProxy::copyParameters(QDataStream& stream, unsigned long flags)
{
  process(reinterpret_cast<const UINT8*>(&stream), ECopyCase, UInt32(flags));
}

void TMemProxy::pasteParameters(const QDataStream& stream, unsigned long flags)
{
  process(reinterpret_cast<const UINT8*>(&stream), EPasteCase, UInt32(flags));
}

void TMemProxy::reset2defaults(unsigned long flags)
{
  process(nullptr, EDefaultCase, UInt32(flags));
}

void TMemProxy::reset2AltDefaults(unsigned long flags)
{
  process(nullptr, EAltDefaultCase, UInt32(flags));
}

bool TMemProxy::getInformation(double& value, double& minimum, double& maximum, bool& valid)
{
  TServerValues* s = server();
  if (!memAPIReady() || !s)
    return false;
  const quint32 element = quint32(elementNumber());
  minimum = double(s->getIndParamMin(element, quint32(m_paramIndex), m_channel));
  maximum = double(s->getIndParamMax(element, quint32(m_paramIndex), m_channel));
  value = double(s->getIndParam(element, quint32(m_paramIndex), m_channel, 0));
  valid = true;
  return true;
}

void TMemProxy::setInformation(const double& value)
{
  TServerValues* s = server();
  if (!memAPIReady() || !s)
    return;
  // The conversion cuts toward zero, so 3.9 is written as 3. Unlike writeMemAPIValue, this path
  // does not look at the silent count.
  s->setIndParam(m_library, m_elementIndex, m_paramIndex, m_channel, long(value), TServerValues::dirtyAllFlags());
}

void TMemProxy::setDisabledUI(bool disabled)
{
  if (disabled)
    m_flags |= kDisabledUI;
  else
    m_flags &= ~quint32(kDisabledUI);
}

void TMemProxy::reloadMemoryAPIValues()
{
  m_reload = true;
  process(nullptr, ERegularCase, 0);
}

void TMemProxy::setNamedAddress(const QString& text)
{
  m_namedAddress = text;
  disconnectMemAPI();
  m_addressParse = kAddressWhole;
  // The old table is dropped before the parse, since a repeated parse only restores the primary
  // channel code.
  m_rangeCount = 0;
  delete[] m_optional;
  m_optional = nullptr;
  parseSymbolicAddress();
}

void TMemProxy::assignServer(TMemAPIBasic* server, int channel)
{
  SYS_ASSERT_IN(NS_AssertSources::kMemProxy,
                m_memapi.isNull() || m_memapi.data() == (server ? serverValues(server) : nullptr),
                "m_memapi == NULL || m_memapi == server");
  SYS_ASSERT_IN(NS_AssertSources::kMemProxy, mainThreadRunning(), "mainThreadRunning()");
  SYS_ASSERT_IN(NS_AssertSources::kMemProxy, dynamic_cast<QObject*>(this), "dynamic_cast< QObject * > ( this )");
  keepServer(server);
  // Must come before the address is resolved anew. It also clears the connected flag, so
  // applyConnection sees it set only if this binding succeeds.
  if (connected())
    disconnectMemAPI();
  if (m_rangeCount == 0) {
    applyConnection(channel);
    return;
  }
  bool bind = true;
  if (channel >= 0 && m_optional[0].channelCode == -2)
    bind = resolveForChannel(channel);
  else
    bind = m_library != 0;  // names that did not resolve bind nothing, whatever the channel
  if (bind)
    setConnected();
  applyConnection(channel);
}

bool TMemProxy::resolveForChannel(int& c)
{
  TServerValues* s = server();
  // A lone range takes its length from the server's channel count for the element, replacing the
  // parsed count.
  if (m_rangeCount == 1 && s && m_optional[0].library != 0)
    m_optional[0].count =
        qint16(s->getNumChannels(quint32(s->translateElementIndex(m_optional[0].library, m_optional[0].element))));
  m_rangeStart = 0;
  bool bind = false;
  // The first range holding c wins: start 32 with count 8 holds 32 to 39, and c = 35 gives offset
  // 3.
  for (int r = 0; r < m_rangeCount; ++r) {
    const TOptionalAddrs& range = m_optional[r];
    if (range.start <= c && c < range.start + range.count) {
      m_rangeStart = range.start;
      m_elementIndex = range.element;
      m_paramIndex = range.paramCode;
      m_library = range.library;
      m_channel = range.channelCode;
      bind = range.library != 0;
      break;
    }
  }
  if (!bind) {
    // No stale address of an earlier binding stays usable.
    m_channel = m_optional[0].channelCode;
    // assignServer comes here only with a primary code of -2, so the channel is now negative and
    // memAPIReady answers false.
    return false;
  }
  const int offset = c - m_rangeStart;
  if (m_channel == -2)
    m_channel = qint16(offset);
  // For offset 5 the codes -2, -3 and -4 give parameters 2, 11 and 10.
  if (m_paramIndex == -2) {
    m_paramIndex = qint16(offset / 2);
  } else if (m_paramIndex == -3) {
    m_paramIndex = qint16(2 * offset + 1);
  } else if (m_paramIndex == -4) {
    m_paramIndex = qint16(2 * offset);
  } else if (m_paramIndex <= -1000) {
    // With start 58, c = 76 and code -1008, offset 18 gives parameter 18 % 16 + 8 = 10; a channel
    // that followed the offset then becomes (76 - 58) / 16 = 1.
    m_paramIndex = qint16((offset % 16) + (-1000 - m_paramIndex));
    if (mem_absCh() - 58 >= 0)
      m_channel = qint16((mem_absCh() - 58) / 16);
  }
  // The balance of a matrix or stereo pair lives on the pair's odd channel.
  if ((m_elementIndex == Elem::kMatrixBalance || m_elementIndex == Elem::kStereoBalance) && m_paramIndex == 0 &&
      m_channel % 2 == 0)
    m_channel = qint16(m_channel + 1);
  // One name per channel pair.
  if (s) {
    const int element = s->translateElementIndex(m_library, m_elementIndex);
    if (element == Elem::kMatrixModuleName || element == Elem::kStereoOutModuleName ||
        element == Elem::kStereoInChannelName) {
      // Channels 4 and 5 both become 2. Since c refers to assignServer's own channel,
      // applyConnection receives the halved number as well.
      m_channel = qint16(m_channel / 2);
      c /= 2;
    }
  }
  return true;
}

void TMemProxy::applyConnection(int channel)
{
  // With auto-hide disabled the widget is neither shown nor hidden, and the meter rule below is
  // skipped, but a resolved address still connects.
  QWidget* w = disableAutoHide() ? nullptr : dynamic_cast<QWidget*>(this);
  bool c = connected();
  // A limit of 58 connects channel 57 but not 58, even where no range matched.
  if (!c && w && meterChannelLimit() >= 0)
    c = channel < meterChannelLimit();
  if (c) {
    setConnected();
    if (w)
      w->show();
    connectMemAPI();
  } else if (w && !m_namedAddress.isEmpty()) {
    // Reached only with an address text that led to no connection; a widget without one keeps its
    // visibility.
    w->hide();
  }
}

TUserAssignableInfo::~TUserAssignableInfo()
{
  for (TEntry& e : entries) {
    delete e.notifier;
    e.notifier = nullptr;
  }
}
