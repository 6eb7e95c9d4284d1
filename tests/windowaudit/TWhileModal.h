// Runs a command that opens a modal dialog and looks at the dialog while it runs, from the dialog's
// own event loop, so that a test never waits by the clock.
#pragma once

#include "support/SettleEvents.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace NS_WindowAudit {

// Runs the modal command; while its dialog runs, hands it to the check and rejects it. False when
// no dialog came up.
inline bool whileModal(const std::function<void()>& command, const std::function<void(QDialog*)>& check)
{
  bool seen = false;
  std::function<void()> look;
  look = [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) {
      QTimer::singleShot(0, qApp, look);
      return;
    }
    settleEvents();
    check(dialog);
    seen = true;
    dialog->reject();
  };
  QTimer::singleShot(0, qApp, look);
  command();
  return seen;
}

}  // namespace NS_WindowAudit
