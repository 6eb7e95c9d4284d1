// A connected outer component with an editor page of the same instance, and a native host window.
#pragma once

#include "frame/FrameFixtures.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "PlixPluginWrapper/CForeignWindowWrapper.h"
#include "PlixPluginWrapper/CompIPropertyPage.h"
#include "PlixPluginWrapper/SimpleMarshaller.h"
#include "platform/carbon/NativeWindow.h"
#include "platform/com/ComMemory.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

#include <thread>

// A native window of the host with a title.
struct NativeHostWindow {
  WindowRef id = 0;

  explicit NativeHostWindow(const QString& title = QString(), int width = 996, int height = 716)
  {
    // Rect is ordered top, left, bottom, right: the defaults give 30, 20, 746, 1016. Its fields
    // are 16 bits wide, which bounds the sizes a test can ask for.
    const Rect bounds{30, 20, SInt16(30 + height), SInt16(20 + width)};
    CreateNewWindow(&bounds, &id);
    setTitle(title);
  }
  ~NativeHostWindow() { DisposeWindow(id); }

  void setTitle(const QString& title) const
  {
    // The length counts UTF-16 units, as QString::size() does. The created string is owned here
    // and released below.
    CFStringRef text = CFStringCreateWithCharacters(
        kCFAllocatorDefault, reinterpret_cast<const UniChar*>(title.utf16()), CFIndex(title.size()));
    SetWindowTitleWithCFString(id, text);
    CFRelease(text);
  }
  QString title() const
  {
    CFStringRef text = nullptr;
    if (CopyWindowTitleAsCFString(id, &text) != noErr)
      return QStringLiteral("<none>");
    const QString result = QString::fromUtf16(text->text.data(), qsizetype(text->text.size()));
    CFRelease(text);
    return result;
  }
  // The window reference itself recast as the handle type, not the address of `id`.
  void** handle() const { return reinterpret_cast<void**>(id); }
};

struct ConnectedPage {
  // Members are initialised in this order, so the outer component exists before the page is
  // created, and `host` is destroyed last.
  HostConnection host;
  CompIMPInitialise* outer = createOuter();
  CompIPropertyPage* page = dynamic_cast<CompIPropertyPage*>(createByType(IID_IPropertyPage));

  explicit ConnectedPage(bool withOwner = true)
  {
    host.connect(outer);
    if (withOwner) {
      IUnknown* objects[] = {static_cast<IMPInitialise*>(outer)};
      page->SetObjects(1, objects);
    }
  }
  ~ConnectedPage()
  {
    // Tests declare their host window after this fixture, so that window is already gone when this
    // runs.
    pagePtr()->Deactivate();
    // Carried calls and deferred deletions finish before the components go.
    pumpUntil([] { return TSimpleMarshaller::liveBlocks() == 0; });
    // The page is released before the outer component it was given as owner is disconnected and
    // released.
    pagePtr()->Release();
    outer->MPDisconnect();
    static_cast<IMPInitialise*>(outer)->Release();
  }

  IPropertyPage* pagePtr() const { return page; }
  TMemAPIBasic* server() const { return outer->memapi(); }
};

// Runs the call on a thread of its own while the GUI thread keeps pumping; returns its result.
template <class Call>
HRESULT onWorkerThread(Call call)
{
  std::atomic<bool> done{false};
  // Needs no atomic: it is read only after join(), which makes the worker's write visible.
  HRESULT result = E_FAIL;
  std::thread worker([&] {
    result = call();
    done = true;
  });
  // Pumping rather than joining at once lets a call that waits for the GUI thread complete.
  pumpUntil([&] { return done.load(); });
  worker.join();
  return result;
}

inline QStringList menuTitles(QMenuBar* bar)
{
  QStringList titles;
  for (QAction* action : bar->actions())
    titles << action->text();
  return titles;
}

inline QStringList menuEntries(QMenuBar* bar, const QString& title)
{
  // The title must match with its ampersand; an unknown title yields an empty list.
  QStringList entries;
  for (QAction* action : bar->actions())
    if (action->text() == title && action->menu())
      for (QAction* entry : action->menu()->actions())
        entries << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
  return entries;
}
