// A user's tour of the editor in the stand-in host, online with the device simulator: every
// window opened, every effect type the device runs loaded with its editor, a knob turned in each window, the
// session saved, a new session made and the saved one opened again, everything closed and the page
// closed. Nothing may be printed meanwhile: no assertion report, no warning, no trace line.
#include "online/OnlineFixtures.h"

#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CDial.h"
#include "frame/FakeDialogs.h"
#include "memAPI2/effects/FxTypeNumbers.h"
#include "memAPI2/effects/fx_types.h"
#include "support/ActivePage.h"
#include "support/HostWithSimulator.h"
#include "support/PrintedLines.h"

#include <QAction>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// kEffect / kEffectType, the add-on switch kAddOnEnable (one value per effect type) and the
// utility switch kEffectUtility at the device.
const TovraSimulator::Address kDeviceEffectType{1, 87, 49, 0};
const TovraSimulator::Address kDeviceUtility{1, 87, 53, 0};
TovraSimulator::Address deviceAddOn(int type)
{
  TovraSimulator::Address a = TovraSimulator::kAddOnInstalled;
  a.channel = quint8(type);
  return a;
}

class UserTour {
public:
  UserTour(HostWithSimulator& host) : m_host(host), m_server(*host.server()) {}

  QWidget* workspace() const { return m_server.mainWidget(); }

  // The page's menu command of that text (the host window's menu bar holds the editor's menus).
  QAction* command(const QString& text) const
  {
    QWidget* top = workspace() ? workspace()->window() : nullptr;
    if (!top)
      return nullptr;
    for (QAction* action : top->findChildren<QAction*>())
      if (action->text() == text)
        return action;
    return nullptr;
  }
  // Chooses the command of the menu bar. The menu itself is not popped up: the offscreen platform
  // of the tests can neither grab the keyboard for it nor raise it, and says so.
  bool choose(const QString& text)
  {
    QAction* action = command(text);
    if (!action)
      return false;
    action->trigger();
    settle();
    return true;
  }

  // Lets the editor take what is on its way: posted calls, the device's answers, timers, and the
  // deletions the host's pump carries out at its loop level.
  void settle()
  {
    runUntil([] { return false; }, 0.05);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  bool settleUntil(const std::function<bool()>& done)
  {
    return runUntil([&] {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      return done();
    });
  }

  // The open editor window of that identifier, main or extra.
  QWidget* window(int identifier) const
  {
    const QString name = QStringLiteral("Tovra4000;%1").arg(identifier);
    for (const auto* list : {&m_server.editors(), &m_server.editors2()})
      for (const QPointer<QWidget>& w : *list)
        if (w && w->objectName() == name && w->isVisible())
          return w;
    return nullptr;
  }

  // Turns the first knob the window shows by one step from the keyboard, as a user would; true
  // when it turned (a window without a knob has nothing to turn).
  ::testing::AssertionResult turnAKnob(QWidget* w, const char* what)
  {
    for (CDial* dial : w->findChildren<CDial*>()) {
      if (!dial->isVisibleTo(w) || !dial->isEnabled() || !dial->connected() || dial->minimum() == dial->maximum())
        continue;
      const int before = dial->value();
      dial->setFocus();
      QTest::keyClick(dial, before < dial->maximum() ? Qt::Key_Up : Qt::Key_Down);
      settle();
      if (dial->value() == before)
        return ::testing::AssertionFailure()
               << what << ": the knob " << dial->objectName().toStdString() << " did not turn";
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionSuccess();
  }

  ::testing::AssertionResult openAndEdit(int identifier, const std::function<void()>& open, const char* what)
  {
    open();
    if (!runUntil([&] { return window(identifier) != nullptr; }, 20.0))
      return ::testing::AssertionFailure() << what << " did not open";
    settle();
    return turnAKnob(window(identifier), what);
  }

  // The device loads the effect type into unit 0 with its add-on and utility on. A type that
  // cannot run there it refuses (*refused), and the editor keeps the type the unit holds.
  bool loadEffectType(int type, bool* refused = nullptr)
  {
    m_host.simulator().changeValue(deviceAddOn(type), 1);
    m_host.simulator().changeValue(kDeviceUtility, 1);
    const bool taken = !m_host.simulator().changeValue(kDeviceEffectType, type).isEmpty();
    if (refused)
      *refused = !taken;
    if (!taken)
      return m_server.getIndParam(87, 49, 0) != type;
    return runUntil([&] { return m_server.getIndParam(87, 49, 0) == type; }, 20.0);
  }

  // The names of the editor windows that exist, shown or hidden.
  QStringList openWindows() const
  {
    QStringList open;
    for (const auto* list : {&m_server.editors(), &m_server.editors2()})
      for (const QPointer<QWidget>& w : *list)
        if (w)
          open << w->objectName();
    return open;
  }

private:
  HostWithSimulator& m_host;
  TMemAPIBasic& m_server;
};

// The add-on effect types and their windows, with the opener of each.
struct AddOnWindow {
  int type;
  int identifier;
  void (TMemAPIBasic::*open)();
};
const AddOnWindow kAddOnWindows[] = {
    {52, TMemAPIBasic::kEditorReverbHall, &TMemAPIBasic::editor_reverb_hall},
    {53, TMemAPIBasic::kEditorReverbRoom, &TMemAPIBasic::editor_reverb_room},
    {54, TMemAPIBasic::kEditorReverbPlate, &TMemAPIBasic::editor_reverb_plate},
    {80, TMemAPIBasic::kEditorSSComp, &TMemAPIBasic::editor_sscomp},
    {81, TMemAPIBasic::kEditorSSComps, &TMemAPIBasic::editor_sscomps},
    {82, TMemAPIBasic::kEditorTolk60, &TMemAPIBasic::editor_tolk60},
    {83, TMemAPIBasic::kEditorTolk60s, &TMemAPIBasic::editor_tolk60s},
    {84, TMemAPIBasic::kEditorVeq, &TMemAPIBasic::editor_veq},
    {85, TMemAPIBasic::kEditorReelvane, &TMemAPIBasic::editor_reel_vane},
};

TEST(UserTour, EveryWindowAndEffectTypeOnlineWithoutASingleReport)
{
  PrintedLines printed;
  FakeDialogs dialogs;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  {
    HostWithSimulator host(50);
    ASSERT_TRUE(host.connected());
    TMemAPIBasic& server = *host.server();
    ActivePage page(host);
    ASSERT_TRUE(page.activated());
    ASSERT_TRUE(runUntil([&] { return server.isOnlineState(); }));
    ASSERT_TRUE(runUntil([&] { return host.device().requestsAnswered() >= 5; }));
    UserTour tour(host);
    ASSERT_NE(tour.workspace(), nullptr);

    // The windows of the Windows menu.
    EXPECT_TRUE(tour.openAndEdit(
        TMemAPIBasic::kEditorGeneric, [&] { tour.choose(QStringLiteral("Effect Editor")); }, "the effect editor"));
    EXPECT_TRUE(tour.openAndEdit(
        TMemAPIBasic::kEditorEffectLibrary, [&] { tour.choose(QStringLiteral("Library")); }, "the library window"));
    // The console windows.
    EXPECT_TRUE(tour.openAndEdit(
        TMemAPIBasic::kEditorSelectedChannel, [&] { server.editor_selectedChannel(-1); }, "the selected channel"));
    EXPECT_TRUE(tour.openAndEdit(
        TMemAPIBasic::kEditorMixer, [&] { server.editor_mixer(); }, "the mixer"));
    EXPECT_TRUE(tour.openAndEdit(
        TMemAPIBasic::kEditorStereo, [&] { server.editor_stereo(); }, "the stereo tool"));
    EXPECT_TRUE(tour.openAndEdit(
        TMemAPIBasic::kEditorSurround, [&] { server.editor_surround(); }, "the surround editor"));
    EXPECT_TRUE(tour.openAndEdit(
        TMemAPIBasic::kEditorTimecode, [&] { server.editor_timecode(); }, "the time code"));
    EXPECT_TRUE(tour.openAndEdit(
        TMemAPIBasic::kEditorGEQ, [&] { server.editor_geq(); }, "the graphic EQ"));
    EXPECT_TRUE(tour.openAndEdit(
        TMemAPIBasic::kEditorMeterWindow, [&] { server.editor_meterWindow(); }, "the meters"));

    // Every effect type unit 0 runs, shown by the effect editor; the add-on types in their own
    // window. The surround types run in no unit of this device: the device refuses them.
    for (int type = 0; type < kFxNumTypes; ++type) {
      bool refused = false;
      ASSERT_TRUE(tour.loadEffectType(type, &refused)) << "type " << type;
      EXPECT_EQ(refused, (type >= FxType::kFirstSurround && type <= FxType::kLastSurround) || type == FxType::kComp51 ||
                             type == FxType::kCompand51)
          << "type " << type;
      if (refused)
        continue;
      tour.settle();
      EXPECT_TRUE(tour.openAndEdit(
          TMemAPIBasic::kEditorGeneric, [&] { server.editor_generic(); },
          qPrintable(QStringLiteral("the effect editor with type %1").arg(type))));
    }
    for (const AddOnWindow& addOn : kAddOnWindows) {
      ASSERT_TRUE(tour.loadEffectType(addOn.type));
      EXPECT_TRUE(tour.openAndEdit(
          addOn.identifier, [&] { (server.*addOn.open)(); },
          qPrintable(QStringLiteral("the add-on window of type %1").arg(addOn.type))));
    }

    // Close All, then the session: saved, a new one, the saved one opened again, all online.
    ASSERT_TRUE(tour.choose(QStringLiteral("Close All")));
    ASSERT_TRUE(tour.settleUntil([&] { return tour.openWindows().isEmpty(); }))
        << tour.openWindows().join(QLatin1Char(' ')).toStdString();
    const QString saved = dir.filePath(QStringLiteral("tour.Tovra"));
    dialogs.fileAnswers = {saved};
    ASSERT_TRUE(tour.choose(QStringLiteral("Save Session As...")));
    ASSERT_TRUE(QFile::exists(saved));
    ASSERT_TRUE(tour.choose(QStringLiteral("&New Session")));
    EXPECT_TRUE(server.fileName().startsWith(QStringLiteral("Untitled "))) << server.fileName().toStdString();
    EXPECT_TRUE(runUntil([&] { return tour.window(TMemAPIBasic::kEditorGeneric) != nullptr; }))
        << "the new session opens the effect editor";
    tour.settle();
    // The new session took the device's values: the user does not keep them.
    dialogs.answers = {NS_Utilities::TUserDialogs::No};
    dialogs.fileAnswers = {saved};
    ASSERT_TRUE(tour.choose(QStringLiteral("&Open Session...")));
    EXPECT_EQ(server.fileName(), saved);
    EXPECT_TRUE(dialogs.warnings.isEmpty()) << dialogs.warnings.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(server.isOnlineState());

    ASSERT_TRUE(tour.choose(QStringLiteral("Close All")));
    ASSERT_TRUE(tour.settleUntil([&] { return tour.openWindows().isEmpty(); }))
        << tour.openWindows().join(QLatin1Char(' ')).toStdString();
  }
  EXPECT_EQ(printed.count(), 0) << "printed during the tour:\n" << printed.summary();
}

}  // namespace
