// The selected-channel window's group assignment, pairs, pair mode and solo state: one undo step
// per press of a group button holding the channel's whole set of that kind as it was before the
// press; the pair dialog from either pair mark; the channel popup's name table by the pair modes;
// and the grey form of the channel-on key while the channel is off in the signal processor or an
// input is left out of an active solo.
#include "forms/SelectedChannel.h"
#include "forms/SelectedChannelRules.h"
#include "memAPI2/ConsoleChannelNumbers.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/AssertSources.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CPopup.h"
#include "forms/data/SelectedChannelSectionForms.h"
#include "platform/diagnostics/SystemAssert.h"

using namespace NS_SelectedChannelSections;

namespace {

constexpr int kLastPairingChannel = 71;
constexpr int kLastInputChannel = ConsoleChannel::kLastInput;
constexpr int kMaxGroupSet = 8;

const char* const kDspOnAddress =
    "FEkInputChannelDSPOn/kChannelOn;08FEkBusChannelDSPOn/kChannelOn;0CFEkAUXChannelDSPOn/kChannelOn;"
    "08FEkMatrixChannelDSPOn/kChannelOn;02FEkStereoChannelDSPOn/kChannelOn";

// The value of a notifier's parameter, or -1 when the model holds no such parameter for its channel.
int heldValue(const TMemAPIBasic& server, const CSimpleNotifier* n)
{
  if (!n || !n->memAPIReady() || !n->server())
    return -1;
  const int element = server.translateElementIndex(n->mem_library(), n->mem_element());
  if (n->mem_channel() >= int(server.getNumChannels(quint32(element))) ||
      n->mem_index() >= int(server.getNumParams(quint32(element))))
    return -1;
  return n->getValue();
}

int valueOrZero(const TMemAPIBasic& server, const CSimpleNotifier* n)
{
  const int v = heldValue(server, n);
  return v < 0 ? 0 : v;
}

}  // namespace

bool soloShowsGrey(const TSoloState& s)
{
  if (s.dspOn == 0)
    return true;
  if (!s.input)
    return false;
  const bool soloActive = s.soloStatus == 1 && (s.soloModule == 0 || s.soloModule == 3);
  return soloActive && s.totalOn == 0 && s.safe == 0;
}

// ---- group undo ----

void SelectedChannel::pushGroupUndo(const char* const* buttons, int count)
{
  if (!serverValid(m_memapi))
    return;
  TMemProxy* list[kMaxGroupSet + 1] = {};
  count = qMin(count, kMaxGroupSet);
  for (int i = 0; i < count; ++i)
    list[i] = child<COnOffButton>(buttons[i]);
  QBuffer* record = TServerUndo::save4undo(list, count, 0);
  m_memapi->pushUndoObject(record, true, true, false);
}

void SelectedChannel::pushUndo_InFaderGrp()
{
  pushGroupUndo(kInFaderGroups.buttons, kInFaderGroups.count);
}

void SelectedChannel::pushUndo_InMuteGrp()
{
  pushGroupUndo(kInMuteGroups.buttons, kInMuteGroups.count);
}

void SelectedChannel::pushUndo_OutFaderGrp()
{
  pushGroupUndo(kOutFaderGroups.buttons, kOutFaderGroups.count);
}

void SelectedChannel::pushUndo_OutMuteGrp()
{
  pushGroupUndo(kOutMuteGroups.buttons, kOutMuteGroups.count);
}

// ---- pairs ----

void SelectedChannel::doPairing(int channel)
{
  if (serverValid(m_memapi) && channel <= kLastPairingChannel)
    m_memapi->doPairingDialog(channel, this);
}

void SelectedChannel::handle_pairModeChanged()
{
  handle_gateKeyInChange(0);
  if (!m_pairMode1 || !m_pairMode2)
    return;
  if (auto* popup = child<CPopup>("cPopup7")) {
    popup->setTableId(kChannelPopupTable + m_pairMode1->getValue() + 2 * m_pairMode2->getValue());
    if (m_currentChannel >= 0)
      popup->setSelectText(m_currentChannel);
  }
}

// ---- solo ----

void SelectedChannel::makeSoloNotifiers()
{
  const struct {
    CSimpleNotifier** member;
    const char* address;
    const char* assertion;
  } notifiers[] = {
      {&m_soloChTotalOn, "FEkSetupSoloChOn/kSoloChTotalOn", "NULL == m_soloChTotalOn"},
      {&m_soloChSafe, "FEkSetupSoloChOn/kSoloChSafe", "NULL == m_soloChSafe"},
      {&m_dspOn, kDspOnAddress, "NULL == m_dspOn"},
      {&m_soloStatus, "00kSetupSolo/kSoloStatus", "NULL == m_soloStatus"},
      {&m_soloModule, "00kBackupSolo/kSoloInOutGlobal", "NULL == m_soloModule"},
  };
  for (const auto& n : notifiers) {
    SYS_ASSERT_IN(NS_AssertSources::kSelectedChannel, !*n.member, n.assertion);
    *n.member = makeNotifier(n.address, SLOT(handle_soloStatusChanged()));
  }
}

void SelectedChannel::handle_soloStatusChanged()
{
  auto* on = child<COnOffButton>("onButton");
  auto* grey = child<COnOffButton>("onButton_Gray");
  if (!on || !grey)
    return;
  bool showGrey = false;
  if (serverValid(m_memapi) && m_currentChannel >= 0) {
    const int ch = on->memAPIReady() ? on->mem_absCh() : TServerValues::consoleBindingChannel(m_currentChannel);
    TSoloState state;
    state.input = ch >= 0 && ch <= kLastInputChannel;
    state.dspOn = heldValue(*m_memapi, m_dspOn);
    state.soloStatus = valueOrZero(*m_memapi, m_soloStatus);
    state.soloModule = valueOrZero(*m_memapi, m_soloModule);
    state.totalOn = valueOrZero(*m_memapi, m_soloChTotalOn);
    state.safe = valueOrZero(*m_memapi, m_soloChSafe);
    showGrey = soloShowsGrey(state);
  }
  on->setVisible(!showGrey);
  grey->setVisible(showGrey);
}
