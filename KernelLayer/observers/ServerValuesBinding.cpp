// Binding of a window's bound objects to the server and a channel.
#include "KernelLayer/values/ServerValues.h"

#include "KernelLayer/proxies/MemProxy.h"
#include "KernelLayer/support/Utilities.h"

#include <QMutexLocker>
#include <QPointer>
#include <QWidget>

// Four walks over the tree: block, assign, unblock, refresh. The first three share one hold of the
// lock, so alertObserver on another thread cannot deliver between them.
void TServerValues::assignServerChannel(QObject* root, int channel) const
{
  if (closingDown() || !root)
    return;
  auto* self = const_cast<TServerValues*>(this);
  {
    QMutexLocker lock(&m_lock);
    // The previous state is restored at the end, so a caller that had already blocked the server's
    // signals keeps them blocked.
    const bool wasBlocked = self->blockSignals(true);
    assignServerChannel(EBlockSignals, root, channel);
    assignServerChannel(EAssign, root, channel);
    assignServerChannel(EUnblockSignals, root, channel);
    self->blockSignals(wasBlocked);
  }
  assignServerChannel(ERefresh, root, channel);
}

void TServerValues::assignServerChannel(EActionMode mode, QObject* object, int channel) const
{
  if (!mainThreadRunning() || !object || closingDown())
    return;
  // Children first, in the toolkit's order; a copy, since a refresh may change the list.
  QList<QPointer<QObject>> children;
  for (QObject* child : object->children())
    children.append(child);
  // A child deleted while a sibling was handled has become null in its QPointer and is skipped.
  for (const QPointer<QObject>& child : children)
    if (child)
      assignServerChannel(mode, child.data(), channel);
  auto* bound = dynamic_cast<TMemProxy*>(object);
  if (!bound)
    return;
  auto* self = const_cast<TServerValues*>(this);
  // While the silent count is raised writeMemAPIValue returns -1, so values set during the pass
  // are not written back.
  bound->incSilent();
  switch (mode) {
  case EAssign:
    bound->assignServer(wholeServer(), channel);
    // The flag keeps a rebinding from installing the filter again.
    if (!bound->eventFilterInstalled()) {
      if (auto* widget = qobject_cast<QWidget*>(object)) {
        bound->setEventFilterInstalled();
        widget->installEventFilter(self);
      }
    }
    break;
  case EBlockSignals:
    object->blockSignals(true);
    break;
  case EUnblockSignals:
    object->blockSignals(false);
    break;
  case ERefresh:
    bound->process(nullptr, TMemProxyBasic::ERegularCase, 0);
    break;
  }
  bound->decSilent();
}
