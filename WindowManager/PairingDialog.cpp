// Pairing and unpairing two neighbouring console channels: a question for a pair, the pairing-mode
// dialog for two single channels.
#include "WindowManager/EditorWindowManager.h"

#include "KernelLayer/dialogs/EmbeddedPageDialogs.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemParamNumbers.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/support/AssertSources.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ValueTableIds.h"
#include "forms/SelectedEffectUnit.h"
#include "memAPI2/MemElementNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QPixmap>
#include <QPushButton>

#include <memory>

namespace {

// The pair flag of every console channel, spread over the pair elements of the inputs, buses, AUX
// sends, matrix and stereo outputs. 1 paired, 0 not.
const char* const kPairAddress =
    "FEkInputPair/kPair;08FEkBusPair/kPair;0CFEkAUXPair/kPair;08FEkMatrixPair/kPair;02FEkStereoPair/kPair";
constexpr int kLastChannel = ConsoleChannel::kLastRemote;
// The pair mode of each bank of 32 channels (kScenePairMode): 1 names the channel from the pair
// table with its bank paired, else from the table with neither paired.
constexpr int kChannelsPerBank = 32;
constexpr long kSettleMs = 250;

}  // namespace

void TEditorWindowManager::doPairingDialog(TMemAPIBasic& server, int channel, QWidget* parent)
{
  if (!SYS_ASSERT_IN(NS_AssertSources::kBasicMemAPI, NS_Utilities::mainThreadRunning(), "mainThreadRunning()"))
    return;
  if (channel < 0 || channel > kLastChannel)
    return;
  // A pair the device holds fixed is neither broken nor made here: nothing is offered.
  if (ConsoleChannel::hasFixedPair(channel))
    return;
  const bool secondNaming =
      server.getIndParam(Elem::kScenePairMode, Param::kScenePairMode::kPairMode, channel / kChannelsPerBank) == 1;
  const int left = channel & ~1;
  const int right = left + 1;

  SelectedEffectUnit dialog(parent, nullptr, false, 0);
  auto nameOf = [&](int ch) {
    QString text;
    QPixmap picture;
    server.getDisplayStringForValue(
        ch, secondNaming ? kPairChannelBlockPairedTableId + ch / kChannelsPerBank : kPairChannelNameTableId, text,
        picture, ch, 0);
    return text;
  };
  const QString leftName = nameOf(left);
  const QString rightName = nameOf(right);
  dialog.left2right_button->setText(dialog.left2right_button->text().arg(leftName, rightName));
  dialog.right2left_button->setText(dialog.right2left_button->text().arg(leftName, rightName));
  const QString caption = server.componentName() + TMemAPIBasic::tr(" - Pairing...");
  dialog.setWindowTitle(caption);

  // The two pair flags, owned here: every way out deletes them.
  std::unique_ptr<CSimpleNotifier> first(new CSimpleNotifier(nullptr));
  std::unique_ptr<CSimpleNotifier> second(new CSimpleNotifier(nullptr));
  first->setNamedAddress(QString::fromLatin1(kPairAddress));
  second->setNamedAddress(QString::fromLatin1(kPairAddress));
  const int partner = (channel % 2 == 0) ? channel + 1 : channel - 1;
  server.assignServerChannel(first.get(), channel);
  server.assignServerChannel(second.get(), partner);

  if (first->getValue() == 1) {
    const QString question = QStringLiteral("Break Pair? (%1-%2)").arg(leftName, rightName);
    if (NS_Utilities::userDialogs().confirmChange(parent, caption, question) == NS_Utilities::TUserDialogs::Yes) {
      first->setValue(0);
      second->setValue(0);
    }
    return;
  }

  NS_Utilities::detachFromEmbeddedFrame(&dialog);
  if (dialog.exec() != QDialog::Accepted)
    return;
  const int action = dialog.actionKind();
  if (action < SelectedEffectUnit::kLeft2Right || action > SelectedEffectUnit::kResetBoth)
    return;
  CSimpleNotifier* leftFlag = channel == left ? first.get() : second.get();
  CSimpleNotifier* rightFlag = channel == left ? second.get() : first.get();
  CSimpleNotifier* source = action == SelectedEffectUnit::kRight2Left ? rightFlag : leftFlag;
  CSimpleNotifier* destination = source == leftFlag ? rightFlag : leftFlag;
  const int element = server.translateElementIndex(first->mem_library(), first->mem_element());
  server.pairCopy(element, source->mem_channel(), destination->mem_channel(),
                  action == SelectedEffectUnit::kResetBoth ? 1 : 0);
  first->setValue(1);
  second->setValue(1);
  NS_Utilities::milisecondDelay(kSettleMs);
  server.killUndo();
}
