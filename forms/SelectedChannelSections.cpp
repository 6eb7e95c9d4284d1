// The selected-channel window's insert, send, group, pair, solo and remote sections: the places
// where their controls join the window's binding and layout. The insert-out patch, the aux-send
// rows and the solo state are not built yet: their hooks keep the window's steps in order and do
// nothing of their own.
#include "SelectedChannel.h"

#include "BasicMemAPI.h"
#include "COnOffButton.h"
#include "CPopup.h"
#include "SimpleNotifier.h"

namespace {

constexpr int kChannelPopupTable = 50;
constexpr int kLastPairingChannel = 71;

}  // namespace

// ---- insert out (the channel's insert send, patched at an output port) ----

int SelectedChannel::getInsertOutPatch()
{
  return 0;
}

bool SelectedChannel::clearInsertOutPatch()
{
  return false;
}

void SelectedChannel::handle_InsertOutChange(int) {}

void SelectedChannel::handle_InsertOutSelect(int, CPopup*) {}

void SelectedChannel::helpAssign(QObject*, const char*, const char*) {}

// ---- aux sends ----

void SelectedChannel::init_auxSendObj() {}

void SelectedChannel::handle_auxSendObjChanged(int) {}

void SelectedChannel::rebindAuxSends()
{
  if (!serverValid(m_memapi))
    return;
  for (int i = 0; i < kAuxPairs; ++i)
    if (m_auxPairNotifier[i])
      m_memapi->assignServerChannel(m_auxPairNotifier[i], i);
  for (int i = 0; i < kAuxSends; ++i)
    if (m_auxTypeNotifier[i])
      m_memapi->assignServerChannel(m_auxTypeNotifier[i], i);
}

// ---- pairs, solo ----

void SelectedChannel::doPairing(int channel)
{
  if (m_memapi && channel <= kLastPairingChannel)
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

void SelectedChannel::handle_soloStatusChanged()
{
  // Until the solo state is followed, the channel-on key shows its normal form.
  if (m_dspOn)
    return;
  if (QWidget* on = child("onButton"))
    on->show();
  if (QWidget* grey = child("onButton_Gray"))
    grey->hide();
}
