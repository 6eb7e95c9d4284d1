// The selected-channel window's insert out: the console keeps it at the output ports (slot, omni,
// digital two-track outputs and effect inputs), each holding the number of the source it carries.
// The window reads the patch by scanning every port the model holds for the shown channel's number,
// and changes it by clearing the ports that carry it and writing the chosen one; a write the server
// refuses puts the cleared ports back. A set of notifiers on every port redisplays the patch after
// any change, made here, in another window or on the console.
#include "forms/SelectedChannel.h"
#include "forms/SelectedChannelRules.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/AssertSources.h"
#include "Widgets/CPopup.h"
#include "forms/data/SelectedChannelSectionForms.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QCoreApplication>

#include <cstdlib>

using namespace NS_SelectedChannelSections;

namespace {

constexpr long kEffectSourceOffset = 13;
constexpr long kPortSourceOffset = 31;
constexpr int kSlotPortsPerSlot = Param::kSlotOutput::kCount;

}  // namespace

long change_SelNoToValue(long element, long channel)
{
  return channel + (element == Elem::kEffectInput ? kEffectSourceOffset : kPortSourceOffset);
}

long getAddr(int selection, long& channel, long& parameter)
{
  channel = 0;
  parameter = 0;
  if (selection < 1 || selection > kLastSelection)
    return 0;
  if (selection < kFirstOmniSelection) {
    parameter = Param::kSlotOutput::kSlotOut1 + (selection - 1) % kSlotPortsPerSlot;
    channel = (selection - 1) / kSlotPortsPerSlot;
    return Elem::kSlotOutput;
  }
  if (selection < kFirstDigital2trSelection) {
    parameter = Param::kOmniOutput::kOmniOut;
    channel = selection - kFirstOmniSelection;
    return Elem::kOmniOutput;
  }
  if (selection < kFirstEffectSelection) {
    parameter = Param::kDigital2trOut::kDigital2trOutIndex;
    channel = selection - kFirstDigital2trSelection;
    return Elem::kDigital2trOut;
  }
  parameter = Param::kEffectInput::kEffectIn1 + table_effectPortNo[selection - kFirstEffectSelection];
  channel = table_effectId[selection - kFirstEffectSelection];
  return Elem::kEffectInput;
}

long set_InsertOutSelect(TMemAPIBasic& server, long element, long parameter, long channel, long ownChannel)
{
  return server.setIndParam(int(element), int(parameter), int(channel), change_SelNoToValue(element, ownChannel),
                            TServerValues::dirtyAllFlags(), kPostToDevice);
}

namespace {

// Whether the model holds the port of a selection number.
bool portHeld(const TMemAPIBasic& server, long element, long channel)
{
  return element != 0 && channel >= 0 && channel < long(server.getNumChannels(quint32(element)));
}

}  // namespace

int SelectedChannel::getInsertOutPatch()
{
  if (!serverValid(m_memapi) || m_currentChannel < 0)
    return 0;
  int first = 0;
  for (int n = 1; n <= kLastSelection; ++n) {
    long channel = 0;
    long parameter = 0;
    const long element = getAddr(n, channel, parameter);
    if (!portHeld(*m_memapi, element, channel))
      continue;
    if (m_memapi->getIndParam(quint32(element), quint32(parameter), int(channel), 0) !=
        change_SelNoToValue(element, m_currentChannel))
      continue;
    // A channel that feeds a second port is reported by the negative of the first.
    if (first != 0)
      return -first;
    first = n;
  }
  return first;
}

QList<SelectedChannel::TPortWrite> SelectedChannel::clearInsertOutPorts()
{
  QList<TPortWrite> cleared;
  if (!serverValid(m_memapi) || m_currentChannel < 0)
    return cleared;
  for (int n = 1; n <= kLastSelection; ++n) {
    long channel = 0;
    long parameter = 0;
    const long element = getAddr(n, channel, parameter);
    if (!portHeld(*m_memapi, element, channel))
      continue;
    const long source = change_SelNoToValue(element, m_currentChannel);
    if (m_memapi->getIndParam(quint32(element), quint32(parameter), int(channel), 0) != source)
      continue;
    m_memapi->setIndParam(int(element), int(parameter), int(channel), 0L, TServerValues::dirtyAllFlags(),
                          kPostToDevice);
    cleared.append({element, parameter, channel, source});
  }
  return cleared;
}

bool SelectedChannel::clearInsertOutPatch()
{
  return !clearInsertOutPorts().isEmpty();
}

void SelectedChannel::restorePorts(const QList<TPortWrite>& ports)
{
  for (const TPortWrite& p : ports)
    m_memapi->setIndParam(int(p.element), int(p.parameter), int(p.channel), p.value, TServerValues::dirtyAllFlags(),
                          kPostToDevice);
}

void SelectedChannel::reportPatchUnchanged(const QString& entry)
{
  const QString text =
      QCoreApplication::translate("SelectedChannel",
                                  "Insert OUT : %1\nThe console cannot take this patch. The patch is unchanged.")
          .arg(entry);
  NS_Utilities::userDialogs().warning(this, m_memapi->componentName(), text);
}

void SelectedChannel::handle_InsertOutChange(int)
{
  if (!serverValid(m_memapi))
    return;
  if (auto* popup = child<CPopup>("popupMenu_2_3"))
    popup->setSelectText(std::abs(getInsertOutPatch()));
}

void SelectedChannel::handle_InsertOutSelect(int index, CPopup* popup)
{
  if (!serverValid(m_memapi) || m_currentChannel < 0)
    return;
  const int n = popup ? popup->calculateValueFromIndex(index) : index;
  long channel = 0;
  long parameter = 0;
  const long element = getAddr(n, channel, parameter);
  const QString entry =
      popup && index >= 0 && index < popup->count() ? popup->labelList().at(index) : QString::number(index);
  if (index != 0 && !portHeld(*m_memapi, element, channel)) {
    // A port the console model lacks: nothing is cleared or written.
    reportPatchUnchanged(entry);
    handle_InsertOutChange(0);
    return;
  }
  const QList<TPortWrite> cleared = clearInsertOutPorts();
  if (index == 0) {
    handle_InsertOutChange(0);
    return;
  }
  const long hr = set_InsertOutSelect(*m_memapi, element, parameter, channel, m_currentChannel);
  if (!SYS_ASSERT_IN(NS_AssertSources::kSelectedChannel, hr == 0, "S_OK == hr")) {
    // The old patch stays: the cleared ports get their source back.
    restorePorts(cleared);
    reportPatchUnchanged(entry);
  }
  handle_InsertOutChange(0);
}

void SelectedChannel::helpAssign(QObject*, const char* address, const char* slot)
{
  if (!address || !serverValid(m_memapi))
    return;
  const QString text = QString::fromLatin1(address);
  CSimpleNotifier* probe = CSimpleNotifier::Create(*m_memapi, this, text, -1);
  if (!SYS_ASSERT_IN(NS_AssertSources::kSelectedChannel, probe, "notifier"))
    return;
  const int element = m_memapi->translateElementIndex(probe->mem_library(), probe->mem_element());
  const int count = int(m_memapi->getNumChannels(quint32(element)));
  delete probe;
  for (int i = 0; i < count; ++i) {
    const QString own = QString::asprintf("%02X", i) + text.mid(2);
    if (CSimpleNotifier::Create(*m_memapi, this, own, i, slot))
      ++m_insertOutWatches;
  }
}

void SelectedChannel::watchInsertOutPorts()
{
  for (const char* address : kInsertOutWatchAddresses)
    helpAssign(this, address, SLOT(handle_InsertOutChange(int)));
  if (auto* popup = child<CPopup>("popupMenu_2_3"))
    connect(popup, qOverload<int, CPopup*>(&CPopup::selectionChanged), this, &SelectedChannel::handle_InsertOutSelect,
            Qt::UniqueConnection);
}
