// A device server with its editor workspace in a shown host main window, in which the registry may
// open the least forms; helpers to look at the windows it made and to drive the add-on forms.
#pragma once

#include "memAPI2/MemParamNumbers.h"
#include "online/OnlineFixtures.h"
#include "server/ServerFixtures.h"
#include "support/EditorWorkspace.h"

#include "WindowManager/WindowRegistry.h"
#include "forms/AddOnFrame.h"
#include "forms/HelperWindows.h"
#include "memAPI2/MemElementNumbers.h"

#include <QAtomicInt>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <functional>
#include <thread>

// The effect unit's values the add-on forms follow: the unit's type and utility, and the add-on of
// each type.
namespace AddOnValues {
constexpr int kEffect = int(Elem::kEffect);
constexpr int kType = int(Param::kEffect::kEffectType);
constexpr int kUtility = int(Param::kEffect::kEffectUtility);
constexpr int kAddOnEnable = int(Elem::kEffectAddOnEnable);
}  // namespace AddOnValues

// Counts the add-on forms' deferred rebuilds (event 1500) delivered to a form.
struct RebuildCounter : QObject {
  explicit RebuildCounter(QAtomicInt& seen) : m_seen(seen) {}
  bool eventFilter(QObject*, QEvent* e) override
  {
    if (e->type() == CAddOnForm::kRebuildEvent)
      m_seen.fetchAndAddOrdered(1);
    return false;
  }
  QAtomicInt& m_seen;
};

struct RegistryFixture : ServerFixture {
  EditorWorkspace workspace{server.get()};

  RegistryFixture() { QApplication::setActiveWindow(workspace.main); }
  TMemAPIBasic& s() { return *server; }
  QMdiArea* area() { return workspace.area; }
  static QMdiSubWindow* frameOf(QWidget* window)
  {
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
  }
  // Whether the window's frame is shown and the workspace's active frame.
  bool isActive(QWidget* window)
  {
    return frameOf(window) && frameOf(window)->isVisible() && area()->activeSubWindow() == frameOf(window);
  }
  static void flush() { EditorWorkspace::flushDeletes(); }

  // Calls the form's effectChanged `calls` times on another thread; true when as many deferred
  // rebuilds (event 1500) reach the form as this thread delivers its events.
  static bool rebuildsFromAnotherThread(CAddOnForm* form, int calls)
  {
    QAtomicInt seen = 0;
    RebuildCounter counter(seen);
    form->installEventFilter(&counter);
    std::thread worker([form, calls] {
      for (int i = 0; i < calls; ++i)
        form->effectChanged();
    });
    worker.join();
    const bool all = runUntil([&] { return seen.loadAcquire() == calls; }, 10);
    form->removeEventFilter(&counter);
    return all;
  }

  // Hides the form with its frame, makes the change and lets through what it posts within a short
  // while and the deletes; a form still there is shown again with its frame. True when it is.
  static bool keptWhileHidden(QWidget* form, const std::function<void()>& change)
  {
    QPointer<QWidget> kept = form;
    frameOf(form)->hide();
    form->hide();
    change();
    runUntil([] { return false; }, 0.2);
    flush();
    if (kept.isNull())
      return false;
    form->show();
    frameOf(form)->show();
    return true;
  }
};
