// Activating the editor page in a host window, on the GUI thread and from a host thread; show,
// move, deactivate and activating again.
#include "PageFixtures.h"
#include "support/PageRect.h"

#include "platform/carbon/CarbonEvents.h"

#include <QMdiArea>

#include <gtest/gtest.h>

namespace {

// Compared as a whole list, so order, mnemonic ampersands and a duplicated menu all count.
const QStringList kMenus{"&File", "&Edit", "&Windows", "&Synchronization", "Help"};
// The "-" entries are what menuEntries() returns for separators; these lists hold the visible text
// exactly as the menu actions carry it.
const QStringList kFileEntries{"&New Session",
                               "&Open Session...",
                               "&Save Session",
                               "Save Session As...",
                               "-",
                               "System Setup...",
                               "Tovra Setup...",
                               "-",
                               "&Quit"};

// What an active page must have built in the host window.
void expectActivePage(ConnectedPage& c, const NativeHostWindow& window)
{
  QMdiArea* workspace = c.page->workspace();
  // A failing ASSERT leaves only this helper, not the test that called it, so the caller carries
  // on with its next line. The ASSERTs here guard pointers that the lines below dereference.
  ASSERT_NE(workspace, nullptr);
  auto* wrapper = qobject_cast<CForeignWindowWrapper*>(c.page->mainWindow());
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(wrapper->nativeWindow(), window.id);
  ASSERT_NE(wrapper->frameWindow(), nullptr);
  EXPECT_EQ(wrapper->frameWindow()->objectName(), QStringLiteral("DummyFrameWindow"));
  // The page's main window is itself a child of the frame window, so deleting the frame takes the
  // wrapper along.
  EXPECT_EQ(wrapper->parentWidget(), wrapper->frameWindow());
  EXPECT_EQ(workspace->objectName(), QStringLiteral("Tovra4000"));
  EXPECT_EQ(workspace->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  EXPECT_EQ(workspace->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  EXPECT_EQ(wrapper->centralWidget(), workspace);
  EXPECT_EQ(c.server()->mainWidget(), workspace);
  EXPECT_TRUE(wrapper->isVisible());
  // Equals the default width and height of NativeHostWindow; a test that resizes its window cannot
  // use this helper unchanged.
  EXPECT_EQ(wrapper->size(), QSize(996, 716));
  EXPECT_EQ(menuTitles(wrapper->menuBar()), kMenus);
  EXPECT_EQ(menuEntries(wrapper->menuBar(), "&File"), kFileEntries);
  EXPECT_EQ(menuEntries(wrapper->menuBar(), "&Edit"), QStringList({"Undo", "Redo"}));
  EXPECT_EQ(menuEntries(wrapper->menuBar(), "&Synchronization"), QStringList({"Re-Synchronize...", "Offline Edit"}));
}

}  // namespace

TEST(PageActivation, OnTheGuiThreadBuildsWrapperWorkspaceAndMenus)
{
  ConnectedPage c;
  NativeHostWindow window(QStringLiteral("Session A"));
  // On the GUI thread the whole user interface exists when the call returns, so the checks follow
  // without pumping events.
  ASSERT_EQ(c.page->Activate(window.handle(), &kPageRect, false), S_OK);
  expectActivePage(c, window);
  EXPECT_EQ(c.server()->componentName(), QStringLiteral("Session A"));

  // Keeping the pointer lets the second activation be told apart from one that rebuilds an equal
  // workspace.
  QMdiArea* first = c.page->workspace();
  EXPECT_EQ(c.page->Activate(window.handle(), &kPageRect, false), S_OK) << "a second activation changes nothing";
  EXPECT_EQ(c.page->workspace(), first);
  EXPECT_EQ(menuTitles(c.page->mainWindow()->menuBar()), kMenus) << "no second set of menus";
}

namespace {
// userData is the address of the test's `closed` variable, so the value carried by the event lands
// in that local; noErr reports the event as handled.
OSStatus noteClose(EventHandlerCallRef, EventRef event, void* userData)
{
  *static_cast<void**>(userData) = GetEventUserData(event);
  return noErr;
}
}  // namespace

TEST(PageActivation, QuitOfTheFileMenuSendsTheHostWindowsCloseRequest)
{
  ConnectedPage c;
  NativeHostWindow window;
  ASSERT_EQ(c.page->Activate(window.handle(), &kPageRect, false), S_OK);
  QAction* quit = nullptr;
  // Quit is found by position, as the last entry of the File menu in kFileEntries. Without a File
  // menu `quit` stays null and the ASSERT below ends the test.
  for (QAction* entry : c.page->mainWindow()->menuBar()->actions())
    if (entry->text() == QStringLiteral("&File"))
      quit = entry->menu()->actions().last();
  ASSERT_NE(quit, nullptr);
  EXPECT_EQ(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

  void* closed = nullptr;
  EventHandlerUPP upp = NewEventHandlerUPP(&noteClose);
  EventHandlerRef handler = nullptr;
  const EventTypeSpec closing = {kEventClassWindow, kEventWindowClose};
  // The handler holds the address of the local `closed`. From here to its removal only EXPECTs are
  // used, since a failing ASSERT would return early and leave the handler installed with a
  // dangling address.
  InstallApplicationEventHandler(upp, 1, &closing, &closed, &handler);
  quit->trigger();
  EXPECT_TRUE(pumpUntil([&] { return closed != nullptr; }));
  EXPECT_EQ(reinterpret_cast<WindowRef>(closed), window.id) << "the close request names the host window";
  // The handler goes first, because it still refers to the UPP that the next line disposes of.
  RemoveEventHandler(handler);
  DisposeEventHandlerUPP(upp);
}

TEST(PageActivation, FromAWorkerThreadTheWindowsAppearOnTheNextTick)
{
  ConnectedPage c;
  NativeHostWindow window;
  // Both flags start at the opposite of what is expected, so a worker that never wrote them would
  // fail the test.
  std::atomic<HRESULT> result{E_FAIL};
  std::atomic<bool> builtBeforeReturn{true};
  std::thread worker([&] {
    result = c.pagePtr()->Activate(window.handle(), &kPageRect, false);
    // Read on the worker right after the call, before the GUI thread has had a chance to run
    // anything posted to it.
    builtBeforeReturn = c.page->workspace() != nullptr;
  });
  // A plain join instead of onWorkerThread(), which would pump and let the build happen early. It
  // also shows that Activate does not wait for the GUI thread: if it did, both threads would wait
  // for each other here.
  worker.join();  // the GUI thread does not pump meanwhile
  EXPECT_EQ(result.load(), S_OK);
  EXPECT_FALSE(builtBeforeReturn.load());
  EXPECT_EQ(c.page->workspace(), nullptr);
  // The first pumping since the call; the posted activation is carried out in it.
  ASSERT_TRUE(pumpUntil([&] { return c.page->workspace() != nullptr; }));
  expectActivePage(c, window);
}

TEST(PageActivation, ShowMoveAndPageInfoFollowTheHost)
{
  ConnectedPage c;
  NativeHostWindow window;
  ASSERT_EQ(c.page->Activate(window.handle(), &kPageRect, false), S_OK);
  QMainWindow* main = c.page->mainWindow();

  // Of the commands tried in this test, 0 hides, 1 and 5 show, and 2 is refused. The casts give
  // both sides of the comparison the same unsigned type.
  EXPECT_EQ(quint32(c.page->Show(2)), quint32(E_INVALIDARG));
  EXPECT_TRUE(main->isVisible()) << "a bad command changes nothing";
  EXPECT_EQ(c.page->Show(0), S_OK);
  EXPECT_FALSE(main->isVisible());
  EXPECT_EQ(c.page->Show(5), S_OK);
  EXPECT_TRUE(main->isVisible());

  // From a host thread: S_OK at once, done on the next tick.
  EXPECT_EQ(onWorkerThread([&] { return c.pagePtr()->Show(0); }), S_OK);
  // The worker's S_OK only says the call was accepted, so the effect has to be pumped for before
  // the next command is sent.
  ASSERT_TRUE(pumpUntil([&] { return !main->isVisible(); }));
  EXPECT_EQ(onWorkerThread([&] { return c.pagePtr()->Show(1); }), S_OK);
  ASSERT_TRUE(pumpUntil([&] { return main->isVisible(); }));

  // The host's window grows; the page follows and remembers the size.
  SizeWindow(window.id, 1200, 800, true);
  // Edges, not a size: 1210 - 10 = 1200 wide and 820 - 20 = 800 high, the size just given to the
  // host's window.
  const tagRECT larger{10, 20, 1210, 820};
  EXPECT_EQ(onWorkerThread([&] { return c.pagePtr()->Move(&larger); }), S_OK);
  ASSERT_TRUE(pumpUntil([&] { return main->size() == QSize(1200, 800); }));
  auto* wrapper = qobject_cast<CForeignWindowWrapper*>(main);
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(wrapper->frameWindow()->size(), QSize(1200, 800)) << "the frame covers the host's content area";

  tagPROPPAGEINFO info{};
  // The size reported is the one from the last Move, not the one the page was activated with.
  ASSERT_EQ(c.page->GetPageInfo(&info), S_OK);
  EXPECT_EQ(info.size.cx, 1200);
  EXPECT_EQ(info.size.cy, 800);
  EXPECT_EQ(fromOLEString(info.pszTitle), QStringLiteral("Tovra4000"));
  // The strings of the page info belong to the caller, which returns them to the COM task
  // allocator.
  CoTaskMemFree(info.pszTitle);
  CoTaskMemFree(info.pszDocString);
  CoTaskMemFree(info.pszHelpFile);
}

TEST(PageActivation, DeactivateOnTheGuiThreadThenActivateAgain)
{
  ConnectedPage c;
  NativeHostWindow window;
  ASSERT_EQ(c.page->Activate(window.handle(), &kPageRect, false), S_OK);
  // A QPointer turns null when its object is destroyed, so it can be checked after Deactivate
  // where a raw pointer would dangle.
  QPointer<QMainWindow> first = c.page->mainWindow();
  // Fetched now because the wrapper that leads to the frame is gone after Deactivate.
  QPointer<QMainWindow> frame = qobject_cast<CForeignWindowWrapper*>(first.data())->frameWindow();

  EXPECT_EQ(c.page->Deactivate(), S_OK);
  // No events are pumped in between: on the GUI thread the wrapper is destroyed before Deactivate
  // returns.
  EXPECT_TRUE(first.isNull()) << "the wrapper goes with its close";
  EXPECT_TRUE(frame.isNull()) << "and its frame with it";
  EXPECT_EQ(c.page->workspace(), nullptr);
  EXPECT_EQ(c.server()->mainWidget(), nullptr);
  EXPECT_EQ(c.server()->componentName(), QStringLiteral("Tovra4000"));

  // The native window outlives the page's user interface and can host a fresh one.
  ASSERT_EQ(c.page->Activate(window.handle(), &kPageRect, false), S_OK);
  expectActivePage(c, window);
}

TEST(PageActivation, DeactivateFromAHostThreadDetachesBeforeItReturns)
{
  ConnectedPage c;
  NativeHostWindow window;
  ASSERT_EQ(c.page->Activate(window.handle(), &kPageRect, false), S_OK);
  QPointer<QMainWindow> frame = qobject_cast<CForeignWindowWrapper*>(c.page->mainWindow())->frameWindow();
  ASSERT_FALSE(frame.isNull());

  std::atomic<bool> frameGoneOnReturn{false};
  // onWorkerThread() keeps the GUI thread pumping, which Deactivate needs because it waits for
  // that thread; a bare join would block both.
  EXPECT_EQ(onWorkerThread([&] {
              const HRESULT hr = c.pagePtr()->Deactivate();
              // The GUI thread took the user interface out of the host's window while this waited.
              frameGoneOnReturn = frame.isNull();
              return hr;
            }),
            S_OK);
  EXPECT_TRUE(frameGoneOnReturn.load());
  // The host may let its window go now; the rest of the removal follows on the GUI thread.
  ASSERT_TRUE(pumpUntil([&] { return c.page->mainWindow() == nullptr && c.page->workspace() == nullptr; }));
  EXPECT_EQ(c.server()->mainWidget(), nullptr);

  // Starts only after the pump above saw the removal finish, so the new workspace cannot be
  // mistaken for the old one.
  EXPECT_EQ(onWorkerThread([&] { return c.pagePtr()->Activate(window.handle(), &kPageRect, false); }), S_OK);
  ASSERT_TRUE(pumpUntil([&] { return c.page->workspace() != nullptr; }));
  expectActivePage(c, window);
}

TEST(PageActivation, AToolkitMainWindowOfTheHostIsUsedAsItIs)
{
  ConnectedPage c;
  // Declared after `c` and so destroyed before it: the workspace, its central widget, is already
  // gone when the fixture deactivates the page.
  QMainWindow hostWindow;
  hostWindow.resize(640, 480);
  auto** handle = reinterpret_cast<void**>(hostWindow.winId());
  ASSERT_EQ(c.page->Activate(handle, &kPageRect, false), S_OK);
  EXPECT_EQ(c.page->mainWindow(), &hostWindow);
  EXPECT_EQ(hostWindow.centralWidget(), c.page->workspace());
  // No wrapper is put between: the page builds straight into the host's own QMainWindow.
  EXPECT_TRUE(hostWindow.findChildren<CForeignWindowWrapper*>().isEmpty());
  EXPECT_EQ(menuTitles(hostWindow.menuBar()), kMenus);
  EXPECT_EQ(c.server()->componentName(), QStringLiteral("Tovra4000")) << "an untitled host window";
  // The component name follows a later title change without another activation.
  hostWindow.setWindowTitle(QStringLiteral("Host Session"));
  EXPECT_EQ(c.server()->componentName(), QStringLiteral("Host Session"));

  // Closing does not delete the host's window: the workspace stays and a new activation does nothing.
  EXPECT_EQ(c.page->Deactivate(), S_OK);
  EXPECT_FALSE(hostWindow.isVisible());
  QMdiArea* workspace = c.page->workspace();
  EXPECT_NE(workspace, nullptr);
  EXPECT_EQ(c.page->Activate(handle, &kPageRect, false), S_OK);
  EXPECT_EQ(c.page->workspace(), workspace);
}

TEST(PageActivation, WithoutOwnerOrRectangleNothingIsBuilt)
{
  // false skips SetObjects, so the page has no owner yet.
  ConnectedPage c(false);
  NativeHostWindow window;
  EXPECT_EQ(quint32(c.page->Activate(window.handle(), &kPageRect, false)), quint32(E_UNEXPECTED));
  EXPECT_EQ(c.page->mainWindow(), nullptr);
  // Gives the page the same single object the fixture normally passes, so the refusal below comes
  // from the null rectangle alone.
  IUnknown* objects[] = {static_cast<IMPInitialise*>(c.outer)};
  c.page->SetObjects(1, objects);
  EXPECT_EQ(quint32(c.page->Activate(window.handle(), nullptr, false)), quint32(E_UNEXPECTED));
  // 0 is a valid command elsewhere; here it is refused because no main window was built.
  EXPECT_EQ(quint32(c.page->Show(0)), quint32(E_UNEXPECTED));
  EXPECT_EQ(c.page->Move(&kPageRect), S_OK) << "no main window: only the size is kept";
  EXPECT_EQ(c.server()->editor_mixer_size(), QSize(996, 716));
  // A null rectangle gives E_FAIL here, while Activate answers one with E_UNEXPECTED.
  EXPECT_EQ(quint32(c.page->Move(nullptr)), quint32(E_FAIL));
}
