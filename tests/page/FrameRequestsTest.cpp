// A form asks the window manager for what it needs of its workspace frame, and the window manager
// alone sizes, places and deletes the frame: each request does what it says to the frame around the
// window, touches nothing outside a frame, and without a window manager touches no frame at all.
#include "KernelLayer/serverdecl/EditorFrameRequests.h"
#include "WindowManager/EditorWindowManager.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A workspace with one window of a fixed size in a frame that does not fit it.
struct FramedWindow {
  QMdiArea area;
  QWidget* window = new QWidget;
  QPointer<QMdiSubWindow> frame;
  FramedWindow()
  {
    area.resize(900, 700);
    window->setFixedSize(300, 200);
    frame = area.addSubWindow(window);
    area.show();
    frame->show();
    frame->setGeometry(700, 600, 500, 400);
  }
};

// Deferred deletes are delivered, as the event loop would once control returns to it.
void deliverDeferredDeletes()
{
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

TEST(FrameRequests, EachRequestDoesWhatItSaysToTheFrameAroundTheWindow)
{
  struct Case {
    const char* name;
    std::function<void(QMdiSubWindow&)> before;
    std::function<void(QWidget*)> request;
    std::function<void(FramedWindow&, const QRect& was)> expect;
  };
  IEditorFrameRequests& requests = NS_EditorWindows::frameRequests();
  const Case cases[] = {
      {"fit", [](QMdiSubWindow&) {}, [&](QWidget* w) { requests.fitFrame(w); },
       [](FramedWindow& f, const QRect& was) {
         EXPECT_EQ(f.frame->size(), f.frame->sizeHint());
         EXPECT_EQ(f.frame->pos(), was.topLeft()) << "a fit moves nothing";
       }},
      {"fit while restored", [](QMdiSubWindow&) {}, [&](QWidget* w) { requests.fitRestoredFrame(w); },
       [](FramedWindow& f, const QRect&) { EXPECT_EQ(f.frame->size(), f.frame->sizeHint()); }},
      {"no fit while minimised", [](QMdiSubWindow& frame) { frame.showMinimized(); },
       [&](QWidget* w) { requests.fitRestoredFrame(w); },
       [](FramedWindow& f, const QRect& was) {
         EXPECT_TRUE(f.frame->isMinimized());
         EXPECT_EQ(f.frame->size(), was.size()) << "a minimised frame keeps its size";
       }},
      {"fit inside the workspace", [](QMdiSubWindow&) {}, [&](QWidget* w) { requests.fitFrameInside(w); },
       [](FramedWindow& f, const QRect&) {
         EXPECT_EQ(f.frame->size(), f.frame->sizeHint());
         EXPECT_TRUE(QRect(QPoint(0, 0), f.area.viewport()->size()).contains(f.frame->geometry()))
             << "the grown frame moves back inside";
       }},
      {"discard", [](QMdiSubWindow&) {}, [&](QWidget* w) { requests.discardFrame(w); },
       [](FramedWindow& f, const QRect&) {
         EXPECT_FALSE(f.frame.isNull()) << "deleted once control returns to the event loop";
         deliverDeferredDeletes();
         EXPECT_TRUE(f.frame.isNull()) << "the frame goes, and the window with it";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FramedWindow f;
    c.before(*f.frame);
    const QRect was = f.frame->geometry();
    c.request(f.window);
    c.expect(f, was);
  }
}

TEST(FrameRequests, OutsideAFrameOrWithoutAWindowManagerNoFrameIsTouched)
{
  // A window of its own has no frame to size or delete.
  QWidget alone;
  alone.setFixedSize(300, 200);
  IEditorFrameRequests& requests = NS_EditorWindows::frameRequests();
  requests.fitFrame(&alone);
  requests.fitFrameInside(&alone);
  requests.keepWidthWhenMaximised(&alone);
  requests.discardFrame(&alone);
  deliverDeferredDeletes();
  EXPECT_EQ(alone.size(), QSize(300, 200));

  FramedWindow f;
  const QRect was = f.frame->geometry();
  NS_EditorWindows::installFrameRequests(nullptr);
  IEditorFrameRequests& none = NS_EditorWindows::frameRequests();
  none.fitFrame(f.window);
  none.fitFrameInside(f.window);
  none.discardFrame(f.window);
  deliverDeferredDeletes();
  NS_WindowManager::install();
  ASSERT_FALSE(f.frame.isNull());
  EXPECT_EQ(f.frame->geometry(), was);
}
