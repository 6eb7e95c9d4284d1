// The toolkit main window that the editor page puts into the host's native window: frameless,
// deleted when closed, carrying the editor workspace, the menu bar and every editor window. It
// also reads and writes the native window's title.
//
// Attached to a native window, the wrapper lives in a frame window made around that window: on a
// display the frame is a real child window of the host's window, covering its content area; where
// the toolkit cannot reach the host's window (an offscreen toolkit) the frame is a top-level window
// at the content area's place. Inside a toolkit window of the host the wrapper is simply a child of
// that window and keeps neither a native window nor a frame.
#pragma once

#include "WindowManager/HostWindowTitle.h"
#include "platform/carbon/NativeWindow.h"

#include <QMainWindow>
#include <QPointer>

class QWindow;

class CForeignWindowWrapper : public QMainWindow, public IHostWindowTitle {
  Q_OBJECT

public:
  // The frame window; it knows when it is being destroyed, so that the wrapper inside never
  // deletes it a second time.
  class TFrameWindow : public QMainWindow {
  public:
    TFrameWindow();
    ~TFrameWindow() override;
    bool dying() const { return m_dying; }

  private:
    bool m_dying = false;
  };

  CForeignWindowWrapper(WindowRef nativeWindow, int width, int height);
  // Deleted while attached, the wrapper also deletes its frame window.
  ~CForeignWindowWrapper() override;

  // Attaches to a native window, moves into a toolkit window, or detaches (nativeWindow 0); a
  // width or height below 0 keeps the current one.
  void mySetParent(WindowRef nativeWindow, int width, int height);

  // Brings the frame to the native window's content bounds, then resizes the wrapper.
  void resize(int width, int height);
  void resize(const QSize& size) { resize(size.width(), size.height()); }

  void setForeignWindowTitle(const QString& title);
  // The native window's title; an empty one gives "?Tovra4000".
  QString getForeignWindowTitle();

  // IHostWindowTitle: the native window's title, while attached to one.
  bool hostWindowAttached() const override { return m_nativeWindow != 0; }
  QString hostWindowTitle() override { return getForeignWindowTitle(); }
  void setHostWindowTitle(const QString& title) override { setForeignWindowTitle(title); }

  WindowRef nativeWindow() const { return m_nativeWindow; }
  QMainWindow* frameWindow() const { return m_frame.data(); }
  // Whether the frame is a child window of the host's window (rather than a top-level window).
  bool embedded() const { return m_embedded; }

signals:
  void aboutToClose();
  void createdEditor(QObject* editor);

public slots:
  void updateForeignWindowTitle();
  void reloadForeignWindowTitle();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void attach(WindowRef nativeWindow, int width, int height);
  // Takes the wrapper out of its frame and deletes the frame (and the host window's toolkit stand-in).
  void dropFrame();
  // The frame's geometry for the native window's content area of the given size.
  QRect frameGeometry(int width, int height) const;

  WindowRef m_nativeWindow = 0;
  QPointer<TFrameWindow> m_frame;
  QWindow* m_foreign = nullptr;  // the host's window as seen by the toolkit; owned, never destroys it
  bool m_embedded = false;
};
