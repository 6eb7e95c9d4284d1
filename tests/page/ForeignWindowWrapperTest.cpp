// The host window wrapper: attaching, detaching, the frame window, sizes, titles and keys.
#include "PageFixtures.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

// Runs a wrapper widget through its whole life on a host's native window: attached inside a frame
// of its own, resized, detached, attached elsewhere and closed. Tests build the wrapper from a
// window id and a size, then check it together with the QMainWindow around it. QPointers show
// afterwards which of the two has been deleted, since the wrapper's end also ends its frame. An id
// that belongs to a toolkit widget takes another path: the wrapper becomes that widget's child and
// has no frame. Titles and keys are checked in both directions between wrapper and host.
TEST(ForeignWindowWrapper, AttachedItLivesInAFrameOverTheHostsContentArea)
{
  NativeHostWindow window(QString(), 800, 600);
  auto* wrapper = new CForeignWindowWrapper(window.id, 800, 600);
  QPointer<QMainWindow> frame = wrapper->frameWindow();
  ASSERT_FALSE(frame.isNull());
  EXPECT_EQ(wrapper->parentWidget(), frame.data());
  EXPECT_EQ(wrapper->geometry(), QRect(0, 0, 800, 600));
  EXPECT_TRUE(wrapper->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(wrapper->testAttribute(Qt::WA_DeleteOnClose));
  // Offscreen the toolkit cannot reach the host's window: the frame is a top-level window at the
  // content area's place.
  EXPECT_FALSE(wrapper->embedded());
  // The frame is placed in screen coordinates, the wrapper relative to the frame, so one sits at
  // (20, 30) and the other at (0, 0).
  EXPECT_EQ(frame->geometry(), QRect(20, 30, 800, 600));

  // The same native window again only resizes.
  wrapper->mySetParent(window.id, 700, 500);
  EXPECT_EQ(wrapper->frameWindow(), frame.data());
  EXPECT_EQ(wrapper->size(), QSize(700, 500));

  // The host's window grows: resizing brings the frame to its content bounds.
  SizeWindow(window.id, 1000, 700, true);
  // The wrapper is still 700 by 500 here, so this is a real change; a resize to the present size
  // would send no resize event.
  wrapper->resize(1000, 700);
  EXPECT_EQ(frame->geometry(), QRect(20, 30, 1000, 700));
  EXPECT_EQ(wrapper->size(), QSize(1000, 700));

  // Deleted while attached, the wrapper takes its frame with it.
  delete wrapper;
  EXPECT_TRUE(frame.isNull());
}

TEST(ForeignWindowWrapper, DetachingKeepsTheSizeAndDropsTheFrame)
{
  NativeHostWindow window;
  QPointer<CForeignWindowWrapper> wrapper = new CForeignWindowWrapper(window.id, 640, 480);
  QPointer<QMainWindow> frame = wrapper->frameWindow();
  // Window 0 detaches, and -1 for a width or height keeps the present one, so 640 by 480 survives.
  wrapper->mySetParent(0, -1, -1);
  EXPECT_TRUE(frame.isNull());
  EXPECT_EQ(wrapper->frameWindow(), nullptr);
  EXPECT_EQ(wrapper->parentWidget(), nullptr);
  EXPECT_EQ(wrapper->nativeWindow(), 0u);
  EXPECT_EQ(wrapper->size(), QSize(640, 480));

  // Detached already: only resizes.
  wrapper->mySetParent(0, 300, -1);
  // Each dimension is judged by itself: 300 replaces the width, -1 leaves the height at 480.
  EXPECT_EQ(wrapper->size(), QSize(300, 480));

  // Attaching to another native window makes a new frame.
  NativeHostWindow other;
  wrapper->mySetParent(other.id, -1, -1);
  EXPECT_NE(wrapper->frameWindow(), nullptr);
  EXPECT_EQ(wrapper->nativeWindow(), other.id);

  // Closing deletes it.
  QPointer<QMainWindow> otherFrame = wrapper->frameWindow();
  wrapper->close();
  // close() on a WA_DeleteOnClose widget only schedules the delete, and no event loop runs here,
  // so the test deletes the wrapper itself. Had it gone already, data() would be null and the
  // delete harmless.
  delete wrapper.data();
  EXPECT_TRUE(wrapper.isNull());
  EXPECT_TRUE(otherFrame.isNull());
}

TEST(ForeignWindowWrapper, InsideAToolkitWindowItKeepsNoNativeWindowNorFrame)
{
  QWidget hostWidget;
  hostWidget.resize(500, 400);
  // No delete follows: the wrapper is a child of hostWidget, which destroys it at the end of the
  // scope.
  auto* wrapper = new CForeignWindowWrapper(WindowRef(hostWidget.winId()), 500, 400);
  EXPECT_EQ(wrapper->parentWidget(), &hostWidget);
  EXPECT_EQ(wrapper->nativeWindow(), 0u);
  EXPECT_EQ(wrapper->frameWindow(), nullptr);
  EXPECT_EQ(wrapper->geometry(), QRect(0, 0, 500, 400));
  EXPECT_EQ(wrapper->getForeignWindowTitle(), QStringLiteral("?Tovra4000")) << "no native title to read";
}

struct TitleCase {
  const char* hostTitle;
  const char* expected;
};

class WrapperTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(WrapperTitle, ReadFromTheHostWindow)
{
  NativeHostWindow window(QString::fromUtf8(GetParam().hostTitle));
  auto* wrapper = new CForeignWindowWrapper(window.id, 400, 300);
  EXPECT_EQ(wrapper->getForeignWindowTitle(), QString::fromUtf8(GetParam().expected));
  delete wrapper;
}

// The literals are split after \x9C because a hex escape takes in every hex digit that follows,
// and the b of "bung" is one.
INSTANTIATE_TEST_SUITE_P(Titles, WrapperTitle,
                         ::testing::Values(TitleCase{"Session A", "Session A"}, TitleCase{"", "?Tovra4000"},
                                           TitleCase{"Sitzung \xC3\x9C"
                                                     "bung",
                                                     "Sitzung \xC3\x9C"
                                                     "bung"}));

TEST(ForeignWindowWrapper, TitleWrittenToCaptionAndHostWindow)
{
  NativeHostWindow window(QStringLiteral("Old"));
  auto* wrapper = new CForeignWindowWrapper(window.id, 400, 300);
  wrapper->setForeignWindowTitle(QStringLiteral("X"));
  EXPECT_EQ(wrapper->windowTitle(), QStringLiteral("X"));
  EXPECT_EQ(window.title(), QStringLiteral("X"));
  // The host renames its window: the wrapper reads the new title.
  window.setTitle(QStringLiteral("Renamed"));
  EXPECT_EQ(wrapper->getForeignWindowTitle(), QStringLiteral("Renamed"));
  // Reading the title also refreshes the caption, so the caption is checked after the read.
  EXPECT_EQ(wrapper->windowTitle(), QStringLiteral("Renamed"));
  // Gone host window: the copy fails and the caption becomes empty.
  const WindowRef id = window.id;
  DisposeWindow(id);
  // With the window disposed of, the fixture must not keep an id that no longer names one.
  window.id = 0;
  EXPECT_EQ(wrapper->getForeignWindowTitle(), QStringLiteral("?Tovra4000"));
  delete wrapper;
}

TEST(ForeignWindowWrapper, AKeyNoEditorWindowTakesGoesBackToTheHost)
{
  NativeHostWindow window;
  auto* wrapper = new CForeignWindowWrapper(window.id, 400, 300);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(wrapper, &press);
  // A key event starts out accepted, so false means it was ignored on its way.
  EXPECT_FALSE(press.isAccepted());

  auto* edit = new QLineEdit(wrapper);
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  // The editor accepts the key, which stops it from travelling on to the wrapper, its parent.
  QApplication::sendEvent(edit, &typed);
  EXPECT_TRUE(typed.isAccepted());
  EXPECT_EQ(edit->text(), QStringLiteral("a"));
  delete wrapper;
}

TEST(ForeignWindowWrapper, CloseAnnouncesItself)
{
  NativeHostWindow window;
  QPointer<CForeignWindowWrapper> wrapper = new CForeignWindowWrapper(window.id, 400, 300);
  int announced = 0;
  QObject::connect(wrapper.data(), &CForeignWindowWrapper::aboutToClose, [&] { ++announced; });
  EXPECT_TRUE(wrapper->close());
  EXPECT_EQ(announced, 1);
  // The delete is deferred, so events must be pumped before the pointer turns null.
  ASSERT_TRUE(pumpUntil([&] { return wrapper.isNull(); })) << "deleted by its own close";
}
