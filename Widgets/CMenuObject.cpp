#include "Widgets/CMenuObject.h"
#include "KernelLayer/dialogs/EmbeddedPageDialogs.h"
#include "KernelLayer/support/PanelLook.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>

CMenuObject::CMenuObject(QWidget* parent, const char* name) : QMenu(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  setMouseTracking(true);
  // A menu opens on its own, over whatever window: it carries the panel look's menu part itself.
  setStyleSheet(NS_PanelLook::menuStyleSheet());
}

void CMenuObject::popup(QWidget* owner)
{
  m_owner = owner;
  NS_Utilities::detachFromEmbeddedFrame(this);
  if (owner)
    move(owner->mapToGlobal(owner->rect().bottomLeft()));
  show();
  setFocus();
}

int CMenuObject::insertItem(const QString& text)
{
  QAction* action = addAction(text);
  action->setCheckable(true);
  const int id = m_nextId++;
  m_items.append({id, action});
  return id;
}

void CMenuObject::clearItems()
{
  clear();
  m_items.clear();
}

int CMenuObject::indexOf(int id) const
{
  for (int i = 0; i < m_items.size(); ++i)
    if (m_items[i].id == id)
      return i;
  return -1;
}

QAction* CMenuObject::actionOf(int id) const
{
  const int i = indexOf(id);
  return i < 0 ? nullptr : m_items[i].action;
}

void CMenuObject::setItemChecked(int id, bool on)
{
  if (QAction* a = actionOf(id))
    a->setChecked(on);
}

bool CMenuObject::isItemChecked(int id) const
{
  const QAction* a = actionOf(id);
  return a && a->isChecked();
}

void CMenuObject::mouseReleaseEvent(QMouseEvent* event)
{
  // The release that ends the opening click lands outside the menu: the menu stays open.
  if (!rect().contains(event->position().toPoint()))
    return;
  QMenu::mouseReleaseEvent(event);
}

void CMenuObject::closeEvent(QCloseEvent* event)
{
  event->accept();
  QMenu::closeEvent(event);
}

void CMenuObject::hideEvent(QHideEvent* event)
{
  QMenu::hideEvent(event);
  // Closed by a choice or by a click elsewhere: the owner's opening click ends here.
  if (m_owner) {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0), QPointF(0, 0), QPointF(0, 0), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m_owner, &release);
  }
}
