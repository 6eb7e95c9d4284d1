// The host's Quit key while one of the editor's modal windows (a dialog, a message box, a file
// dialog) holds the keyboard: the modal window takes every key the host window's menus would
// take, so Ctrl+Q typed into it reaches the Quit entry here, and the quit answers the window as
// Escape answers it, as the host window's close box does.
#pragma once

#include <QObject>
#include <QPointer>

class QAction;

class TModalQuitKey : public QObject {
  Q_OBJECT
public:
  // Watches the application's key presses for the entry's keys; it goes with the entry.
  explicit TModalQuitKey(QAction* quit);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QPointer<QAction> m_quit;
};
