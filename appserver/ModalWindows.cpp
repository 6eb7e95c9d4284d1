#include "appserver/ModalWindows.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProgressDialog>
#include <QtWidgets/QWidget>

namespace NS_ModalWindows {

void closePopups()
{
  QWidget* last = nullptr;
  while (QWidget* popup = QApplication::activePopupWidget()) {
    if (popup == last)
      break;  // it refused to close
    last = popup;
    // Closed, not deleted.
    const bool deleteOnClose = popup->testAttribute(Qt::WA_DeleteOnClose);
    popup->setAttribute(Qt::WA_DeleteOnClose, false);
    popup->close();
    popup->setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
  }
}

namespace {

// A modal progress dialog waits a moment before it shows (and hides between the parts of its work):
// the work it stands for is cancelled all the same, as its Cancel button would.
bool cancelWaitingProgress()
{
  bool cancelled = false;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* progress = qobject_cast<QProgressDialog*>(window);
    if (!progress || !progress->isModal() || progress->isVisible() || progress->wasCanceled())
      continue;
    // The close request emits canceled(), shown or not.
    progress->close();
    cancelled = true;
  }
  return cancelled;
}

}  // namespace

bool answerWithEscape()
{
  const bool popupOpen = QApplication::activePopupWidget() != nullptr;
  closePopups();
  if (QWidget* refusing = QApplication::activePopupWidget())
    refusing->hide();
  QPointer<QWidget> modal = QApplication::activeModalWidget();
  if (!modal)
    return cancelWaitingProgress() || popupOpen;
  modal->close();
  if (modal && modal->isVisible())
    modal->hide();
  return true;
}

}  // namespace NS_ModalWindows
