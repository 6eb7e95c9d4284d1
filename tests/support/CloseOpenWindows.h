// The last resort of a test whose bound has run out: every open popup is hidden and every modal
// window closed (or hidden when it refuses), so that the loops they hold return and a faulty build
// ends, failing, instead of hanging.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

inline void closeOpenWindows()
{
  for (QWidget* open = QApplication::activePopupWidget(); open; open = QApplication::activePopupWidget())
    open->hide();
  for (QPointer<QWidget> open = QApplication::activeModalWidget(); open; open = QApplication::activeModalWidget()) {
    open->close();
    if (open && open->isVisible())
      open->hide();
  }
}
