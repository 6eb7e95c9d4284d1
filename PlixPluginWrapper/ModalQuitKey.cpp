/*
 * Watches the application's key presses and triggers the quit action when a key typed inside the
 * active modal window matches one of its shortcuts.
 */
#include "PlixPluginWrapper/ModalQuitKey.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

TModalQuitKey::TModalQuitKey(QAction* quit) : QObject(quit), m_quit(quit)
{
  qApp->installEventFilter(this);
}

bool TModalQuitKey::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() != QEvent::KeyPress || !m_quit || !m_quit->isEnabled())
    return false;
  QWidget* modal = QApplication::activeModalWidget();
  auto* widget = qobject_cast<QWidget*>(watched);
  // Keys for other windows, or for objects that are not widgets, pass through untouched.
  if (!modal || !widget || widget->window() != modal)
    return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const QKeySequence typed(key->keyCombination());
  for (const QKeySequence& shortcut : m_quit->shortcuts())
    if (shortcut == typed) {
      m_quit->trigger();
      // Swallows the key so the modal window does not handle it too.
      return true;
    }
  return false;
}
