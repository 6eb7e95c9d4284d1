#include "KernelLayer/dialogs/EmbeddedPageDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace NS_Utilities {
namespace {

// Follows a detached window (or a dialog kept centred over its parent, without a host's window)
// each time it is shown: a window that the toolkit made anew since (a dialog's window is given up
// when it closes) takes the host's window as transient parent again,
// and a dialog is placed as the toolkit places a dialog over its parent: centred over the parent's
// window and kept inside the screen's available area, at the size it has when it appears (a dialog
// may still size itself while it is being shown). A dialog that its own code moves before it is
// first shown keeps that place.
class TDetachedWindow final : public QObject {
public:
  TDetachedWindow(QWidget* window, QWidget* parent, QWindow* host)
      : QObject(window), m_parent(parent), m_host(host), m_dialog(qobject_cast<QDialog*>(window) != nullptr)
  {
  }

  bool eventFilter(QObject* watched, QEvent* event) override
  {
    auto* window = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Show:
      if (event->spontaneous())
        break;
      if (QWindow* handle = window->windowHandle(); handle && m_host && handle->transientParent() != m_host)
        handle->setTransientParent(m_host);
      if (!m_dialog)
        break;
      if (!m_shownBefore && window->testAttribute(Qt::WA_Moved))
        m_ownPlace = true;
      m_shownBefore = true;
      m_showing = true;
      place(window);
      break;
    case QEvent::Resize:
      if (m_showing)
        place(window);
      break;
    case QEvent::ShowToParent:
      m_showing = false;
      break;
    default:
      break;
    }
    return false;
  }

private:
  void place(QWidget* dialog)
  {
    QWidget* over = m_parent ? m_parent->window() : nullptr;
    if (m_ownPlace || !over)
      return;
    const QPoint centre = over->mapToGlobal(over->rect().center());
    QPoint place(centre.x() - dialog->width() / 2, centre.y() - dialog->height() / 2);
    if (QScreen* screen = over->screen()) {
      const QRect area = screen->availableGeometry();
      place.setX(std::max(area.left(), std::min(place.x(), area.right() + 1 - dialog->width())));
      place.setY(std::max(area.top(), std::min(place.y(), area.bottom() + 1 - dialog->height())));
    }
    dialog->move(place);
  }

  QPointer<QWidget> m_parent;
  QPointer<QWindow> m_host;
  bool m_dialog;
  bool m_shownBefore = false;
  bool m_showing = false;
  bool m_ownPlace = false;
};

}  // namespace

QWindow* embeddingHostWindow(const QWidget* widget)
{
  // The window the toolkit would take: that of the nearest native ancestor (the widget included).
  const QWidget* native = widget;
  while (native && !native->internalWinId())
    native = native->parentWidget();
  QWindow* window = native ? native->windowHandle() : nullptr;
  if (!window || window->isTopLevel())
    return nullptr;
  while (QWindow* parent = window->parent())
    window = parent;
  return window;
}

bool focusEmbeddedPage(const QWidget* widget)
{
  if (!widget || !embeddingHostWindow(widget))
    return false;
  const QWidget* native = widget;
  while (native && !native->internalWinId())
    native = native->parentWidget();
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!native || !connection)
    return false;
  xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, xcb_window_t(native->internalWinId()), XCB_CURRENT_TIME);
  xcb_flush(connection);
  return true;
}

namespace {

xcb_connection_t* displayConnection()
{
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// Whether a window manager runs on the display: it names its check window on the root.
bool windowManagerRuns(xcb_connection_t* connection)
{
  static const char kName[] = "_NET_SUPPORTING_WM_CHECK";
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName), nullptr);
  if (!atom)
    return false;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_get_property_reply_t* property = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
  const bool runs = atom->atom != XCB_ATOM_NONE && property && xcb_get_property_value_length(property) >= 4;
  free(property);
  free(atom);
  return runs;
}

}  // namespace

void keepKeysWhileOpen(QWidget* box)
{
  xcb_connection_t* connection = displayConnection();
  if (!box || !connection || windowManagerRuns(connection))
    return;
  auto* watch = new QTimer(box);
  watch->setInterval(50);
  QObject::connect(watch, &QTimer::timeout, box, [box, connection] {
    if (!box->isVisible() || QApplication::activeModalWidget() != box || !box->windowHandle())
      return;
    const auto window = xcb_window_t(box->winId());
    xcb_get_input_focus_reply_t* focus =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool holds = focus && focus->focus == window;
    free(focus);
    if (holds)
      return;
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    xcb_flush(connection);
  });
  watch->start();
}

void detachFromEmbeddedFrame(QWidget* window)
{
  QWidget* parent = window ? window->parentWidget() : nullptr;
  if (!parent || !window->isWindow() || window->testAttribute(Qt::WA_WState_Created))
    return;
  QWindow* host = embeddingHostWindow(parent);
  if (!host)
    return;
  window->setParent(nullptr, window->windowFlags());
  window->winId();
  window->windowHandle()->setTransientParent(host);
  QObject::connect(parent, &QObject::destroyed, window, [window] { delete window; });
  window->installEventFilter(new TDetachedWindow(window, parent, host));
}

void centreOverParent(QWidget* dialog)
{
  QWidget* parent = dialog ? dialog->parentWidget() : nullptr;
  if (!parent || !dialog->isWindow() || dialog->isVisible())
    return;
  for (QObject* child : dialog->children())
    if (dynamic_cast<TDetachedWindow*>(child))
      return;
  dialog->installEventFilter(new TDetachedWindow(dialog, parent, nullptr));
}

}  // namespace NS_Utilities
