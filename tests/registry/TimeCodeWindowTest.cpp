// The "Timecode Counter" window: its form, its opener (the counter handed to the server, the pace
// restarted), one window raised by a second open, and the counter fed while it is shown.
#include "RegistryFixtures.h"

#include "Widgets/CTimeDisplay.h"
#include "forms/TimeDisplay.h"

#include <QGridLayout>

#include <gtest/gtest.h>

namespace {

TEST(TimeCodeWindow, FormCaptionFontColoursAndFixedSize)
{
  TimeDisplay window;
  EXPECT_EQ(window.objectName(), "TimeDisplay");
  EXPECT_EQ(window.windowTitle(), "Timecode Counter");
  ASSERT_NE(window.cTimeDisplay1, nullptr);
  EXPECT_EQ(window.cTimeDisplay1->objectName(), "cTimeDisplay1");
  EXPECT_EQ(window.cTimeDisplay1->parentWidget(), &window);
  EXPECT_EQ(window.TimeDisplayLayout->objectName(), "TimeDisplayLayout");
  EXPECT_EQ(window.TimeDisplayLayout->spacing(), 0);
  EXPECT_EQ(window.TimeDisplayLayout->contentsMargins(), QMargins(0, 0, 0, 0));
  EXPECT_EQ(window.TimeDisplayLayout->sizeConstraint(), QLayout::SetFixedSize);
  EXPECT_EQ(window.TimeDisplayLayout->itemAtPosition(0, 0)->widget(), window.cTimeDisplay1);
  const CTimeDisplay& counter = *window.cTimeDisplay1;
  EXPECT_EQ(counter.font().pointSize(), 60);
  EXPECT_EQ(counter.palette().color(counter.foregroundRole()), QColor(0, 255, 0));
  EXPECT_EQ(counter.palette().color(counter.backgroundRole()), QColor(0, 0, 0));
  // The window cannot be resized: it keeps the counter's size.
  EXPECT_EQ(window.minimumSize(), counter.sizeHint());
  EXPECT_EQ(window.maximumSize(), counter.sizeHint());
  EXPECT_EQ(TimeDisplay(nullptr, "named").objectName(), "named");
}

TEST(TimeCodeWindow, OpenerHandsTheCounterToTheServerAndRaisesOneWindow)
{
  RegistryFixture f;
  EXPECT_FALSE(f.s().timecodeEditorTime().isValid());
  f.s().editor_timecode();
  auto* window = findEditor<TimeDisplay>(f.s().editors());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->objectName(), "Tovra4000;27");
  EXPECT_TRUE(f.s().timecodeEditorTime().isValid());
  QMdiSubWindow* frame = f.frameOf(window);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(frame->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(window->cTimeDisplay1->isVisible());
  EXPECT_EQ(window->cTimeDisplay1->server(), f.server.get());
  // The counter asked the device for the time code when it was shown.
  const QByteArray on = bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x22, 0x00, 0xF7});
  EXPECT_TRUE(f.transport->messages().contains(on));

  // A second open raises the window; there is only one.
  f.s().editor_timecode();
  EXPECT_EQ(findEditor<TimeDisplay>(f.s().editors()), window);
  int count = 0;
  for (const QPointer<QWidget>& w : f.s().editors())
    count += qobject_cast<TimeDisplay*>(w.data()) ? 1 : 0;
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(f.isActive(window));
}

TEST(TimeCodeWindow, ServerDeliveriesPaintTheCounter)
{
  RegistryFixture f;
  f.s().setOnline(true);
  f.s().editor_timecode();
  auto* window = findEditor<TimeDisplay>(f.s().editors());
  ASSERT_NE(window, nullptr);
  CTimeDisplay* counter = window->cTimeDisplay1;
  const QByteArray reply = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x22, 0x00, 0x01, 0x02, 0x03, 0x04, 0xF7});
  // The counter paints once the window has been open longer than its paint interval; until then
  // the change waits.
  counter->setUpdateFrequency(400);
  std::thread input([&] { f.server->read(int(reply.size()), reply.constData()); });
  input.join();
  EXPECT_TRUE(pumpUntil([&] {
    // Any delivery of the server refreshes the counter.
    f.s().postObserverEvent(counter);
    return counter->text() == "01:02:03.04";
  }));
  EXPECT_EQ(counter->pendingChanges(), 0);
}

}  // namespace
