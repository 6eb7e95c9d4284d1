// The selected-channel window's processing sections: the gate and compressor type texts, the gate's
// key-in source, the insert/compressor order shield, the library buttons and the time displays that
// follow the console's sampling frequency.
#include "forms/SelectedChannel.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/AssertSources.h"
#include "KernelLayer/values/ValueTableIds.h"
#include "Widgets/CDial.h"
#include "Widgets/CHardwareWidget.h"
#include "Widgets/CPopup.h"
#include "Widgets/CPopupItem.h"
#include "forms/data/SelectedChannelForm.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QBuffer>
#include <QLabel>

namespace {

constexpr int kKeyInAuxSources = 8;
constexpr int kKeyInTable = kKeyInSourceTableId;
constexpr int kKeyInPairTableOffset = 10;
constexpr int kKeyInChannelsPerTable = 12;
constexpr int kLastInput = ConsoleChannel::kLastInput;
constexpr int kLastPairBlock0 = 31;

// The compressor's output-gain tables: 0 to 18 dB for the compressor and expander, -18 to 18 dB for
// the companders.
constexpr int kGainTable = kGainTextTableId;
constexpr int kCompanderGainTable = kSignedGainTextTableId;

const char* const s_strings[] = {"GATE", "DUCKING", "WRONG"};

struct TOrderElements {
  int insert;
  int comp;
  int index;
};

// The insert and compressor elements of a shown channel and its index in them. The order rule takes
// 40-47 as the AUX channels and 48-55 as the buses, the other way round from the channel's five-range
// addresses; channels 32-39 and any other take channel 0's.
TOrderElements orderElements(int ch)
{
  if (ch >= 0 && ch <= ConsoleChannel::kLastNumberedInput)
    return {Elem::kInputInsert, Elem::kInputComp, ch};
  if (ch >= ConsoleChannel::kFirstBus && ch <= ConsoleChannel::kLastBus)
    return {Elem::kAUXInsert, Elem::kAUXComp, ch - ConsoleChannel::kFirstBus};
  if (ch >= ConsoleChannel::kFirstAux && ch <= ConsoleChannel::kLastAux)
    return {Elem::kBusInsert, Elem::kBusComp, ch - ConsoleChannel::kFirstAux};
  if (ConsoleChannel::isStereo(ch))
    return {Elem::kStereoInsert, Elem::kStereoComp, ch - ConsoleChannel::kFirstStereo};
  return {Elem::kInputInsert, Elem::kInputComp, 0};
}

}  // namespace

void SelectedChannel::handle_compTypeChange(int type)
{
  const char* text = "WRONG";
  int table = kGainTable;
  switch (type) {
  case 0:
    text = "COMP";
    break;
  case 1:
    text = "EXPANDER";
    break;
  case 2:
    text = "COMPANDER(H)";
    table = kCompanderGainTable;
    break;
  case 3:
    text = "COMPANDER(S)";
    table = kCompanderGainTable;
    break;
  default:
    break;
  }
  if (auto* gain = child<CDial>("comp_outgain")) {
    gain->setTableId(table);
    gain->emitValueChanges(false);
  }
  if (auto* label = child<QLabel>("sc_comp_type"))
    label->setText(QString::fromLatin1(text));
}

void SelectedChannel::handle_gateTypeChange(int type)
{
  const int entry = (type == 0 || type == 1) ? type : 2;
  if (auto* label = child<QLabel>("sc_gate_type"))
    label->setText(QString::fromLatin1(s_strings[entry]));
}

void SelectedChannel::handle_gateKeyInChange(int)
{
  const int ch = m_currentChannel;
  if (ch < 0 || ch > kLastInput || !serverValid(m_memapi))
    return;
  auto* popup = child<CPopup>("popupMenu_2");
  if (!popup || !m_gateKeyInNotifier || !m_gateKeyChNotifier || !m_gateKeyAUXNotifier)
    return;
  int table = kKeyInTable + ch / kKeyInChannelsPerTable;
  CSimpleNotifier* pairMode = ch <= kLastPairBlock0 ? m_pairMode1 : m_pairMode2;
  if (pairMode && pairMode->getValue() > 0)
    table += kKeyInPairTableOffset;
  popup->setTableId(table);
  // A channel without a gate of its own (CH33-CH40) has no key-in source to show: the popup hides
  // with the gate's other controls.
  const bool hasGate = m_gateKeyInNotifier->connected();
  popup->setVisible(hasGate);
  if (!hasGate)
    return;
  // The AUX sources follow the key-in channels, as the choice counts them.
  const int channels = int(m_memapi->getIndParamMax(Elem::kInputGate, Param::kInputGate::kGateKeyCh, ch)) + 1;
  int entry = m_gateKeyInNotifier->getValue();
  if (entry == 1)
    entry = m_gateKeyChNotifier->getValue() + 1;
  else if (entry == 2)
    entry = m_gateKeyAUXNotifier->getValue() + channels + 1;
  popup->setSelectText(entry != 0 ? 0 : 1);
  popup->setSelectText(entry);
}

void SelectedChannel::handle_gateKeyInSelect(int index, CPopup*)
{
  SYS_ASSERT_IN(NS_AssertSources::kSelectedChannel, selector(), "hw");
  // The choice acts on the channel the window shows, also while a new binding is pending.
  const int ch = m_currentChannel;
  if (!serverValid(m_memapi) || !m_gateKeyInNotifier || !m_gateKeyChNotifier || !m_gateKeyAUXNotifier)
    return;
  if (ch < 0 || ch > kLastInput)
    return;
  const int channels = int(m_memapi->getIndParamMax(Elem::kInputGate, Param::kInputGate::kGateKeyCh, ch)) + 1;
  if (index > channels + kKeyInAuxSources)
    return;
  TMemProxy* keys[3] = {m_gateKeyInNotifier, m_gateKeyChNotifier, m_gateKeyAUXNotifier};
  m_memapi->pushUndoObject(TServerUndo::save4undo(keys, 3, 0), true, true, false);
  if (index <= 0) {
    m_gateKeyInNotifier->setValue(0);
  } else if (index <= channels) {
    m_gateKeyInNotifier->setValue(1);
    m_gateKeyChNotifier->setValue(index - 1);
  } else {
    m_gateKeyInNotifier->setValue(2);
    m_gateKeyAUXNotifier->setValue(index - channels - 1);
  }
}

void SelectedChannel::doLibrary()
{
  if (m_memapi)
    m_memapi->editor_ChannelLibrary();
}

void SelectedChannel::doGateLibrary()
{
  if (m_memapi)
    m_memapi->editor_GateLibrary();
}

void SelectedChannel::doCompLibrary()
{
  if (m_memapi)
    m_memapi->editor_CompLibrary();
}

void SelectedChannel::doEQLibrary()
{
  if (m_memapi)
    m_memapi->editor_EqLibrary();
}

void SelectedChannel::adjustKeyInPopup(int) {}

void SelectedChannel::updateOrderPopup()
{
  if (auto* order = child<CPopup>("popupMenu_2_2_2"))
    if (CPopupItem* grid = order->PopupItem())
      grid->cancelClose();
  if (!m_memapi)
    return;
  SYS_ASSERT_IN(NS_AssertSources::kSelectedChannel, selector(), "hw");
  if (!serverValid(m_memapi))
    return;
  const TOrderElements e = orderElements(m_currentChannel);
  const long insertLoc = m_memapi->getIndParam(e.insert, Param::kInputInsert::kInsertLocInsert, e.index, 0);
  const long compLoc = m_memapi->getIndParam(e.comp, Param::kInputComp::kCompLocComp, e.index, 0);
  if (QWidget* shield = child("order_disable"))
    shield->setVisible(insertLoc != compLoc);
}

void SelectedChannel::updateLibraryButton()
{
  using namespace NS_SelectedChannelForm;
  CHardwareWidget* hw = selector();
  const bool locked = hw && hw->isLocked();
  for (int i = 0; i < kLibraryButtonCount; ++i) {
    if (QWidget* button = child(kLibraryButtons[i]))
      button->setVisible(!locked);
    if (QWidget* label = child(kLibraryButtonLabels[i]))
      label->setVisible(locked);
  }
}

void SelectedChannel::handle_sampleFreqChanged(int)
{
  using namespace NS_SelectedChannelForm;
  for (int i = 0; i < kSampleRateDialCount; ++i)
    if (auto* dial = child<CDial>(kSampleRateDials[i]))
      dial->emitValueChanges(false);
}
