// The Selected Channel's AUX SEND knob of CH1, online with the simulator, turned as a user turns it:
// by the wheel, the arrow and page keys and a drag around the knob, from its lowest position up and
// back, with the send switched on and off, and clicked. After each gesture the knob's readout is the
// display text of the level it holds ("Off" while the send is off, whatever its level), and the
// device holds that level and that on switch, read back from the simulator.
#include "support/EditorWorkspace.h"
#include "support/HostWithSimulator.h"
#include "support/RunUntil.h"

#include "KernelLayer/values/ServerValues.h"
#include "KernelLayer/values/ValueTableIds.h"
#include "Widgets/CDial.h"
#include "Widgets/CLabelDisplay.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

#include <QPointer>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace SendKnobGestures {

constexpr int kLevel = Param::kInputAUX::kAUX1Level;
constexpr int kOn = Param::kInputAUX::kAUX1On;

// The knob of AUX1 on CH1 and its readout, in the Selected Channel of the editor online.
class Knob {
public:
  Knob()
  {
    if (!m_host.connected() || !runUntil([&] { return server().isOnlineState(); }))
      return;
    m_window = server().editor_selectedChannel_helper2(0);
    if (m_window) {
      dial = m_window->findChild<CDial*>(QStringLiteral("auxDial1"));
      readout = m_window->findChild<CLabelDisplay*>(QStringLiteral("auxDisplay1"));
    }
  }
  bool ready() const { return dial && readout && dial->isVisibleTo(m_window); }
  TMemAPI& server() const { return *m_host.server(); }

  // The send's level and on switch as the device holds them.
  int deviceLevel() const { return m_host.device().value(TovraSimulator::wireAddress(Elem::kInputAUX, kLevel, 0)); }
  int deviceOn() const { return m_host.device().value(TovraSimulator::wireAddress(Elem::kInputAUX, kOn, 0)); }
  // Sets the send as the editor does, and waits until the device and the knob hold it.
  bool start(int level, int on)
  {
    server().setIndParam(Elem::kInputAUX, kOn, 0, on, TServerValues::dirtyAllFlags(), kPostToDevice);
    server().setIndParam(Elem::kInputAUX, kLevel, 0, level, TServerValues::dirtyAllFlags(), kPostToDevice);
    return runUntil([&] {
      return deviceLevel() == level && deviceOn() == on && dial->value() == level &&
             readout->text() == readoutOf(level, on);
    });
  }
  // Waits until the device holds what the knob shows.
  bool deviceFollows() const
  {
    return runUntil(
        [&] { return deviceLevel() == dial->value() && deviceOn() == server().getIndParam(Elem::kInputAUX, kOn, 0); });
  }
  // The readout of a level: its text in the fader levels' display table as a value display shows
  // it, "Off" while the send is off.
  QString readoutOf(int level, int on) const
  {
    if (!on)
      return QStringLiteral("Off");
    QString text;
    QPixmap picture;
    server().getDisplayStringForValue(0, kFaderLevelTextTableId, text, picture, level, 0);
    CLabelDisplay shown(nullptr);
    shown.setText(text);
    return shown.text();
  }

  // The gestures, as the toolkit's window gets them.
  QWindow* window() const { return dial->window()->windowHandle(); }
  QPoint centre() const { return dial->mapTo(dial->window(), dial->rect().center()); }
  void wheel(int notches) const
  {
    for (int i = 0; i < std::abs(notches); ++i) {
      const QPoint at = dial->rect().center();
      QWheelEvent e(QPointF(at), QPointF(dial->mapToGlobal(at)), QPoint(), QPoint(0, notches > 0 ? 120 : -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(dial, &e);
    }
  }
  void keys(Qt::Key key, int times) const
  {
    for (int i = 0; i < times; ++i)
      QTest::keyClick(window(), key);
  }
  void click() const { QTest::mouseClick(window(), Qt::LeftButton, {}, centre()); }
  // A drag that presses the knob on its hand at the angle `from` (degrees clockwise from straight
  // up) and goes round the centre, well outside the knob, to the angle `to`.
  void dragAround(double from, double to) const
  {
    const auto at = [&](double degrees, double radius) {
      const double a = degrees * std::numbers::pi / 180.0;
      return centre() + QPoint(int(std::lround(radius * std::sin(a))), int(std::lround(-radius * std::cos(a))));
    };
    QTest::mousePress(window(), Qt::LeftButton, {}, at(from, 8 * std::sqrt(2.0)));
    const double step = to > from ? 10.0 : -10.0;
    for (double a = from + step; step > 0 ? a <= to : a >= to; a += step)
      QTest::mouseMove(window(), at(a, 30 * std::sqrt(2.0)));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, at(to, 30 * std::sqrt(2.0)));
  }
  // A drag straight up from the middle of the knob.
  void dragUpFromTheMiddle() const
  {
    QTest::mousePress(window(), Qt::LeftButton, {}, centre());
    for (int d = 4; d <= 40; d += 4)
      QTest::mouseMove(window(), centre() - QPoint(0, d));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, centre() - QPoint(0, 40));
  }

  CDial* dial = nullptr;
  CLabelDisplay* readout = nullptr;

private:
  HostWithSimulator m_host{200};
  EditorWorkspace m_workspace{m_host.server()};
  QPointer<QWidget> m_window;
};

// A gesture and the level and on switch the knob holds after it.
struct TStep {
  const char* gesture;
  std::function<void(const Knob&)> make;
  int level;
  int on;
};

struct TGestureRow {
  const char* name;
  int startLevel;
  int startOn;
  TStep up;
  TStep back;
};

// On the fader's law 1023 steps lie between the lowest position and the highest (+10 dB); one
// wheel notch and one arrow key move a step, a page key ten, and a quarter turn of the knob's
// three quarters 341.
const TGestureRow kRows[] = {
    {"the wheel, the send on",
     0,
     1,
     {"10 notches up", [](const Knob& k) { k.wheel(10); }, 10, 1},
     {"10 notches down", [](const Knob& k) { k.wheel(-10); }, 0, 1}},
    {"the wheel, the send off",
     0,
     0,
     {"10 notches up", [](const Knob& k) { k.wheel(10); }, 10, 0},
     {"10 notches down", [](const Knob& k) { k.wheel(-10); }, 0, 0}},
    // The keys come to the knob with a notch of the wheel, which moves nothing at the lowest position.
    {"the arrow keys, the send on",
     0,
     1,
     {"a notch down, then 10 Up keys",
      [](const Knob& k) {
        k.wheel(-1);
        k.keys(Qt::Key_Up, 10);
      },
      10, 1},
     {"10 Down keys", [](const Knob& k) { k.keys(Qt::Key_Down, 10); }, 0, 1}},
    {"the arrow keys, the send off",
     0,
     0,
     {"a notch down, then 10 Right keys",
      [](const Knob& k) {
        k.wheel(-1);
        k.keys(Qt::Key_Right, 10);
      },
      10, 0},
     {"10 Left keys", [](const Knob& k) { k.keys(Qt::Key_Left, 10); }, 0, 0}},
    {"the page keys, the send on",
     0,
     1,
     {"a notch down, then 10 PageUp keys",
      [](const Knob& k) {
        k.wheel(-1);
        k.keys(Qt::Key_PageUp, 10);
      },
      100, 1},
     {"10 PageDown keys", [](const Knob& k) { k.keys(Qt::Key_PageDown, 10); }, 0, 1}},
    {"a drag around the knob, the send on",
     0,
     1,
     {"a quarter turn clockwise", [](const Knob& k) { k.dragAround(-135, -45); }, 341, 1},
     {"a quarter turn back", [](const Knob& k) { k.dragAround(-45, -135); }, 0, 1}},
    {"a drag around the knob, then keys",
     0,
     0,
     {"a quarter turn clockwise, then 5 Up keys",
      [](const Knob& k) {
        k.dragAround(-135, -45);
        k.keys(Qt::Key_Up, 5);
      },
      346, 0},
     {"a quarter turn back, the keys' five steps left", [](const Knob& k) { k.dragAround(-45, -135); }, 5, 0}},
    // Pressed in its middle, the knob has no direction to follow: a straight drag turns nothing.
    {"a straight drag from the middle, the knob at 9 o'clock",
     170,
     1,
     {"40 pixels up", [](const Knob& k) { k.dragUpFromTheMiddle(); }, 170, 1},
     {"a notch down", [](const Knob& k) { k.wheel(-1); }, 169, 1}},
    // A click without a turn switches the send; the level stays.
    {"a click, the knob at 9 o'clock",
     170,
     0,
     {"a click", [](const Knob& k) { k.click(); }, 170, 1},
     {"a click", [](const Knob& k) { k.click(); }, 170, 0}},
};

TEST(SendKnob, EachGestureFromTheLowestPositionShowsItsLevelAndSendsItToTheDevice)
{
  Knob knob;
  ASSERT_TRUE(knob.ready());
  for (const TGestureRow& row : kRows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(knob.start(row.startLevel, row.startOn));
    for (const TStep* step : {&row.up, &row.back}) {
      SCOPED_TRACE(step->gesture);
      step->make(knob);
      EXPECT_EQ(knob.dial->value(), step->level);
      EXPECT_TRUE(knob.deviceFollows());
      EXPECT_EQ(knob.deviceLevel(), step->level);
      EXPECT_EQ(knob.deviceOn(), step->on);
      EXPECT_EQ(knob.readout->text(), knob.readoutOf(step->level, step->on));
    }
  }
}

// The readouts a user reads after the first gestures from the lowest position, the send on.
TEST(SendKnob, TheReadoutsFromTheLowestPosition)
{
  Knob knob;
  ASSERT_TRUE(knob.ready());
  ASSERT_TRUE(knob.start(0, 1));
  EXPECT_EQ(knob.readout->text(), QString::fromUtf8("-\u221E"));
  knob.wheel(10);
  EXPECT_EQ(knob.readout->text(), QStringLiteral("-111.0dB"));
  knob.keys(Qt::Key_Up, 10);
  EXPECT_EQ(knob.readout->text(), QStringLiteral("-91.00dB"));
  ASSERT_TRUE(knob.start(0, 1));
  knob.dragAround(-135, -45);
  EXPECT_EQ(knob.dial->value(), 341);
  EXPECT_EQ(knob.readout->text(), knob.readoutOf(341, 1));
}

}  // namespace SendKnobGestures
