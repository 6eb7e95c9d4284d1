// A host main window with the editor workspace handed to a server, in which the registry may open
// the least forms of windows whose own forms are not built yet. Closes and deletes every editor
// window when it goes.
#pragma once

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/values/ServerValues.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>

struct EditorWorkspace {
  QMainWindow* main;
  QMdiArea* area;
  TMemAPIBasic* server;

  explicit EditorWorkspace(TMemAPIBasic* s, bool show = true) : main(new QMainWindow), area(new QMdiArea), server(s)
  {
    main->setCentralWidget(area);
    main->resize(1000, 760);
    if (show)
      main->show();
    server->assignContext(area);
  }
  ~EditorWorkspace()
  {
    server->window_closeAll(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    server->assignContext(nullptr);
    delete main;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EditorWorkspace(const EditorWorkspace&) = delete;
  EditorWorkspace& operator=(const EditorWorkspace&) = delete;

  // Delivers pending deletions (the registry's closes delete later).
  static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};
