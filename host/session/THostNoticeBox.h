// A box of the host's notices, shown over the window it concerns (the host window): its child on
// the display (transient for it, so that a window manager keeps it above that window), modal to it
// (the editor page in the window takes no click or key while the box is open) but not to the host,
// whose loop goes on; centred on the window and kept inside the screen's available area, with the
// keyboard focus, under a window manager and without one. Closed, it hands the keyboard back to the
// window, unless another box follows at once and takes it. Without a window (none was made) it is a
// window of its own, centred on the screen.
#pragma once

#include "platform/carbon/NativeWindow.h"

#include <QMessageBox>
#include <QPointer>

#include <functional>

class QWindow;

class THostNoticeBox final : public QMessageBox {
public:
  // The box deletes itself once closed.
  THostNoticeBox(const QString& caption, const QString& text, WindowRef over);

  // Shows the box over its window and gives it the keyboard.
  void showOver();
  // Asked as the box closes: whether another box is shown at once in its place. The keyboard then
  // goes from this box to that one, not to the window in between, where a late word of the window's
  // focus would keep it from the next box.
  void setNextFollows(std::function<bool()> nextFollows) { m_nextFollows = std::move(nextFollows); }

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  void centre();

  WindowRef m_over;
  QPointer<QWindow> m_overWindow;  // the toolkit's handle of the window, when the display has one
  std::function<bool()> m_nextFollows;
};
