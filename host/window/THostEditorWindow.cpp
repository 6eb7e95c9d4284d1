/*
 * Shows the plug-in's property page in a host window and keeps the two together. Opening makes the
 * page, gives it the plug-in's component, sizes and shows the window, and activates the page in
 * it; from then on window events either move the page to the new size or offer it a key. A page
 * that is set marks the window as open. Closing takes everything down in an order that lets no
 * event reach a released page, and also serves an opening that failed at activation.
 */
#include "THostEditorWindow.h"

#include "THostWindowIdentity.h"
#include "THostWindowSize.h"
#include "plugin/BundleFactories.h"
#include "plugin/TPluginHost.h"
#include "session/HostResultTexts.h"

#include "platform/cf/CFBundle.h"
#include "platform/cf/CFString.h"
#include "platform/com/ComMemory.h"
#include "platform/com/InterfaceIds.h"
#include "platform/com/PluginInterfaces.h"

#include <cstdio>

namespace {

constexpr int kDefaultWidth = 996;
constexpr int kDefaultHeight = 716;

void setTitle(WindowRef window, const QString& title)
{
  // The length is in UTF-16 units, as QString counts it, so a character outside the basic plane
  // counts as two.
  CFStringRef text = CFStringCreateWithCharacters(kCFAllocatorDefault, reinterpret_cast<const UniChar*>(title.utf16()),
                                                  CFIndex(title.size()));
  SetWindowTitleWithCFString(window, text);
  CFRelease(text);
}

}  // namespace

THostEditorWindow::THostEditorWindow(TPluginHost& plugin) : m_plugin(plugin) {}

THostEditorWindow::~THostEditorWindow()
{
  close();
}

IPropertyPage* THostEditorWindow::createPage(QString* error) const
{
  // Without a bundle the name stays empty and takes the same way out as a bundle with no page
  // factory.
  const QString factory = m_plugin.bundle() ? factoryForType(m_plugin.bundle(), IID_IPropertyPage) : QString();
  if (factory.isEmpty()) {
    *error = QStringLiteral("the bundle offers no editor page");
    return nullptr;
  }
  IUnknown* unknown = createInstanceOfType(factory, IID_IPropertyPage);
  IPropertyPage* page = nullptr;
  if (unknown) {
    // A successful query adds a reference of its own, so the first one is released either way. The
    // reference left belongs to the caller, who must release the page.
    if (FAILED(unknown->QueryInterface(IID_IPropertyPage, reinterpret_cast<void**>(&page))))
      page = nullptr;
    unknown->Release();
  }
  if (!page)
    *error = QStringLiteral("the factory made no editor page");
  return page;
}

bool THostEditorWindow::open(QString* error)
{
  // A second call while the page is open changes nothing and succeeds.
  if (m_page)
    return true;
  if (!m_plugin.component()) {
    *error = QStringLiteral("no plug-in to show");
    return false;
  }
  m_page = createPage(error);
  if (!m_page)
    return false;
  IUnknown* objects[] = {m_plugin.component()};
  m_page->SetObjects(1, objects);

  // The page's own size counts only where the screen is unknown.
  int width = kDefaultWidth;
  int height = kDefaultHeight;
  tagPROPPAGEINFO info{};
  if (SUCCEEDED(m_page->GetPageInfo(&info))) {
    if (info.size.cx > 0 && info.size.cy > 0) {
      width = info.size.cx;
      height = info.size.cy;
    }
    // The strings of the page info belong to the caller once the call succeeds and are freed here,
    // used or not.
    CoTaskMemFree(info.pszTitle);
    CoTaskMemFree(info.pszDocString);
    CoTaskMemFree(info.pszHelpFile);
  }
  Rect available{};
  Rect bounds{};
  if (GetAvailableWindowPositioningBounds(&available) == noErr)
    bounds = THostWindowSize::contentBounds(available, m_keptSize);
  else
    bounds = Rect{0, 0, SInt16(height), SInt16(width)};
  // Both ways of placing the window end in bounds, so the size is taken from there. The plain Rect
  // lists top, left, bottom, right: 716 and 996 come back as width 996 and height 716.
  width = bounds.right - bounds.left;
  height = bounds.bottom - bounds.top;
  if (CreateNewWindow(&bounds, &m_window) != noErr) {
    *error = QStringLiteral("cannot make the host window");
    // The page has to be cleared as well as released, or the next open would take the window as
    // open already.
    m_page->Release();
    m_page = nullptr;
    return false;
  }
  m_size = QSize(width, height);
  setTitle(m_window, QLatin1String(kTitle));

  m_upp = NewEventHandlerUPP(&THostEditorWindow::onWindowEvent);
  const EventTypeSpec types[] = {{kEventClassWindow, kEventWindowBoundsChanged},
                                 {kEventClassKeyboard, kEventRawKeyDown}};
  // The handler is installed for the whole application, so onWindowEvent has to sort out the
  // events of other windows itself.
  InstallApplicationEventHandler(m_upp, 2, types, this, &m_handler);

  // The window is known by its class and the editor's icon before it is mapped.
  THostWindowIdentity::apply(m_window);
  ShowWindow(m_window);
  const tagRECT rect{0, 0, width, height};
  const HRESULT hr = m_page->Activate(reinterpret_cast<void**>(m_window), &rect, false);
  // The window is already on screen and the handler installed, so the whole of close is needed
  // here.
  if (FAILED(hr)) {
    *error = QStringLiteral("the editor page did not activate: %1").arg(hostResultText(hr));
    close();
    return false;
  }
  // The page takes the keys from the start: Ctrl+Q and the editor's keys work before any click.
  SetUserFocusWindow(m_window);
  return true;
}

void THostEditorWindow::close()
{
  // The handler goes before the routine it calls through, and both go before the page. Each step
  // clears its member, so a second close, or the destructor after one, does nothing more.
  if (m_handler) {
    RemoveEventHandler(m_handler);
    m_handler = nullptr;
  }
  if (m_upp) {
    DisposeEventHandlerUPP(m_upp);
    m_upp = nullptr;
  }
  if (m_page) {
    // The page is taken out of the window while the window still exists, and lets go of the
    // plug-in's component before its last reference here is released.
    m_page->Deactivate();
    m_page->SetObjects(0, nullptr);
    m_page->Release();
    m_page = nullptr;
  }
  if (m_window) {
    DisposeWindow(m_window);
    m_window = 0;
  }
}

bool THostEditorWindow::onDisplay() const
{
  // m_window can still hold a value after the window itself is gone, so the system is asked as
  // well.
  return m_window && IsValidWindowPtr(m_window);
}

void THostEditorWindow::followBounds()
{
  Rect bounds{};
  if (!m_page || GetWindowBounds(m_window, kWindowContentRgn, &bounds) != noErr)
    return;
  // The bounds are a place on the screen, while the page is placed within the window: left 100 and
  // right 1096 become 0 and 996.
  const tagRECT rect{0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top};
  m_size = QSize(rect.right, rect.bottom);
  m_page->Move(&rect);
}

OSStatus THostEditorWindow::onWindowEvent(EventHandlerCallRef, EventRef event, void* userData)
{
  auto* self = static_cast<THostEditorWindow*>(userData);
  // Events of other windows, and those that come while no page is set, are left for other
  // handlers.
  if (reinterpret_cast<WindowRef>(GetEventUserData(event)) != self->m_window || !self->m_page)
    return eventNotHandledErr;
  if (GetEventClass(event) == kEventClassWindow) {
    self->followBounds();
    return noErr;
  }
  // A key the page does not take is the host's own; this host has no use for it.
  void* message = event;
  // Only S_OK means the page took the key. S_FALSE is a success code too, so a test with SUCCEEDED
  // would swallow keys the page left alone.
  return self->m_page->TranslateAccelerator(&message) == S_OK ? noErr : eventNotHandledErr;
}
