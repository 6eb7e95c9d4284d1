// A document nobody changed asks no "Save changes?": the editor's first start online with the
// host's ports, a New Session and a synchronisation from the device take what the device holds,
// and none of them is a change of the user's.
#include "online/OnlineFixtures.h"

#include "frame/FakeDialogs.h"
#include "support/ActivePage.h"
#include "support/HostWithSimulator.h"

#include <QAction>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The page's menu command of that text, chosen as its menu entry would choose it.
bool choose(TMemAPIBasic& server, const QString& text)
{
  QWidget* top = server.mainWidget() ? server.mainWidget()->window() : nullptr;
  for (QAction* action : top ? top->findChildren<QAction*>() : QList<QAction*>())
    if (action->text() == text) {
      action->trigger();
      return true;
    }
  return false;
}

// Lets the editor take the device's answers, its timers and posted calls for a while.
void settle()
{
  runUntil([] { return false; }, 0.3);
}

}  // namespace

TEST(UnchangedDocument, NoQuestionWhenNobodyChangedIt)
{
  FakeDialogs dialogs;
  HostWithSimulator host(50, HostWithSimulator::simulatorChoice());
  ASSERT_TRUE(host.connected());
  TMemAPIBasic& server = *host.server();
  // The device holds other values than the editor's defaults, as a device in use does.
  host.device().setValue({1, 87, 16, 0}, 9);
  ActivePage page(host);
  ASSERT_TRUE(page.activated());
  ASSERT_TRUE(runUntil([&] { return server.isOnlineState(); }));
  settle();

  struct StepCase {
    const char* what;
    std::function<bool()> step;
  };
  const StepCase steps[] = {
      {"going online with the host's ports at the first start", [] { return true; }},
      {"a New Session",
       [&] {
         if (!choose(server, QStringLiteral("&New Session")))
           return false;
         // Its Effect Editor opens a little later, then its add-on editor would.
         return runUntil([&] { return server.mainWidget() && !server.editors().isEmpty(); });
       }},
      {"a synchronisation from the device",
       [&] {
         if (FAILED(server.spawnSyncJob(false, true, nullptr)))
           return false;
         return runUntil([&] { return !server.bulkTaskRunning() && !server.synchronizationJobPending(); });
       }},
  };
  for (const StepCase& s : steps) {
    ASSERT_TRUE(s.step()) << s.what;
    settle();
    EXPECT_FALSE(server.documentDirty()) << s.what << " makes a change of the user's";
    // Open Session asks nothing before its file prompt (cancelled here: no file answer).
    dialogs.questions.clear();
    ASSERT_TRUE(choose(server, QStringLiteral("&Open Session...")));
    settle();
    EXPECT_TRUE(dialogs.questions.isEmpty())
        << s.what << ": asked \"" << (dialogs.questions.isEmpty() ? QString() : dialogs.questions[0].text).toStdString()
        << "\"";
  }

  // A value the user turns is a change: Open Session asks.
  server.setIndParam(87, 17, 0, server.getIndParam(87, 17, 0) == 3 ? 4 : 3, TServerValues::dirtyAllFlags(),
                     kPostToDevice);
  EXPECT_TRUE(server.documentDirty());
}
