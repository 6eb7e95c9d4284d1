#include "appserver/ModalWindows.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace NS_ModalWindows {

void closePopups()
{
    QWidget* last = nullptr;
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (popup == last)
            break; // it refused to close
        last = popup;
        // Closed, not deleted.
        const bool deleteOnClose = popup->testAttribute(Qt::WA_DeleteOnClose);
        popup->setAttribute(Qt::WA_DeleteOnClose, false);
        popup->close();
        popup->setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
    }
}

bool answerWithEscape()
{
    const bool popupOpen = QApplication::activePopupWidget() != nullptr;
    closePopups();
    if (QWidget* refusing = QApplication::activePopupWidget())
        refusing->hide();
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (!modal)
        return popupOpen;
    modal->close();
    if (modal && modal->isVisible())
        modal->hide();
    return true;
}

}  // namespace NS_ModalWindows
