/*
 * Places a toolkit main window inside a native window it did not create. mySetParent decides
 * between three states: attached to a native window through a frame, child of a toolkit window, or
 * detached. attach builds the frame and dropFrame undoes it, and both keep m_frame, m_foreign and
 * m_embedded in step. The title methods copy the caption between the widget and the native window,
 * so the widget's own title serves as the last known value.
 */
#include "PlixPluginWrapper/CForeignWindowWrapper.h"

#include "KernelLayer/support/ModelName.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

namespace {

constexpr const char* kFrameName = "DummyFrameWindow";

bool embedsForeignWindows()
{
  return QGuiApplication::platformName() == QLatin1String("xcb");
}

}  // namespace

CForeignWindowWrapper::TFrameWindow::TFrameWindow() : QMainWindow(nullptr, Qt::Window)
{
  setObjectName(QLatin1String(kFrameName));
}

CForeignWindowWrapper::TFrameWindow::~TFrameWindow()
{
  // Runs before the base destructor deletes the child widgets, so a wrapper deleted as the frame's
  // child does not start deleting the frame again.
  m_dying = true;
}

CForeignWindowWrapper::CForeignWindowWrapper(WindowRef nativeWindow, int width, int height)
    : QMainWindow(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
  setAttribute(Qt::WA_DeleteOnClose);
  // A null window equals the initial m_nativeWindow, so nothing is attached then and only the
  // geometry is set.
  mySetParent(nativeWindow, width, height);
}

CForeignWindowWrapper::~CForeignWindowWrapper()
{
  // If the wrapper goes first, dropFrame takes it out of the frame before deleting that. If the
  // frame is going already, only the foreign window object is left to delete.
  if (m_frame && !m_frame->dying())
    dropFrame();
  else
    delete m_foreign;
  m_foreign = nullptr;
}

void CForeignWindowWrapper::dropFrame()
{
  TFrameWindow* frame = m_frame.data();
  m_frame = nullptr;
  // A widget deletes its children, so without this step deleting the frame would delete the
  // wrapper too.
  if (frame && parentWidget() == frame) {
    setParent(nullptr);
    move(0, 0);
  }
  // The frame goes before m_foreign, because its window handle may be a child of that object and
  // would otherwise be deleted underneath it.
  delete frame;
  delete m_foreign;
  m_foreign = nullptr;
  m_embedded = false;
}

QRect CForeignWindowWrapper::frameGeometry(int width, int height) const
{
  if (m_embedded)
    return QRect(0, 0, width, height);  // the host window's content area is the parent's origin
  Rect bounds{};
  // A top-level frame needs the position of the content area, not the parent's origin; if the
  // bounds can't be read it falls back to 0, 0.
  if (GetWindowBounds(m_nativeWindow, kWindowContentRgn, &bounds) == noErr)
    return QRect(bounds.left, bounds.top, width, height);
  return QRect(0, 0, width, height);
}

void CForeignWindowWrapper::attach(WindowRef nativeWindow, int width, int height)
{
  dropFrame();
  auto* frame = new TFrameWindow;
  m_frame = frame;
  // Only the X11 platform embeds in a foreign window; the others (offscreen among them) would refuse
  // with a warning, and the frame stays a top-level window there.
  m_foreign = embedsForeignWindows() ? QWindow::fromWinId(WId(nativeWindow)) : nullptr;
  if (m_foreign) {
    frame->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Asking for the id forces the native window into being; until then windowHandle() can be
    // null.
    frame->winId();
    frame->windowHandle()->setParent(m_foreign);
    // Must be set before frameGeometry is called below, which chooses the coordinate origin by it.
    m_embedded = true;
  }
  frame->setGeometry(frameGeometry(width, height));
  setParent(frame);
  move(0, 0);
  frame->show();
  // setParent hides a widget, so the wrapper has to be shown again after the move into the frame.
  show();
  raise();
}

void CForeignWindowWrapper::mySetParent(WindowRef nativeWindow, int width, int height)
{
  // The same native window again skips the attachment and only applies the size, so the frame is
  // not rebuilt.
  if (nativeWindow != m_nativeWindow) {
    QWidget* toolkitWindow = nativeWindow ? QWidget::find(WId(nativeWindow)) : nullptr;
    if (toolkitWindow && toolkitWindow != this) {
      // The host's window is one of the toolkit's own.
      dropFrame();
      m_nativeWindow = 0;
      setParent(toolkitWindow);
      move(0, 0);
    } else {
      m_nativeWindow = nativeWindow;
      if (nativeWindow == 0)
        dropFrame();
      else
        attach(nativeWindow, width < 0 ? this->width() : width, height < 0 ? this->height() : height);
    }
  }
  // After the reparenting, a negative size takes whatever the wrapper has now: width -1 with a
  // current width of 800 gives 800.
  if (width < 0)
    width = this->width();
  if (height < 0)
    height = this->height();
  setGeometry(0, 0, width, height);
}

void CForeignWindowWrapper::resize(int width, int height)
{
  // The frame follows the native window while the wrapper takes the requested size, so the two may
  // differ: bounds from 100 to 900 make the frame 800 wide even when 600 is asked for.
  if (m_frame && m_nativeWindow) {
    Rect bounds{};
    if (GetWindowBounds(m_nativeWindow, kWindowContentRgn, &bounds) == noErr) {
      const int contentWidth = bounds.right - bounds.left;
      const int contentHeight = bounds.bottom - bounds.top;
      m_frame->setGeometry(m_embedded ? QRect(0, 0, contentWidth, contentHeight)
                                      : QRect(bounds.left, bounds.top, contentWidth, contentHeight));
    }
  }
  QMainWindow::resize(width, height);
}

void CForeignWindowWrapper::keyPressEvent(QKeyEvent* event)
{
  // Keys no editor window takes go on to the host.
  event->ignore();
}

void CForeignWindowWrapper::closeEvent(QCloseEvent* event)
{
  // Emitted before the base class handles the event, so listeners still find the wrapper whole;
  // once the close is accepted it is deleted.
  emit aboutToClose();
  QMainWindow::closeEvent(event);
}

void CForeignWindowWrapper::setForeignWindowTitle(const QString& title)
{
  setWindowTitle(title);
  updateForeignWindowTitle();
}

void CForeignWindowWrapper::updateForeignWindowTitle()
{
  if (!m_nativeWindow)
    return;
  const QString caption = windowTitle();
  CFStringRef text = CFStringCreateWithCharacters(
      kCFAllocatorDefault, reinterpret_cast<const UniChar*>(caption.utf16()), CFIndex(caption.size()));
  if (!text)
    return;
  SetWindowTitleWithCFString(m_nativeWindow, text);
  CFRelease(text);
}

void CForeignWindowWrapper::reloadForeignWindowTitle()
{
  if (!m_nativeWindow)
    return;
  CFStringRef text = nullptr;
  // The copied string belongs to the caller and is released below. A failed read empties the
  // widget's title instead of leaving a stale one.
  if (CopyWindowTitleAsCFString(m_nativeWindow, &text) == noErr && text) {
    setWindowTitle(QString::fromUtf16(text->text.data(), qsizetype(text->text.size())));
    CFRelease(text);
  } else {
    setWindowTitle(QString());
  }
}

QString CForeignWindowWrapper::getForeignWindowTitle()
{
  // Reads the native title afresh while attached; without a native window the title last set on
  // the widget is used.
  reloadForeignWindowTitle();
  const QString caption = windowTitle();
  if (caption.isEmpty())
    return QStringLiteral("?") + QLatin1String(kModelName);
  return caption;
}
