// A box of the host's notices, shown over the window it concerns (the host window): its child on
// the display (transient for it, so that a window manager keeps it above that window), modal to it
// (the editor page in the window takes no click or key while the box is open) but not to the host,
// whose loop goes on; centred on the window and kept inside the screen's available area, with the
// keyboard focus, under a window manager and without one. Closed, it hands the keyboard back to the
// window. Without a window (none was made) it is a window of its own, centred on the screen.
#pragma once

#include "platform/carbon/NativeWindow.h"

#include <QMessageBox>
#include <QPointer>

class QWindow;

class THostNoticeBox final : public QMessageBox {
public:
  // The box deletes itself once closed.
  THostNoticeBox(const QString& caption, const QString& text, WindowRef over);

  // Shows the box over its window and gives it the keyboard.
  void showOver();

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  void centre();

  WindowRef m_over;
  QPointer<QWindow> m_overWindow;  // the toolkit's handle of the window, when the display has one
};
