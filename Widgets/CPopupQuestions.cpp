// The questions a choice popup asks before a choice is applied, by its confirmation identifier:
// patch changes (the channel's insert out and the effect outputs name what is patched already),
// the surround mode, or none.
#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/document/SystemPreferences.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "Widgets/CHardwareWidget.h"
#include "Widgets/CPopup.h"
#include "Widgets/CPopupItem.h"
#include "Widgets/CPopupLabel.h"
#include "Widgets/PatchPointNames.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QCoreApplication>

namespace {

constexpr int kPatchConfirmPreference = kPref_ConfirmPatchChange;

// One of the two patch questions: the destination t of entry i, what is patched there already,
// and the grid's current patch.
int patchQuestion(QString& text, const QString& point, const QString& t, int patched, const char* alreadyName,
                  bool hasPatch, const char* alreadyFormat, const char* plainFormat, const char* cancelFormat)
{
  int result = 0;
  if (patched != 0) {
    text = QString::asprintf(alreadyFormat, qPrintable(point), qPrintable(t), alreadyName, qPrintable(t));
    result = 1;
  } else {
    text = QString::asprintf(plainFormat, qPrintable(point), qPrintable(t));
  }
  if (hasPatch) {
    text += QString::asprintf(cancelFormat, qPrintable(point));
    result = 1;
  }
  return result;
}

}  // namespace

int CPopupItem::charInsOutPatchConfirm(QString& text, int channel, CPopupLabel* cell, TMemAPIBasic& server) const
{
  char ch[kPatchNameSize];
  charSelectedChannel(ch, channel);
  const QString t = cell ? cell->text() : QString();
  const int i = textToNo(t);
  char already[kPatchNameSize] = {};
  const int value = m_popupParent ? m_popupParent->calculateValueFromIndex(i) : i;
  const int r = checkInsOutPatch(value, server, already);
  return patchQuestion(text, QString::fromLatin1(ch), t, r, already, m_selectedItem != 0,
                       "Change Patch? %s Insert OUT : %s\n%s Already Patched to %s.",
                       "Change Patch? %s Insert OUT : %s", "\n\nCancel the Existing %s Insert-Out Patch.");
}

int CPopupItem::charFxOutPatchConfirm(QString& text, int n, CPopupLabel* cell, TMemAPIBasic& server) const
{
  const QString fx = QString::asprintf("FX%d-OUT%d", n / 10 + 1, n % 10 + 1);
  const QString t = cell ? cell->text() : QString();
  const int i = textToNo(t);
  char already[kPatchNameSize] = {};
  const int value = m_popupParent ? m_popupParent->calculateValueFromIndex(i) : i;
  const int r = checkFxOutPatch(value, server, already);
  return patchQuestion(text, fx, t, r, already, m_selectedItem != 0, "Change Patch? %s : %s\n%s Already Patched to %s.",
                       "Change Patch? %s : %s", "\n\nCancel the Existing %s Patch.");
}

void CPopupLabel::customPressed()
{
  auto* grid = qobject_cast<CPopupItem*>(parentWidget());
  if (!SYS_ASSERT(grid, "prnt"))
    return;
  CPopup* popup = grid->getPopupParent();
  TMemAPIBasic* server = popup ? popup->memAPI() : nullptr;
  if (!serverValid(server)) {
    grid->customClose(this, true);
    return;
  }
  const unsigned long id = popup->ConfirmId();
  const bool chosenIsCurrent = grid->textToNo(text()) == popup->currentSelection();
  QString question;
  int ask = 0;
  if (id >= 100 && id <= 999) {
    ask = server->prefs().getProperty(kPatchConfirmPreference).toInt();
    if (id == 500) {
      CHardwareWidget* hw = TMemAPIBasic::Server(popup->window());
      // Without a channel selector there is no channel whose insert out could be named.
      if (SYS_ASSERT(hw, "hw")) {
        if (grid->charInsOutPatchConfirm(question, hw->currentChannel(), this, *server) != 0)
          ask = 1;
      } else {
        question = QStringLiteral("Modifying patch.\nAre you sure?");
      }
    } else if (id >= 400 && id <= 499) {
      if (grid->charFxOutPatchConfirm(question, int(id) - 400, this, *server) != 0)
        ask = 1;
    } else {
      if (chosenIsCurrent) {
        grid->cancelClose();
        return;
      }
      question = QStringLiteral("Modifying patch.\nAre you sure?");
    }
  } else if (id == 1000) {
    if (chosenIsCurrent) {
      grid->cancelClose();
      return;
    }
    ask = 1;
    question = QStringLiteral("Change Surround Mode?");
  }
  if (ask == 0) {
    grid->customClose(this, true);
    return;
  }
  // The grid holds the mouse and the keyboard while it is open: the question box takes them over.
  grid->hide();
  const auto answer = NS_Utilities::userDialogs().confirmChange(
      popup, server->componentName(), QCoreApplication::translate("CPopupLabel", qPrintable(question)));
  grid->customClose(this, answer == NS_Utilities::TUserDialogs::Yes);
}
