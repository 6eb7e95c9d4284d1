// Refreshing bound views after changes that the model does not mark parameter by parameter
// (library operations, titles, colours, index tables): on the GUI thread, every object bound to
// the server under the editor workspace, or under one widget, re-reads its value.
#include "KernelLayer/serverdecl/MemAPI.h"

#include "KernelLayer/proxies/MemProxyBasic.h"
#include "KernelLayer/support/Utilities.h"
#include "appserver/TMarshallEvent.h"

#include <QPointer>
#include <QWidget>

namespace {

// Every object of the tree that is bound to the server re-reads the model; every widget repaints.
void refreshTree(TMemAPIBasic& server, QWidget* root)
{
  QList<QPointer<QObject>> objects;
  objects.append(root);
  for (QObject* child : root->findChildren<QObject*>())
    objects.append(child);
  // Guarded: a refresh may delete other objects of the tree.
  for (const QPointer<QObject>& object : std::as_const(objects)) {
    if (!object)
      continue;
    if (auto* bound = dynamic_cast<TMemProxyBasic*>(object.data()); bound && bound->server() == &server)
      bound->process(nullptr, TMemProxyBasic::ERegularCase, 0);
    if (object && object->isWidgetType())
      static_cast<QWidget*>(object.data())->update();
  }
}

}  // namespace

void TMemAPI::ForceRecursiveUpdate(TMemAPI& server, QWidget* widget)
{
  if (!mainThreadRunning()) {
    if (!server.closingDown())
      server.postToGuiThread(new TMarshallEvent(&server, &TMemAPI::ForceRecursiveUpdate_bridge, widget));
    return;
  }
  if (server.closingDown())
    return;
  // What the model marked reaches its views through the task as well.
  server.notifyTaskObject(-1, true);
  QWidget* root = widget ? widget : server.mainWidget();
  if (root)
    refreshTree(server, root);
}

void TMemAPI::ForceRecursiveUpdate_bridge(QObject* object, QObject* widget)
{
  if (auto* server = qobject_cast<TMemAPI*>(object))
    ForceRecursiveUpdate(*server, qobject_cast<QWidget*>(widget));
}
