// The device setup, synchronisation, pairing and about dialogs as their commands run them.
#include "DialogFixtures.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "forms/About.h"
#include "forms/SelectedEffectUnit.h"
#include "forms/synchronization.h"
#include "forms/tovra4kSetup.h"
#include "memAPI2/MemElementNumbers.h"
#include "support/PrintedLines.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs each dialog through the server command that opens it and checks what the command leaves
// behind. A ModalDriver has to exist before the command is called, because its timer clicks the
// buttons from within the dialog's event loop while the command is still waiting. Setup and about
// use DialogFixture and look at parameters and port traffic; synchronisation and pairing use
// ServerWithWorkspace, whose server records jobs and channel copies instead of carrying them out.
// A few tests construct a dialog directly to check its fixed form.
constexpr int kSourceParam = 45;
// One string serves all channels; the number passed to assignServerChannel decides whose flag is
// read or written.
const char* const kPairAddress =
    "FEkInputPair/kPair;08FEkBusPair/kPair;0CFEkAUXPair/kPair;08FEkMatrixPair/kPair;02FEkStereoPair/kPair";

// A server whose synchronisation jobs and channel copies are recorded (and answered) here.
class RecordingServer : public TMemAPI {
public:
  RecordingServer() : TMemAPI(nullptr)
  {
    setIndParam(291, 0, 0, 3L, TServerValues::dirtyAllWOkarvFlags(), kPostNone);
    InitDocument();
  }
  // Keeps only whether a selection was passed, since the object itself is deleted as soon as the
  // call is noted.
  struct Job {
    bool send, allLibs, withSelection;
  };
  // Stands in for the transfer: it notes the call, frees the selection it was given and returns
  // the preset result. The null test has to come before the delete; deleting a null selection does
  // nothing.
  HRESULT syncConsoleWithPc(bool all, IMPClientProgressHandler*, LibrarySelection* selection) override
  {
    jobs.append({true, all, selection != nullptr});
    delete selection;
    return result;
  }
  HRESULT syncPcWithConsole(bool all, IMPClientProgressHandler*, LibrarySelection* selection) override
  {
    jobs.append({false, all, selection != nullptr});
    delete selection;
    return result;
  }
  // Each row is element, source, destination and flag, so the pairing tests read columns 1 to 3.
  // Returning 0 lets the command carry on to the pairing.
  long pairCopy(unsigned long element, unsigned long a, unsigned long b, unsigned char flag) override
  {
    copies.append({long(element), long(a), long(b), long(flag)});
    return 0;
  }
  QList<Job> jobs;
  QList<QList<long>> copies;
  // Returned by both synchronisation overrides; a test sets it before running the command to play
  // a failure.
  HRESULT result = S_OK;
};

// Members are destroyed in reverse order: the boxes uninstall themselves first, then the workspace
// goes while the server it points to still exists. Keep the server declared ahead of the
// workspace.
struct ServerWithWorkspace {
  std::unique_ptr<RecordingServer> server{new RecordingServer};
  PortObject* ports = new PortObject;
  EditorWorkspace workspace{server.get()};
  AnsweringBoxes boxes;
  ServerWithWorkspace()
  {
    server->assignTransport(ports);
    // Runs events until the server has its task object, which need not exist yet when
    // assignTransport returns.
    pumpUntil([&] { return server->memApiTaskObject() != nullptr; });
    QApplication::setActiveWindow(workspace.main);
  }
  // The destructor body runs before any member is destroyed, so termination is requested while
  // workspace and server are both still there.
  ~ServerWithWorkspace() { server->requestTermination(); }
  // Binds a fresh notifier on each call, so the answer is the server's present value and not one
  // kept from an earlier read.
  int pairFlag(int channel)
  {
    CSimpleNotifier flag(nullptr);
    flag.setNamedAddress(QString::fromLatin1(kPairAddress));
    server->assignServerChannel(&flag, channel);
    return flag.getValue();
  }
  void setPairFlag(int channel, int value)
  {
    CSimpleNotifier flag(nullptr);
    flag.setNamedAddress(QString::fromLatin1(kPairAddress));
    server->assignServerChannel(&flag, channel);
    // The value is set only after the notifier is bound to the channel, so that it reaches the
    // server.
    flag.setValue(value);
  }
};

// ---- Device setup ----

TEST(DeviceSetup, ShowsTheDeviceValuesAndOkWritesTheCheckedIds)
{
  DialogFixture f;
  // 2 is neither of the values the dialog writes. It shows as stereo, and OK then stores the
  // checked button's id, so the parameter reads 1 afterwards.
  f.s().setIndParam(Elem::kBackupEffectKnobLine, 0, 0, 2L, TServerValues::dirtyAllFlags(), kPostNone);
  f.s().setIndParam(Elem::kSetupDIOParam, kSourceParam, 0, 1L, TServerValues::dirtyAllFlags(), kPostNone);
  ModalDriver<tovra4kSetup> driver([](tovra4kSetup* d) {
    EXPECT_TRUE(d->in_mode_stereo->isChecked()) << "any value but 0 is stereo";
    EXPECT_TRUE(d->in_source_digital->isChecked());
    d->in_source_analog->click();
    d->ok_item->click();
  });
  f.s().askUser2consoleSetup();
  ASSERT_EQ(driver.runs, 1);
  EXPECT_EQ(f.s().getIndParam(Elem::kBackupEffectKnobLine, 0, 0), 1);
  EXPECT_EQ(f.s().getIndParam(Elem::kSetupDIOParam, kSourceParam, 0), 0);
  f.flush();
  // The QPointer turns null once the dialog is destroyed, which shows that the command does not
  // leave it behind.
  EXPECT_TRUE(driver.seen.isNull());
}

TEST(DeviceSetup, OkWithoutChangesSendsNothingToTheDevice)
{
  DialogFixture f;
  f.s().setHardOnline();
  // Traffic from going online must have ended before messages are counted, or it would be taken
  // for the dialog's.
  ASSERT_TRUE(f.settle());
  for (bool change : {false, true}) {
    // Taken anew in each round, so messages from an earlier round do not count.
    const int before = f.ports->count();
    ModalDriver<tovra4kSetup> driver([change](tovra4kSetup* d) {
      if (change)
        d->in_mode_stereo->click();
      d->ok_item->click();
    });
    f.s().askUser2consoleSetup();
    ASSERT_EQ(driver.runs, 1);
    if (change) {
      EXPECT_TRUE(f.waitForMessages(before + 1)) << "a changed mode reaches the device";
    } else {
      // Proving that nothing was sent needs the wait first: a message still on its way would be
      // missed by an immediate comparison.
      ASSERT_TRUE(f.settle());
      EXPECT_EQ(f.ports->count(), before);
    }
  }
}

TEST(DeviceSetup, CancelWritesNothing)
{
  DialogFixture f;
  ModalDriver<tovra4kSetup> driver([](tovra4kSetup* d) {
    d->in_mode_stereo->click();
    d->cancel_item->click();
  });
  f.s().askUser2consoleSetup();
  ASSERT_EQ(driver.runs, 1);
  // The stereo click would have stored 1, so 0 shows that Cancel dropped it.
  EXPECT_EQ(f.s().getIndParam(Elem::kBackupEffectKnobLine, 0, 0), 0);
}

TEST(DeviceSetup, CompareModeIsRefusedBeforeAndWhileTheDialogIsOpen)
{
  DialogFixture f;
  f.s().setIndParam(Elem::kBackupSurroundFast, 0, 0, 1L, TServerValues::dirtyAllFlags(), kPostNone);
  // No driver is running here: the command has to warn and return without opening a dialog, since
  // nothing would close one.
  f.s().askUser2consoleSetup();
  EXPECT_EQ(f.boxes.warnings, QStringList{"Not Available in Compare Mode!"});

  f.s().setIndParam(Elem::kBackupSurroundFast, 0, 0, 0L, TServerValues::dirtyAllFlags(), kPostNone);
  ModalDriver<tovra4kSetup> driver([&](tovra4kSetup* d) {
    // Compare mode starts only once the dialog is open, so the check made before opening cannot
    // catch it and OK has to check again.
    f.s().setIndParam(Elem::kBackupSurroundFast, 0, 0, 1L, TServerValues::dirtyAllFlags(), kPostNone);
    d->in_mode_stereo->click();
    d->ok_item->click();
  });
  f.s().askUser2consoleSetup();
  ASSERT_EQ(driver.runs, 1);
  // The list is never cleared, so 2 means one warning from each half of the test.
  EXPECT_EQ(f.boxes.warnings.size(), 2);
  EXPECT_EQ(f.boxes.captions.last(), f.s().componentName());
  EXPECT_EQ(f.s().getIndParam(Elem::kBackupEffectKnobLine, 0, 0), 0);
}

TEST(DeviceSetup, FixedFormAndTabOrder)
{
  tovra4kSetup d;
  EXPECT_EQ(d.objectName(), QStringLiteral("tovra4kSetup"));
  EXPECT_EQ(d.size(), QSize(301, 145));
  // Equal minimum and maximum sizes keep the user from resizing the form.
  EXPECT_EQ(d.minimumSize(), d.maximumSize());
  EXPECT_EQ(d.in_mode->geometry(), QRect(150, 10, 120, 80));
  EXPECT_EQ(d.in_source_digital->geometry(), QRect(10, 50, 100, 18));
  EXPECT_TRUE(d.ok_item->isDefault());
  EXPECT_EQ(d.in_source_analog->nextInFocusChain(), d.in_mode_mono);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Tovra Setup"));
}

// ---- Synchronisation ----

TEST(Synchronization, TheDialogsChoiceStartsTheJob)
{
  struct Case {
    bool toDevice;
    bool allLibs;
  };
  // The first case accepts the dialog's defaults, from console to PC with all libraries; the
  // second changes both choices, so each field is seen with both values.
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    ServerWithWorkspace f;
    ModalDriver<synchronization> driver([&](synchronization* d) {
      EXPECT_EQ(d->windowTitle(), f.server->componentName() + " - Synchronization");
      EXPECT_TRUE(d->allLibs_item->isChecked());
      EXPECT_TRUE(d->console2pc_item->isChecked());
      // The job is already claimed while the dialog is open, and the check after the command shows
      // that it is released again.
      EXPECT_TRUE(f.server->synchronizationJobPending());
      if (c.toDevice)
        d->pc2console_item->click();
      if (!c.allLibs)
        d->allLibs_item->click();
      d->ok_item->click();
    });
    f.server->askUser2sync();
    ASSERT_EQ(driver.runs, 1);
    ASSERT_EQ(f.server->jobs.size(), 1);
    EXPECT_EQ(f.server->jobs[0].send, c.toDevice);
    EXPECT_EQ(f.server->jobs[0].allLibs, c.allLibs);
    EXPECT_FALSE(f.server->jobs[0].withSelection);
    EXPECT_FALSE(f.server->synchronizationJobPending());
    EXPECT_TRUE(f.boxes.warnings.isEmpty());
  }
}

// Two failures have texts of their own, while 0 and 1223 give no box at all, so a nonzero result
// alone does not mean a warning.
TEST(Synchronization, ResultsAreToldApart)
{
  struct Case {
    HRESULT result;
    // nullptr stands for no warning and is turned into an empty list for the comparison.
    const char* warning;
  };
  // clang-format off
  const Case cases[] = {
      {-15, "Synchronization failed.\n\nNot enough Automix memory is available on the console.\nPlease clear some Automix data "
            "in the Library window and try again."},
      {E_FAIL, "Synchronization failed.\n\nPlease ensure that your cables are connected."},
      {0, nullptr},
      {1223, nullptr},
  };
  // clang-format on
  for (const Case& c : cases) {
    ServerWithWorkspace f;
    f.server->result = c.result;
    ModalDriver<synchronization> driver([](synchronization* d) { d->ok_item->click(); });
    f.server->askUser2sync();
    ASSERT_EQ(driver.runs, 1);
    EXPECT_EQ(f.boxes.warnings, c.warning ? QStringList{QString::fromLatin1(c.warning)} : QStringList()) << c.result;
    if (c.warning) {
      EXPECT_EQ(f.boxes.captions.last(), f.server->componentName() + " - Synchronization");
    }
  }
}

TEST(Synchronization, CancelStartsNothingAndAPendingJobIgnoresTheCommand)
{
  ServerWithWorkspace f;
  ModalDriver<synchronization> driver([](synchronization* d) { d->cancel_item->click(); });
  f.server->askUser2sync();
  ASSERT_EQ(driver.runs, 1);
  EXPECT_TRUE(f.server->jobs.isEmpty());

  // Claims the job by hand, as if another synchronisation were under way.
  f.server->acquireSynchronizationJob();
  // Should a dialog open after all, this driver closes it, so the test fails on the run count
  // instead of hanging.
  ModalDriver<synchronization> none([](synchronization* d) { d->ok_item->click(); });
  f.server->askUser2sync();
  EXPECT_EQ(none.runs, 0);
  f.server->releaseSynchronizationJob();
}

TEST(Synchronization, FixedForm)
{
  synchronization d;
  EXPECT_EQ(d.objectName(), QStringLiteral("synchronization"));
  EXPECT_EQ(d.minimumSize(), d.maximumSize());
  EXPECT_GE(d.width(), 313);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Synchronize"));
  EXPECT_TRUE(d.ok_item->isDefault());
  // 0 is console to PC, the initial choice, and 1 is PC to console.
  EXPECT_EQ(d.direction(), 0);
  d.pc2console_item->click();
  EXPECT_EQ(d.direction(), 1);
}

// ---- Pairing ----

TEST(Pairing, EitherChannelOfAPairGivesTheSameDialog)
{
  ServerWithWorkspace f;
  QStringList seen;
  // Channels count from 0, so 5 is CH6 and 4 is CH5. Both must lead to the pair that starts at the
  // even channel, with CH5 on the left.
  for (int channel : {5, 4}) {
    ModalDriver<SelectedEffectUnit> driver([&](SelectedEffectUnit* d) {
      seen << d->left2right_button->text() + "|" + d->right2left_button->text() + "|" + d->windowTitle();
      d->cancel_button->click();
    });
    f.server->doPairingDialog(channel, f.workspace.main);
    ASSERT_EQ(driver.runs, 1);
  }
  const QString expected = "CH5 -> CH6|CH6 -> CH5|" + f.server->componentName() + " - Pairing...";
  EXPECT_EQ(seen, (QStringList{expected, expected}));
  EXPECT_TRUE(f.server->copies.isEmpty());
  // Cancel leaves the channels unpaired, which is also why the second round gets the same dialog
  // again.
  EXPECT_EQ(f.pairFlag(4), 0);
}

TEST(Pairing, ChoosingACopyDirectionCopiesThenPairsAndForgetsTheUndoHistory)
{
  struct Case {
    const char* button;
    // Expected columns 1 to 3 of the recorded copy. Resetting both uses the same direction as left
    // to right, 0 to 1, and differs only in its flag of 1.
    long source, destination, reset;
  };
  for (const Case c :
       {Case{"right2left_button", 1, 0, 0}, Case{"left2right_button", 0, 1, 0}, Case{"resetBoth_button", 0, 1, 1}}) {
    ServerWithWorkspace f;
    // Finds the button by its object name, so the names in the cases must match those in the form.
    ModalDriver<SelectedEffectUnit> driver(
        [&](SelectedEffectUnit* d) { d->findChild<QPushButton*>(QString::fromLatin1(c.button))->click(); });
    f.server->doPairingDialog(0, f.workspace.main);
    ASSERT_EQ(driver.runs, 1) << c.button;
    ASSERT_EQ(f.server->copies.size(), 1) << c.button;
    EXPECT_EQ(f.server->copies[0][1], c.source) << c.button;
    EXPECT_EQ(f.server->copies[0][2], c.destination) << c.button;
    EXPECT_EQ(f.server->copies[0][3], c.reset) << c.button;
    EXPECT_EQ(f.pairFlag(0), 1);
    EXPECT_EQ(f.pairFlag(1), 1);
    EXPECT_TRUE(f.server->undoData().isEmpty());
    EXPECT_TRUE(f.server->redoData().isEmpty());
  }
}

TEST(Pairing, APairIsBrokenOnlyByYes)
{
  for (auto answer : {NS_Utilities::TUserDialogs::No, NS_Utilities::TUserDialogs::Yes}) {
    ServerWithWorkspace f;
    f.setPairFlag(2, 1);
    f.setPairFlag(3, 1);
    // Set before the command runs, because the box answers at once with whatever is stored here.
    f.boxes.answer = answer;
    ModalDriver<SelectedEffectUnit> driver([](SelectedEffectUnit* d) { d->cancel_button->click(); });
    // Asked through the right channel, 3, yet the question names the whole pair from its left one:
    // CH3-CH4.
    f.server->doPairingDialog(3, f.workspace.main);
    EXPECT_EQ(driver.runs, 0) << "no pairing-mode dialog for a pair";
    EXPECT_EQ(f.boxes.questions, QStringList{"Break Pair? (CH3-CH4)"});
    const int expected = answer == NS_Utilities::TUserDialogs::Yes ? 0 : 1;
    EXPECT_EQ(f.pairFlag(2), expected);
    EXPECT_EQ(f.pairFlag(3), expected);
    EXPECT_TRUE(f.server->copies.isEmpty());
  }
}

// Every pair of the console: Yes unpairs both channels, and asking again then offers the
// pairing-mode dialog. The inputs past CH32 (CH33-CH40) and the stereo channels are paired always:
// the device refuses to unpair them, so nothing is offered there and their pair stays. No assertion
// report on either way.
TEST(Pairing, YesUnpairsEveryPairTheDeviceCanBreakAndAFixedPairIsNotOffered)
{
  for (int left : {0, 30, 32, 34, 38, 40, 46, 48, 54, 56}) {
    // Indices 32 to 39 are CH33 to CH40. The list takes 30 and 40 as neighbours on either side of
    // that range, so a limit off by one pair would show.
    const bool fixed = (left >= 32 && left < 40) || left == 56;
    ServerWithWorkspace f;
    // Flags of fixed pairs are left untouched, so the value read next is the one the server gives
    // by itself.
    if (!fixed) {
      f.setPairFlag(left, 1);
      f.setPairFlag(left + 1, 1);
    }
    const int before = f.pairFlag(left);
    EXPECT_EQ(f.pairFlag(left + 1), before) << left;
    // For 56 the flag's value is left open; the test asks only that both channels agree and that
    // the command changes nothing.
    if (left != 56) {
      ASSERT_EQ(before, 1) << left << ": paired, by the device or here";
    }
    f.boxes.answer = NS_Utilities::TUserDialogs::Yes;
    ModalDriver<SelectedEffectUnit> driver([](SelectedEffectUnit* d) { d->cancel_button->click(); });
    // Starts after the fixture is up, so the count covers the two pairing commands and not the
    // start of the server.
    PrintedLines printed;
    // The first command comes through the right channel and the second through the left, so both
    // ways into a pair are covered.
    f.server->doPairingDialog(left + 1, f.workspace.main);
    settleTask(*f.server);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.boxes.questions.size(), fixed ? 0 : 1) << left;
    EXPECT_EQ(f.pairFlag(left), fixed ? before : 0) << left;
    EXPECT_EQ(f.pairFlag(left + 1), fixed ? before : 0) << left;
    EXPECT_EQ(driver.runs, 0) << left;
    f.server->doPairingDialog(left, f.workspace.main);
    settleTask(*f.server);
    // The count runs over both commands: still 1 for a breakable pair means that the second one
    // asked nothing.
    EXPECT_EQ(f.boxes.questions.size(), fixed ? 0 : 1) << left << ": no second question";
    EXPECT_EQ(driver.runs, fixed ? 0 : 1) << left << ": the pairing-mode dialog once unpaired";
    EXPECT_EQ(printed.count(QStringLiteral("ASSERT")), 0) << left << "\n" << printed.summary();
  }
}

TEST(Pairing, ChannelsOutsideTheConsoleDoNothing)
{
  ServerWithWorkspace f;
  ModalDriver<SelectedEffectUnit> driver([](SelectedEffectUnit* d) { d->cancel_button->click(); });
  // One number below the range and one above it; both must return without a dialog or a question.
  f.server->doPairingDialog(-1, nullptr);
  f.server->doPairingDialog(74, nullptr);
  EXPECT_EQ(driver.runs, 0);
  EXPECT_TRUE(f.boxes.questions.isEmpty());
}

// ---- About ----

TEST(About, TheCommandFillsTheVersionLineAndOkOrEscapeCloseIt)
{
  DialogFixture f;
  // Both rounds share one server, so the second also shows that the command works again after the
  // dialog was closed.
  for (bool escape : {false, true}) {
    ModalDriver<About> driver([escape](About* d) {
      EXPECT_EQ(d->VersionTextLabel->text(), QStringLiteral("Corvane Tovra4000 Editor V2.2.0"));
      EXPECT_FALSE(d->about_editor_icon->pixmap().isNull());
      EXPECT_FALSE(d->Plix2_icon->pixmap().isNull());
      EXPECT_EQ(d->Plix2_icon->pixmap().size(), QSize(64, 39));
      EXPECT_EQ(d->KeplaRecall_icon->pixmap().size(), QSize(64, 37));
      if (escape)
        QTest::keyClick(d, Qt::Key_Escape);
      else
        d->OKButton->click();
    });
    f.s().doAbout();
    EXPECT_EQ(driver.runs, 1);
    f.flush();
    // Escape and OK must both end in the dialog being destroyed, not merely hidden.
    EXPECT_TRUE(driver.seen.isNull());
  }
}

TEST(About, FixedGeometry)
{
  About d;
  EXPECT_EQ(d.objectName(), QStringLiteral("About"));
  EXPECT_EQ(d.size(), QSize(445, 377));
  EXPECT_EQ(d.minimumSize(), d.maximumSize());
  EXPECT_EQ(d.OKButton->geometry(), QRect(340, 11, 90, 32));
  EXPECT_EQ(d.KeplaRecallTextLabel->geometry(), QRect(10, 325, 420, 20));
  EXPECT_EQ(d.Plix2TxtLabel->alignment(), Qt::AlignCenter);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("About"));
  // A dialog built directly still shows its placeholders; the doAbout command puts the product and
  // version in their place.
  EXPECT_EQ(d.VersionTextLabel->text(), QStringLiteral("Corvane %1 Editor %2"));
}

}  // namespace
